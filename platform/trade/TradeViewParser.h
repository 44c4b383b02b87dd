// Turns the XML reply of a generic query into rows of texts, and those texts into codes.
#pragma once

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Types.h"
#include "platform/trade/OrderCodes.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A reply's attribute, and the place in each row that takes its value. A field of a kind other than text that does
// not hold that kind makes the whole reply unreadable (ReplyReading.h).
struct ViewFieldDef
{
    int index;
    const char* name;
    ReplyFieldKind kind = ReplyFieldKind::Text;
};

// Every row is as long as the table's highest index needs; a missing field is empty.
using ReplyRow = std::vector<CString>;
using ReplyRows = std::vector<ReplyRow>;
// The same row as views into the reply's document, for a reader that keeps few of its texts, with what each field of a
// kind other than text holds, read once when its kind was checked. Both live only for the call that hands them over.
class ReplyFieldViews
{
public:
    ReplyFieldViews(std::span<const std::string_view> texts, std::span<const ReplyFieldReading* const> readings)
        : m_texts(texts), m_readings(readings)
    {}

    std::string_view operator[](std::size_t place) const { return m_texts[place]; }
    auto begin() const { return m_texts.begin(); }
    auto end() const { return m_texts.end(); }
    std::size_t size() const { return m_texts.size(); }

    // The field as ToDouble, ToInt64 and ReadReplyDate read its text; a field of that kind was read with its check.
    double Double(std::size_t place) const
    {
        const ReplyFieldReading* reading = FigureReading(place);
        return reading ? reading->figure.value : ToDouble(m_texts[place]);
    }
    std::int64_t Int64(std::size_t place) const
    {
        const ReplyFieldReading* reading = FigureReading(place);
        return reading ? reading->figure.whole : ToInt64(m_texts[place]);
    }
    // The same, with nothing for a field that has no value: empty, blank or dashes alone.
    std::optional<double> Figure(std::size_t place) const
    {
        const ReplyFieldReading* reading = FigureReading(place);
        if (!reading)
            return ToFigure(m_texts[place]);
        return reading->figure.HasValue() ? std::optional(reading->figure.value) : std::nullopt;
    }
    std::optional<std::int64_t> WholeFigure(std::size_t place) const
    {
        const ReplyFieldReading* reading = FigureReading(place);
        if (!reading)
            return ToWholeFigure(m_texts[place]);
        return reading->figure.HasValue() ? std::optional(reading->figure.whole) : std::nullopt;
    }
    int Day(std::size_t place) const
    {
        const ReplyFieldReading* reading = m_readings[place];
        return reading && reading->kind == ReplyFieldKind::Date ? reading->day : ReadReplyDate(m_texts[place]);
    }
    // The moment of a field of a time, or of a day and its time, as its reader gave it; nothing for one that names
    // none.
    std::optional<ReplyTime> Moment(std::size_t place) const
    {
        const ReplyFieldReading* reading = m_readings[place];
        if (reading && (reading->kind == ReplyFieldKind::Time || reading->kind == ReplyFieldKind::DateTime))
            return reading->moment;
        return ReadReplyDateAndTime(m_texts[place]);
    }

private:
    const ReplyFieldReading* FigureReading(std::size_t place) const
    {
        const ReplyFieldReading* reading = m_readings[place];
        return reading && (reading->kind == ReplyFieldKind::Quantity || reading->kind == ReplyFieldKind::Figure)
                   ? reading
                   : nullptr;
    }

    std::span<const std::string_view> m_texts;
    std::span<const ReplyFieldReading* const> m_readings; // null for a text
};

struct ReplyWithDetails
{
    ReplyRows rows;
    std::vector<CString> details; // of the rows that have one, in order; for ParseDetailXml
};

class CTradeViewParser
{
public:
    using Table = std::span<const ViewFieldDef>;

    // Read <Result><Data><Row FIELD="value"/></Data></Result>, or the blocks Data1 to Data3. The text is UTF-8
    // whatever it declares. A missing block has no rows; malformed XML, another root, or a field that does not hold
    // its kind gives nothing.
    static std::optional<ReplyRows> ParseXml(const CString& xml, Table table);
    // The rows of <Data> handed over one by one and left in place, which spares a long reply a text for every field.
    // `expect` hears how many rows will come, before the first. The count of rows, or nothing as above.
    using RowTaker = std::function<void(const ReplyFieldViews& fields)>;
    using RowCounter = std::function<void(std::size_t rows)>;
    static std::optional<std::size_t> ReadXml(const CString& xml, Table table, const RowTaker& take,
                                              const RowCounter& expect = {});
    // The same for the rows of another block, kFirstBlock to kThirdBlock.
    static std::optional<std::size_t> ReadXml(const CString& xml, const char* block, Table table, const RowTaker& take,
                                              const RowCounter& expect = {});
    static std::optional<ReplyRows> ParseXml_Data1(const CString& xml, Table table);
    static std::optional<ReplyRows> ParseXml_Data2(const CString& xml, Table table);
    static std::optional<ReplyRows> ParseXml_Data3(const CString& xml, Table table);
    // Several blocks of one reply from one reading of its document, each by its own table and by the same rules as
    // one block alone; the rows of each in the order asked, or nothing where the document or any block is unreadable.
    struct BlockTable
    {
        const char* block; // kFirstBlock to kThirdBlock
        Table table;
    };
    static constexpr const char* kFirstBlock = "Data1";
    static constexpr const char* kSecondBlock = "Data2";
    static constexpr const char* kThirdBlock = "Data3";
    static std::optional<std::vector<ReplyRows>> ParseXmlBlocks(const CString& xml,
                                                                std::initializer_list<BlockTable> blocks);

    // For rows that hold rows of their own: <Row ...><Detail><Row .../></Detail></Row>.
    static std::optional<ReplyWithDetails> ParseXmlWithDetails(const CString& xml, Table table);
    static std::optional<ReplyRows> ParseDetailXml(const CString& detail, Table table);

    // Codes are sent as their numbers, sides as "B" and "S", conditions as their letter or digit.
    static TradeType ParseTT(std::string_view text);    // None unless it is a stock trade type
    static TradeType ParseTFXTT(std::string_view text); // None unless it is a futures one; 7 and 8 are both OptionCombo
    static OrderType ParseOT(std::string_view text);
    static Side ParseBS(std::string_view text);
    static PriceKind ParsePT(std::string_view text);
    static OrderCondition ParseCOND(std::string_view text); // as a letter; Rod for any other text
    static OrderOffset ParseOFFSET(std::string_view text);
    static OrderState GetState(std::string_view text); // Accepted for "1", else Failed
    // The number of a state's code as the server writes it ("3"), which a screen shows and keeps; 0 for none.
    static int GetStateCode(std::string_view text);

    // The order type that a day-trade flag stands for ("7" and "10"); nothing for any other flag.
    static std::optional<OrderType> ParseDTFlag(std::string_view text);

    static bool IsValidDate(int date);

    // The symbol id of an exchange code. An unknown code gets the suffix of the trade type's market.
    static CString GetVexaID(const CString& code, TradeType type);
};
