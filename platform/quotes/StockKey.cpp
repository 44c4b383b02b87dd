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

void CStockKey::UpdateQuote()
{
    const std::shared_ptr<IQuoteFeed> feed = GetQuoteFeed();
    if (feed)
        feed->ReadQuote(GetID(), m_quote);
    else
        m_quote = {};
    std::erase_if(m_quote.numbers, [](const auto& field) { return !std::isfinite(field.second); });
    m_quote.texts.try_emplace(QuoteField::Name, GetInfo().name);
    if (!GetSpotID().empty())
        m_quote.texts.try_emplace(QuoteField::Underlying, GetSpotID());
}

double CStockKey::GetNumber(QuoteField field) const
{
    const auto found = m_quote.numbers.find(field);
    return found == m_quote.numbers.end() ? 0 : found->second;
}

std::optional<int> CStockKey::GetField(QuoteField field) const
{
    if (!m_quote.numbers.contains(field))
        return std::nullopt;
    return ClampToInt(RoundToInt64(GetNumber(field) * (IsPriceField(field) ? GetDecimalBase() : 1)));
}

CString CStockKey::GetFieldString(QuoteField field) const
{
    if (const auto text = m_quote.texts.find(field); text != m_quote.texts.end())
        return text->second;
    if (!m_quote.numbers.contains(field))
        return "--";
    const double number = GetNumber(field);
    if (IsPriceField(field))
        return FormatDecimals(number, GetInfo().decimals);
    return FormatDecimals(number, number == std::trunc(number) ? 0 : kRatioDecimals);
}

CString CStockKey::GetFieldText(QuoteField field) const
{
    const auto text = m_quote.texts.find(field);
    return text == m_quote.texts.end() ? CString() : text->second;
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
