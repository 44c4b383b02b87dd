#include "platform/trade/TradeViewParser.h"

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
constexpr std::size_t kDateDigits = 8;
constexpr std::size_t kTimeDigits = 6;
constexpr std::size_t kMillisecondDigits = 3;

// Hands each attribute of a row to the places that want it.
class CRowReader
{
public:
    explicit CRowReader(CTradeViewParser::Table table)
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
    std::size_t ReadInPlace(pugi::xml_node block, const CTradeViewParser::RowTaker& take,
                            const CTradeViewParser::RowCounter& expect = {})
    {
        const auto elements = block.children(kReplyRow);
        if (expect) // a bound that need not be exact, so the rows are counted without comparing their names
            expect(static_cast<std::size_t>(std::distance(block.begin(), block.end())));
        std::vector<std::string_view> row(m_width);
        const ReplyFieldViews fields(row, m_readingOf);
        std::size_t count = 0;
        for (const pugi::xml_node element : elements) {
            std::ranges::fill(row, std::string_view());
            std::size_t position = 0;
            for (pugi::xml_attribute field = element.first_attribute(); field;
                 field = field.next_attribute(), ++position) {
                const std::span<const int> places = PlacesOf(position, field.name());
                if (places.empty())
                    continue;
                const std::string_view value = field.value();
                for (const int place : places)
                    row[place] = value;
            }
            for (std::size_t checked = 0; checked < m_checked.size(); ++checked) {
                const auto& [place, kind] = m_checked[checked];
                ReplyFieldReading& reading = m_readings[checked];
                reading = ReadReplyField(kind, row[place]);
                if (reading.sound && !reading.plain)
                    row[place] = InPlainForm(kind, row[place], m_written[checked]);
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
    // The names are compared whole, as each ends its text: a table's name, or one that the document holds.
    static bool IsNamed(const char* known, const char* name) { return known && std::strcmp(known, name) == 0; }

    // What an attribute found at a position of a row is called, and the places that want it. A name that no place
    // wants is kept too, so that the next row's attribute there is told from it by one comparison.
    struct Known
    {
        const char* name = nullptr;
        std::span<const int> places;
    };

    // Rows nearly always repeat the attributes of the row before in the same order, so one comparison of the name
    // found at a position with the one found there before replaces the look-up.
    std::span<const int> PlacesOf(std::size_t position, const char* name)
    {
        if (position == m_previous.size())
            m_previous.emplace_back();
        Known& known = m_previous[position];
        if (!IsNamed(known.name, name)) {
            const auto found = m_places.find(name);
            known = found == m_places.end() ? Known{name, {}} : Known{found->first.data(), found->second};
        }
        return known.places;
    }

    struct Checked
    {
        int place;
        ReplyFieldKind kind;
    };

    // A sound date with its parts marked off ("2026/03/12", "2026-3-12") is handed on as its yyyymmdd, and a figure
    // with an exponent written out ("1.5e+03" as "1500"): the forms that every reader and every cell takes. The text
    // is kept in `written` until the next row.
    static std::string_view InPlainForm(ReplyFieldKind kind, std::string_view text, std::string& written)
    {
        if (kind == ReplyFieldKind::Date) {
            if (text.size() == kDateDigits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
                return text;
            if (const int day = ReadReplyDate(text); day > 0) {
                written = std::to_string(day);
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

    std::unordered_map<std::string_view, std::vector<int>> m_places;
    std::vector<Checked> m_checked;
    std::vector<std::string> m_written;                // one for each checked field
    std::vector<ReplyFieldReading> m_readings;         // one for each checked field, of the row being read
    std::vector<const ReplyFieldReading*> m_readingOf; // by place: its reading, or null for a text
    bool m_sound = true;
    std::vector<Known> m_previous;
    std::size_t m_width = 0;
};

std::optional<ReplyRows> ParseBlock(const CString& xml, const char* block, CTradeViewParser::Table table)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    if (!root)
        return std::nullopt;
    return CRowReader(table).Read(root.child(block));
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

// The first digits of a text, without what stands between them: enough for a date, a time and its milliseconds.
// Held in place, since every row of a long reply has times to read.
class CLeadingDigits
{
public:
    static constexpr std::size_t kMost = kDateDigits + kTimeDigits + kMillisecondDigits;

    explicit CLeadingDigits(std::string_view text)
    {
        // Counted aside, as a count among the digits' own letters would be read again after each of them.
        std::size_t size = 0;
        for (const char c : text) {
            if (c >= '0' && c <= '9' && size < kMost)
                m_digits[size++] = c;
        }
        m_size = size;
    }

    std::string_view View() const { return {m_digits.data(), m_size}; }

private:
    std::array<char, kMost> m_digits{};
    std::size_t m_size = 0;
};

// The number that a few digits alone write, at most those of a date.
int NumberOf(std::string_view digits)
{
    int number = 0;
    for (const char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

// hhmmss and an optional fraction of a second.
std::optional<ReplyTime> ReadTimeDigits(std::string_view digits)
{
    if (digits.size() < kTimeDigits)
        return std::nullopt;
    const std::string_view fraction = digits.substr(kTimeDigits, kMillisecondDigits);
    int milliseconds = NumberOf(fraction);
    for (std::size_t place = fraction.size(); place < kMillisecondDigits; ++place)
        milliseconds *= 10;
    return ReplyTime{.time = NumberOf(digits.substr(0, kTimeDigits)), .milliseconds = milliseconds};
}

// Adds the `count` digits at `at`, which the text has, to `number`; false where anything else stands there.
bool AddDigits(std::string_view text, std::size_t at, std::size_t count, int& number)
{
    for (std::size_t place = at; place < at + count; ++place) {
        const unsigned digit = static_cast<unsigned char>(text[place]) - static_cast<unsigned>('0');
        if (digit > 9)
            return false;
        number = number * 10 + static_cast<int>(digit);
    }
    return true;
}

// "yyyymmdd hhmmss.mmm" and "hhmmss.mmm", as the trade server writes the times of every row, are read where they lie:
// a long reply has two in every row, and gathering their digits first costs several times as much. They give what the
// leading digits give; any other spelling is read by its leading digits.
constexpr std::size_t kTimeStampLength = kTimeDigits + 1 + kMillisecondDigits;

std::optional<ReplyTime> ReadPlainTime(std::string_view text)
{
    ReplyTime time;
    if (text.size() != kTimeStampLength || text[kTimeDigits] != '.' || !AddDigits(text, 0, kTimeDigits, time.time) ||
        !AddDigits(text, kTimeDigits + 1, kMillisecondDigits, time.milliseconds))
        return std::nullopt;
    return time;
}

std::optional<ReplyTime> ReadPlainDateAndTime(std::string_view text)
{
    if (text.size() != kDateDigits + 1 + kTimeStampLength || text[kDateDigits] != ' ')
        return std::nullopt;
    const std::optional<int> date = ReadEightDigits(text.substr(0, kDateDigits));
    std::optional<ReplyTime> time = date ? ReadPlainTime(text.substr(kDateDigits + 1)) : std::nullopt;
    if (time)
        time->date = *date;
    return time;
}

} // namespace

std::optional<ReplyRows> CTradeViewParser::ParseXml(const CString& xml, Table table)
{
    return ParseBlock(xml, "Data", table);
}

std::optional<std::size_t> CTradeViewParser::ReadXml(const CString& xml, Table table, const RowTaker& take,
                                                     const RowCounter& expect)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    if (!root)
        return std::nullopt;
    CRowReader reader(table);
    const std::size_t count = reader.ReadInPlace(root.child("Data"), take, expect);
    return reader.IsSound() ? std::optional(count) : std::nullopt;
}

std::optional<ReplyRows> CTradeViewParser::ParseXml_Data1(const CString& xml, Table table)
{
    return ParseBlock(xml, "Data1", table);
}

std::optional<ReplyRows> CTradeViewParser::ParseXml_Data2(const CString& xml, Table table)
{
    return ParseBlock(xml, "Data2", table);
}

std::optional<ReplyRows> CTradeViewParser::ParseXml_Data3(const CString& xml, Table table)
{
    return ParseBlock(xml, "Data3", table);
}

std::optional<ReplyWithDetails> CTradeViewParser::ParseXmlWithDetails(const CString& xml, Table table)
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadXmlRoot(document, xml, kReplyRoot);
    if (!root)
        return std::nullopt;
    const pugi::xml_node block = root.child("Data");
    std::optional<ReplyRows> rows = CRowReader(table).Read(block);
    if (!rows)
        return std::nullopt;
    ReplyWithDetails reply{.rows = std::move(*rows)};
    for (const pugi::xml_node row : block.children(kReplyRow)) {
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

TradeType CTradeViewParser::ParseTT(std::string_view text)
{
    using enum TradeType;
    return ParseCode(text, {RoundLot, OddLot, FixedPrice, Emerging, IntradayOddLot}, None);
}

TradeType CTradeViewParser::ParseTFXTT(std::string_view text)
{
    using enum TradeType;
    const TradeType type = ParseCode(
        text, {Futures, Option, AllFutures, OptionCombo, FuturesSpread, AfterHoursFutures, AfterHoursOption}, None);
    // No single order is of "all futures": that number is how a record spells a two-leg option order.
    return type == AllFutures ? OptionCombo : type;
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

std::optional<OrderType> CTradeViewParser::ParseDTFlag(std::string_view text)
{
    constexpr int kDayTradeShortFlag = 7;
    constexpr int kSellFirstFlag = 10;
    const int flag = CodeNumber(text);
    if (flag == kDayTradeShortFlag)
        return OrderType::DayTradeShort;
    return flag == kSellFirstFlag ? std::optional(OrderType::DayTradeSellFirst) : std::nullopt;
}

std::optional<ReplyTime> CTradeViewParser::ParseCreateDTM(std::string_view text)
{
    if (const std::optional<ReplyTime> plain = ReadPlainDateAndTime(text))
        return plain;
    const CLeadingDigits digits(text);
    const std::string_view all = digits.View();
    std::optional<ReplyTime> time = ReadTimeDigits(all.substr(std::min(kDateDigits, all.size())));
    if (time)
        time->date = NumberOf(all.substr(0, kDateDigits));
    return time;
}

std::optional<ReplyTime> CTradeViewParser::ParseCreateDT(std::string_view text)
{
    std::optional<ReplyTime> time = ParseCreateDTM(text);
    if (time)
        time->milliseconds = 0;
    return time;
}

std::optional<ReplyTime> CTradeViewParser::ParseCreateTM(std::string_view text)
{
    if (const std::optional<ReplyTime> plain = ReadPlainTime(text))
        return plain;
    // A time sent as a number has lost the zero before a morning hour.
    const CLeadingDigits digits(text);
    const std::string_view seconds = text.substr(0, text.find('.'));
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (static_cast<std::size_t>(std::ranges::count_if(seconds, isDigit)) == kTimeDigits - 1) {
        std::array<char, CLeadingDigits::kMost + 1> restored{'0'};
        const std::string_view shown = digits.View();
        std::ranges::copy(shown, restored.begin() + 1);
        return ReadTimeDigits({restored.data(), shown.size() + 1});
    }
    return ReadTimeDigits(digits.View());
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
