#include "platform/trade/TradeViewParser.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/proxy/ReplyDocument.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/OrderUtil.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <sstream>
#include <unordered_map>

namespace {

constexpr const char* kDetailRoot = "Detail";
constexpr const char* kDataBlockName = "Data";
constexpr std::size_t kDateDigits = 8;

// Hands each attribute of a row to the places that want it.
class CRowReader
{
public:
    // `inner` names the one element that a row may hold, as ShapeOfRow takes it.
    explicit CRowReader(CTradeViewParser::Table table, const char* inner = nullptr) : m_inner(inner)
    {
        for (const ViewFieldDef& field : table) {
            if (field.index < 0 || !field.name)
                continue;
            m_places[field.name].push_back(field.index);
            m_width = std::max(m_width, static_cast<std::size_t>(field.index) + 1);
            if (field.kind != ReplyFieldKind::Text)
                m_checked.push_back({field.index, field.kind});
        }
        m_written.resize(m_checked.size());
        m_readings.resize(m_checked.size());
        m_readingOf.resize(m_width);
        for (std::size_t checked = 0; checked < m_checked.size(); ++checked)
            m_readingOf[m_checked[checked].place] = &m_readings[checked];
    }

    // Hands `take` each row's fields as views into the document, which live only for the call; returns the count.
    // An empty row is left out; a row of another shape makes the reply unreadable (ShapeOfRow).
    std::size_t ReadInPlace(pugi::xml_node block, const CTradeViewParser::RowTaker& take,
                            const CTradeViewParser::RowCounter& expect = {})
    {
        if (expect) // a bound that need not be exact, so the rows are counted without comparing their names
            expect(static_cast<std::size_t>(std::distance(block.begin(), block.end())));
        std::vector<std::string_view> row(m_width);
        const ReplyFieldViews fields(row, m_readingOf);
        std::size_t count = 0;
        for (const pugi::xml_node element : block.children()) {
            // A reply that proved unreadable is not read on: none of it is used, and a long one full of damage
            // would take long.
            if (!m_sound)
                break;
            const RowShape shape = ShapeOfRow(element, m_inner);
            m_sound = shape != RowShape::Unreadable && m_sound;
            if (shape != RowShape::Row || !ReadFields(element, row))
                continue;
            for (std::size_t checked = 0; checked < m_checked.size(); ++checked) {
                const auto& [place, kind] = m_checked[checked];
                ReplyFieldReading& reading = m_readings[checked];
                reading = ReadReplyField(kind, row[place]);
                if (reading.sound && !reading.plain)
                    row[place] = InPlainForm(kind, reading, row[place], m_written[checked]);
                m_sound = reading.sound && m_sound;
            }
            take(fields);
            ++count;
        }
        return count;
    }

    // Nothing when a field does not hold its kind.
    std::optional<ReplyRows> Read(pugi::xml_node block)
    {
        ReplyRows rows;
        ReadInPlace(
            block, [&rows](const ReplyFieldViews& fields) { rows.emplace_back(fields.begin(), fields.end()); },
            [&rows](std::size_t count) { rows.reserve(count); });
        return IsSound() ? std::optional(std::move(rows)) : std::nullopt;
    }

    bool IsSound() const { return m_sound; }

private:
    // Puts each attribute of the row in the places that want it; false, with the reply marked unreadable, where the
    // row has a field twice or none that the table knows.
    bool ReadFields(pugi::xml_node element, std::vector<std::string_view>& row)
    {
        // A row of a shape judged sound before is read as it is told from the shape, in one walk of its fields.
        if (m_shapes.Find([&](const Shape& shape) { return ReadAs(element, shape, row); }))
            return true;
        Shape named = NamesOf(element);
        const bool known = std::ranges::any_of(named, &Known::known);
        if (!HasEachFieldOnce(element) || !HoldsAKnownField(element, known)) {
            m_sound = false;
            return false;
        }
        return ReadAs(element, m_shapes.Keep(std::move(named)), row);
    }

    // The names are compared whole, as each ends its text: a table's name, or one that the document holds.
    static bool IsNamed(const char* known, const char* name) { return known && std::strcmp(known, name) == 0; }

    // What an attribute found at a position of a row is called, and the places that want it. A name that no place
    // wants is kept too, so that the next row's attribute there is told from it by one comparison.
    struct Known
    {
        const char* name = nullptr;
        std::span<const int> places;
        bool known = false; // a name of the table, whether or not a place wants it
    };
    // The names of a row's attributes in their order, with the places that want each.
    using Shape = std::vector<Known>;

    // Puts the row's values in their places where the row has the shape's names in their order: one comparison a
    // name then replaces the look-up of its field and the judging of the row's names, and only a value that a place
    // wants is looked at. False where the row has another shape, whose reading starts again from empty places.
    static bool ReadAs(pugi::xml_node element, const Shape& shape, std::vector<std::string_view>& row)
    {
        std::ranges::fill(row, std::string_view());
        auto known = shape.begin();
        for (pugi::xml_attribute field = element.first_attribute(); field; field = field.next_attribute(), ++known) {
            if (known == shape.end() || !IsNamed(known->name, field.name()))
                return false;
            if (known->places.empty())
                continue;
            const std::string_view value = field.value();
            for (const int place : known->places)
                row[place] = value;
        }
        return known == shape.end();
    }

    Shape NamesOf(pugi::xml_node element) const
    {
        Shape shape;
        for (const pugi::xml_attribute field : element.attributes()) {
            const char* name = field.name();
            const auto found = m_places.find(name);
            shape.push_back(found == m_places.end() ? Known{name, {}}
                                                    : Known{found->first.data(), found->second, true});
        }
        return shape;
    }

    struct Checked
    {
        int place;
        ReplyFieldKind kind;
    };

    // A sound date with its parts marked off ("2026/03/12", "2026-3-12") is handed on as its yyyymmdd, a time as its
    // hhmmss ("09:30:05", "93005"), a day and its time as "yyyymmdd hhmmss", each with ".mmm" where its milliseconds
    // are more than none, and a figure with an exponent written out ("1.5e+03" as "1500"): the forms that every
    // reader and every cell takes. The text is kept in `written` until the next row.
    static std::string_view InPlainForm(ReplyFieldKind kind, const ReplyFieldReading& reading, std::string_view text,
                                        std::string& written)
    {
        if (kind == ReplyFieldKind::Date) {
            if (text.size() == kDateDigits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
                return text;
            // The day that the field's check read, not read again.
            if (reading.day > 0) {
                written = std::to_string(reading.day);
                return written;
            }
        } else if (kind == ReplyFieldKind::Time || kind == ReplyFieldKind::DateTime) {
            if (const std::optional<ReplyTime>& moment = reading.moment) {
                written = kind == ReplyFieldKind::DateTime ? Format("%08d %06d", moment->date, moment->time)
                                                           : Format("%06d", moment->time);
                if (moment->milliseconds != 0)
                    written += Format(".%03d", moment->milliseconds);
                return written;
            }
        } else if ((kind == ReplyFieldKind::Figure || kind == ReplyFieldKind::Quantity) &&
                   std::ranges::any_of(text, [](char c) { return c == 'e' || c == 'E'; })) {
            if (std::optional<std::string> plain = WithoutExponent(text)) {
                written = std::move(*plain);
                return written;
            }
        }
        return text;
    }

    const char* m_inner;
    std::unordered_map<std::string_view, std::vector<int>> m_places;
    std::vector<Checked> m_checked;
    std::vector<std::string> m_written;                // one for each checked field
    std::vector<ReplyFieldReading> m_readings;         // one for each checked field, of the row being read
    std::vector<const ReplyFieldReading*> m_readingOf; // by place: its reading, or null for a text
    bool m_sound = true;
    CRowShapes<Shape> m_shapes; // of rows judged sound
    std::size_t m_width = 0;
};

std::optional<ReplyRows> ReadBlock(pugi::xml_node root, const char* block, CTradeViewParser::Table table)
{
    const std::optional<pugi::xml_node> rows = ReplyBlock(root, block);
    return rows ? CRowReader(table).Read(*rows) : std::nullopt;
}

std::optional<ReplyRows> ParseBlock(const CString& xml, const char* block, CTradeViewParser::Table table)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    return root ? ReadBlock(root, block, table) : std::nullopt;
}

// The number that a code of one or two digits alone writes, read in place as most codes come and a long reply has
// several in every row; any other text as ToInt reads it.
int CodeNumber(std::string_view text)
{
    const auto digit = [](char c) { return static_cast<unsigned char>(c) - static_cast<unsigned>('0'); };
    if (text.size() == 1 && digit(text[0]) <= 9)
        return static_cast<int>(digit(text[0]));
    if (text.size() == 2 && digit(text[0]) <= 9 && digit(text[1]) <= 9)
        return static_cast<int>(digit(text[0]) * 10 + digit(text[1]));
    return ToInt(text);
}

// The code among `known` that the text is the number of.
template <class Code>
Code ParseCode(std::string_view text, std::initializer_list<Code> known, Code fallback)
{
    const std::string_view number = text.size() == 1 ? text : TrimView(text); // a blank alone is no code either
    if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return fallback;
    const auto code = static_cast<Code>(CodeNumber(number));
    return std::ranges::find(known, code) == known.end() ? fallback : code;
}

} // namespace

std::optional<ReplyRows> CTradeViewParser::ParseXml(const CString& xml, Table table)
{
    return ParseBlock(xml, kDataBlockName, table);
}

std::optional<std::size_t> CTradeViewParser::ReadXml(const CString& xml, Table table, const RowTaker& take,
                                                     const RowCounter& expect)
{
    return ReadXml(xml, kDataBlockName, table, take, expect);
}

std::optional<std::size_t> CTradeViewParser::ReadXml(const CString& xml, const char* block, Table table,
                                                     const RowTaker& take, const RowCounter& expect)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    if (!root)
        return std::nullopt;
    const std::optional<pugi::xml_node> rows = ReplyBlock(root, block);
    if (!rows)
        return std::nullopt;
    CRowReader reader(table);
    const std::size_t count = reader.ReadInPlace(*rows, take, expect);
    return reader.IsSound() ? std::optional(count) : std::nullopt;
}

std::optional<ReplyRows> CTradeViewParser::ParseXml_Data1(const CString& xml, Table table)
{
    return ParseBlock(xml, kFirstBlock, table);
}

std::optional<ReplyRows> CTradeViewParser::ParseXml_Data2(const CString& xml, Table table)
{
    return ParseBlock(xml, kSecondBlock, table);
}

std::optional<ReplyRows> CTradeViewParser::ParseXml_Data3(const CString& xml, Table table)
{
    return ParseBlock(xml, kThirdBlock, table);
}

std::optional<std::vector<ReplyRows>> CTradeViewParser::ParseXmlBlocks(const CString& xml,
                                                                       std::initializer_list<BlockTable> blocks)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    if (!root)
        return std::nullopt;
    std::vector<ReplyRows> read;
    read.reserve(blocks.size());
    for (const auto& [block, table] : blocks) {
        std::optional<ReplyRows> rows = ReadBlock(root, block, table);
        if (!rows)
            return std::nullopt;
        read.push_back(std::move(*rows));
    }
    return read;
}

std::optional<ReplyWithDetails> CTradeViewParser::ParseXmlWithDetails(const CString& xml, Table table)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    if (!root)
        return std::nullopt;
    const std::optional<pugi::xml_node> block = ReplyBlock(root, kDataBlockName);
    std::optional<ReplyRows> rows = block ? CRowReader(table, kDetailRoot).Read(*block) : std::nullopt;
    if (!rows)
        return std::nullopt;
    ReplyWithDetails reply{.rows = std::move(*rows)};
    for (const pugi::xml_node row : block->children(kReplyRow)) {
        if (const pugi::xml_node detail = row.child(kDetailRoot)) {
            std::ostringstream text;
            detail.print(text, "", pugi::format_raw, pugi::encoding_utf8);
            reply.details.push_back(std::move(text).str());
        }
    }
    return reply;
}

std::optional<ReplyRows> CTradeViewParser::ParseDetailXml(const CString& detail, Table table)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, detail, kDetailRoot);
    if (!root)
        return std::nullopt;
    return CRowReader(table).Read(root);
}

// A record numbers its trade type as KXP_TTType does.
TradeType CTradeViewParser::ParseTT(std::string_view text)
{
    using enum KXP_TTType;
    return COrderUtil::Transform(ParseCode(text, {RoundLot, OddLot, FixedPrice, Emerging, IntradayOddLot}, None));
}

TradeType CTradeViewParser::ParseTFXTT(std::string_view text)
{
    using enum KXP_TTType;
    const KXP_TTType type = ParseCode(
        text, {Futures, Option, OptionCombo, AllFutures, FuturesSpread, AfterHoursFutures, AfterHoursOption}, None);
    // No single order is of "all futures": a record that gives that number means a two-leg option order.
    return COrderUtil::Transform(type == AllFutures ? OptionCombo : type);
}

OrderType CTradeViewParser::ParseOT(std::string_view text)
{
    // An unknown number is kept, so that it shows as no type and not as a cash order.
    return static_cast<OrderType>(CodeNumber(text));
}

Side CTradeViewParser::ParseBS(std::string_view text)
{
    if (text.size() == 1) { // as a side nearly always comes
        const char letter = text[0];
        if (letter == 'B' || letter == 'b')
            return Side::Buy;
        return letter == 'S' || letter == 's' ? Side::Sell : Side::None;
    }
    const std::string_view side = TrimView(text);
    if (EqualsNoCase(side, "B"))
        return Side::Buy;
    return EqualsNoCase(side, "S") ? Side::Sell : Side::None;
}

PriceKind CTradeViewParser::ParsePT(std::string_view text)
{
    using enum PriceKind;
    return ParseCode(text, {LimitUp, LimitDown, Reference, Market, MarketRange}, Limit);
}

OrderCondition CTradeViewParser::ParseCOND(std::string_view text)
{
    using enum OrderCondition;
    const OrderCondition condition = LetterCondition(static_cast<OrderCondition>(ToUpper(Trim(text)).c_str()[0]));
    return condition == Ioc || condition == Fok ? condition : Rod;
}

OrderOffset CTradeViewParser::ParseOFFSET(std::string_view text)
{
    using enum OrderOffset;
    return ParseCode(text, {Open, Close, Auto, DayTrade}, None);
}

OrderState CTradeViewParser::GetState(std::string_view text)
{
    return ParseCode(text, {OrderState::Accepted}, OrderState::Failed);
}

int CTradeViewParser::GetStateCode(std::string_view text)
{
    return CodeNumber(text);
}

std::optional<OrderType> CTradeViewParser::ParseDTFlag(std::string_view text)
{
    constexpr int kDayTradeShortFlag = 7;
    constexpr int kSellFirstFlag = 10;
    const int flag = CodeNumber(text);
    if (flag == kDayTradeShortFlag)
        return OrderType::DayTradeShort;
    return flag == kSellFirstFlag ? std::optional(OrderType::DayTradeSellFirst) : std::nullopt;
}

bool CTradeViewParser::IsValidDate(int date)
{
    // Asked of every row of a long reply, so it keeps clear of the time zone.
    constexpr int kFirstDate = 10101;
    constexpr int kLastDate = 99991231;
    using namespace std::chrono;
    return date >= kFirstDate && date <= kLastDate &&
           (year(date / 10000) / month(date / 100 % 100) / day(date % 100)).ok();
}

CString CTradeViewParser::GetVexaID(const CString& code, TradeType type)
{
    const DealKind kind = COrderUtil::Convert(type);
    const CString id = COrderUtil::ConvertSymbol(Trim(code), kind).symbol;
    if (id.empty() || SymbolCode(id) != id)
        return id;
    if (IsFutOpt(kind))
        return MakeSymbolId(id, SymbolMarket::FutOpt);
    return MakeSymbolId(id, kind == DealKind::Emerging ? SymbolMarket::Emerging : SymbolMarket::Listed);
}
