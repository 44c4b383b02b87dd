/*
 * Replaces {{name:argument}} marks in a text by values from the clock, the account, the request's
 * parameters or the simulated feed. ExpandPlaceholders scans the text, and Evaluate picks a value
 * function by the name before the first colon. A nullopt from Evaluate leaves the braces in the
 * text, whereas an empty string makes the placeholder vanish. Nothing is kept between calls but
 * the fixed table of price names.
 */
#include "simulator/Placeholders.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "platform/quotes/QuoteProxy.h"
#include "simulator/Customer.h"
#include "simulator/MarketCalendar.h"
#include "simulator/SimulatedFeed.h"

#include <charconv>

namespace {

using Value = std::optional<CString>;

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";
constexpr std::string_view kDate = "date";
constexpr std::string_view kParam = "param";
constexpr int kRocEpoch = 1911;

// `shift` is empty, or a signed count with an optional unit: "-3", "+2b" (Taiwan's trading days), "+2hk" (Hong
// Kong's), "-1m".
std::optional<CTime> ShiftToday(std::string_view shift)
{
    if (shift.empty())
        return Clock::Now();
    std::uint16_t distance = 0;
    // The count is read unsigned from behind the sign, so "+-3" fails for want of digits, and so
    // does a count above 65535. `shift` is not empty here, which keeps data() + 1 within its end.
    const auto [end, error] = std::from_chars(shift.data() + 1, shift.data() + shift.size(), distance);
    if (error != std::errc() || (shift[0] != '+' && shift[0] != '-'))
        return std::nullopt;
    const int count = shift[0] == '-' ? -distance : distance;
    // For "-3b", `end` points at the "b": the count is -3 and the unit "b".
    const std::string_view unit = shift.substr(end - shift.data());
    if (unit == "b")
        return AddBusinessDays(Clock::Now(), count);
    if (unit == "hk")
        return AddBusinessDays(Clock::Now(), count, TradingCalendar::HongKong);
    if (unit == "m")
        return Clock::Now().AddMonths(count);
    // Without a unit the count is in calendar days; an unknown unit makes no date.
    return unit.empty() ? std::optional(Clock::Now().AddDays(count)) : std::nullopt;
}

CString FormatDate(const CTime& date, CString pattern)
{
    if (pattern.empty())
        pattern = "yyyymmdd";
    const CDay day = CDay::Of(date);
    // The year 2025 gives "114" here (2025 - 1911). Fields are found by plain text search, so
    // other letters in the pattern that happen to spell one are replaced too.
    pattern = ReplaceAll(pattern, "roc", std::to_string(day.GetYear() - kRocEpoch));
    for (const auto& [field, part] : {std::pair{"yyyy", Format("%04d", day.GetYear())},
                                      {"mm", Format("%02d", day.GetMonth())},
                                      {"dd", Format("%02d", day.GetDayOfMonth())}})
        pattern = ReplaceAll(pattern, field, part);
    return pattern;
}

Value DateValue(std::string_view shift, const CString& pattern)
{
    const std::optional<CTime> date = ShiftToday(shift);
    return date ? Value(FormatDate(*date, pattern)) : std::nullopt;
}

// A parameter as it stands, or with a pattern as the date that it gives as yyyymmdd; empty when it names no date.
CString ParamValue(const CString& param, const CString& pattern)
{
    if (pattern.empty())
        return param;
    const std::optional<CTime> date = CTime::FromNumbers(ToInt(param));
    return date ? FormatDate(*date, pattern) : CString();
}

Value AccountValue(const CString& part, const CString& accountId)
{
    // An unknown account gets a blank record, so its branch, number, name and owner come out
    // empty, while the plain {{account}} still gives the id as asked. An unknown part leaves the
    // placeholder standing.
    const TradeAccountRec* found = Customer::FindAccount(accountId);
    const TradeAccountRec account = found ? *found : TradeAccountRec{};
    const std::map<CString, CString> parts = {{"", accountId},
                                              {"branch", account.filterText},
                                              {"number", account.secondId},
                                              {"name", account.name},
                                              {"owner", account.ownerId}};
    return parts.contains(part) ? Value(parts.at(part)) : std::nullopt;
}

// `argument` is a code or a symbol id, and for a price optionally "*" and a factor.
Value SymbolValue(const CString& name, CString argument, const CSimulatedFeed& feed)
{
    static const std::map<CString, QuoteField> kPrices = {
        {"last", QuoteField::LastPrice}, {"ref", QuoteField::ReferencePrice}, {"up", QuoteField::LimitUp},
        {"down", QuoteField::LimitDown}, {"bid", QuoteField::BidPrice},       {"ask", QuoteField::AskPrice}};
    const auto field = kPrices.find(name);
    if (name != "name" && field == kPrices.end())
        return std::nullopt;
    const std::optional<SymbolInfo> symbol = LookUpSymbol(SplitFirstToken(argument, "*"));
    if (!symbol)
        return std::nullopt;
    // For "name" the iterator is end(), so this return has to come before `field` is used.
    if (name == "name")
        return symbol->name;
    const double price = name == "last" ? feed.GetPriceNow(symbol->id) : feed.GetNumber(symbol->id, field->second);
    // With a last price of 1015, {{last:2330*1000}} gives 1015 * 1000 = 1015000; a factor also
    // drops the symbol's decimals.
    return argument.empty() ? FormatDecimals(price, symbol->decimals) : FormatDecimals(price * ToDouble(argument), 0);
}

Value Evaluate(CString argument, const PlaceholderValues& values)
{
    // {{date-3:yyyy/mm/dd}} splits into the name "date-3" and the argument "yyyy/mm/dd". The
    // shift, like a parameter's number, stays attached to the name, hence the prefix tests below.
    const CString name = SplitFirstToken(argument, ":");
    if (name.starts_with(kDate))
        return DateValue(std::string_view(name).substr(kDate.size()), argument);
    if (name == "time")
        return (values.now.IsSet() ? values.now : Clock::Now()).Format(argument.empty() ? "%H%M%S" : argument.c_str());
    if (name == "account")
        return AccountValue(argument, values.accountId);
    if (name == "pages")
        return values.pageAddress();
    if (name.starts_with(kParam))
        return ParamValue(values.params.GetTextAt(ToInt(name.substr(kParam.size()))), argument);
    // {{name:param0}} is about the symbol that was asked for, which may well be unknown.
    if (argument.starts_with(kParam)) {
        const CString asked = values.params.GetTextAt(ToInt(argument.substr(kParam.size())));
        // A failed lookup becomes an empty text here, where the plain form below leaves the
        // placeholder as written.
        return SymbolValue(name, asked, values.feed).value_or("");
    }
    return SymbolValue(name, argument, values.feed);
}

} // namespace

bool HasPlaceholders(std::string_view text)
{
    const std::size_t open = text.find(kOpen);
    return open != std::string_view::npos && text.find(kClose, open) != std::string_view::npos;
}

CString ExpandPlaceholders(std::string_view text, const PlaceholderValues& values, Escaping escaping)
{
    CString expanded;
    for (;;) {
        const std::size_t open = text.find(kOpen);
        // When no "{{" is left, `open` is npos and a search from there finds nothing either, so
        // the one test below ends the loop in both cases.
        const std::size_t close = text.find(kClose, open);
        if (close == std::string_view::npos)
            return expanded.append(text);
        const std::size_t start = open + kOpen.size();
        if (const Value value = Evaluate(CString(text.substr(start, close - start)), values)) {
            expanded.append(text.substr(0, open));
            expanded.append(escaping == Escaping::Markup ? CXMLHelper::Escape(*value) : *value);
            text.remove_prefix(close + kClose.size());
        } else {
            // Only the "{{" is passed over, so a real placeholder inside the rejected stretch is
            // still found: "{{x {{date}}" keeps "{{x " and expands the date.
            expanded.append(text.substr(0, start));
            text.remove_prefix(start);
        }
    }
}
