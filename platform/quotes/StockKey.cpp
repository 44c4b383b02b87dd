#include "platform/quotes/StockKey.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxDecimals = 6;
// Of a figure that is neither a price nor whole, such as a ratio.
constexpr int kRatioDecimals = 2;
// What a field without a value shows.
constexpr const char* kNoValue = "--";

} // namespace

CStockAttr::CStockAttr(SymbolInfo info) : m_info(std::move(info))
{
    m_info.decimals = std::clamp(m_info.decimals, 0, kMaxDecimals);
    m_decimalBase = ClampToInt(RoundToInt64(std::pow(10.0, m_info.decimals)));
}

bool CStockAttr::IsMyID(const CString& id) const
{
    return EqualsNoCase(id, m_info.id);
}

CStockKey::CStockKey(SymbolInfo info) : CStockAttr(std::move(info))
{
    UpdateQuote();
}

CStockKey::CStockKey(const CStockKey& other) : CStockAttr(other)
{
    other.Current();
    m_quote = other.m_quote;
}

CStockKey& CStockKey::operator=(const CStockKey& other)
{
    if (this != &other) {
        other.Current();
        CStockAttr::operator=(other);
        m_quote = other.m_quote;
    }
    return *this;
}

namespace {

std::shared_ptr<const Quote> FeedQuote(const CString& id)
{
    static const std::shared_ptr<const Quote> kNoQuote = std::make_shared<const Quote>();
    const std::shared_ptr<IQuoteFeed>& feed = GetQuoteFeed();
    std::shared_ptr<const Quote> quote = feed ? feed->ShareQuote(id) : nullptr;
    return quote ? quote : kNoQuote;
}

} // namespace

void CStockKey::UpdateQuote()
{
    m_quote = FeedQuote(GetID());
}

const Quote& CStockKey::Current() const
{
    if (!m_quote)
        m_quote = FeedQuote(GetID());
    return *m_quote;
}

// A number that is not finite is no value of the key. It is told apart where a number is read, and not by a pass over
// the whole quote at every change: that pass read every line of a quote of a few dozen numbers, most of which nobody
// reads, out of the cache.
const QuoteNumbers& CStockKey::GetNumbers() const
{
    const QuoteNumbers& numbers = Current().numbers;
    const auto notFinite = [](const QuoteNumbers::value_type& entry) { return !std::isfinite(entry.second); };
    if (std::ranges::none_of(numbers, notFinite))
        return numbers;
    // The key keeps a copy without them, until it next reads its quote.
    auto finite = std::make_shared<Quote>(*m_quote);
    finite->numbers.EraseIf([](QuoteField, double number) { return !std::isfinite(number); });
    m_quote = std::move(finite);
    return m_quote->numbers;
}

double CStockKey::GetNumber(QuoteField field) const
{
    return FindNumber(field).value_or(0);
}

std::optional<double> CStockKey::FindNumber(QuoteField field) const
{
    const QuoteNumbers& numbers = Current().numbers;
    const auto found = numbers.find(field);
    return found == numbers.end() || !std::isfinite(found->second) ? std::nullopt : std::optional(found->second);
}

std::optional<int> CStockKey::GetField(QuoteField field) const
{
    const std::optional<double> number = FindNumber(field);
    return number ? std::optional(ToField(field, *number)) : std::nullopt;
}

int CStockKey::ToField(QuoteField field, double number) const
{
    return ClampToInt(RoundToInt64(number * (IsPriceField(field) ? GetDecimalBase() : 1)));
}

CString CStockKey::GetFieldString(QuoteField field) const
{
    const Quote& quote = Current();
    if (const auto text = quote.texts.find(field); text != quote.texts.end())
        return text->second;
    // A feed that leaves out the name or the underlying has them in the symbol's information, which a quote does not
    // copy each time.
    if (field == QuoteField::Name)
        return GetInfo().name;
    if (field == QuoteField::Underlying && !GetSpotID().empty())
        return GetSpotID();
    const std::optional<double> found = FindNumber(field);
    if (!found)
        return kNoValue;
    const double number = *found;
    if (IsPriceField(field))
        return FormatDecimals(number, GetInfo().decimals);
    return FormatDecimals(number, number == std::trunc(number) ? 0 : kRatioDecimals);
}

CString CStockKey::GetFieldText(QuoteField field) const
{
    const Quote& quote = Current();
    const auto text = quote.texts.find(field);
    return text == quote.texts.end() ? CString() : text->second;
}

CString CStockKey::GetUnderlyingID() const
{
    const CString underlying = Trim(GetFieldString(QuoteField::Underlying));
    return underlying.empty() || EqualsNoCase(underlying, kNoValue) ? Trim(GetSpotID()) : underlying;
}

CString CStockKey::GetBrokerName(const CString& code)
{
    const std::shared_ptr<IQuoteFeed> feed = GetQuoteFeed();
    if (!feed)
        return {};
    const std::vector<BrokerInfo> brokers = feed->GetBrokers();
    const auto found = std::ranges::find(brokers, code, &BrokerInfo::code);
    return found == brokers.end() ? CString() : found->name;
}
