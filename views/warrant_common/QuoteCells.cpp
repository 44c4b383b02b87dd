#include "views/warrant_common/QuoteCells.h"

#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"

#include <climits>

namespace {

constexpr COLORREF kRiseColor = RGB(220, 0, 0);
constexpr COLORREF kFallColor = RGB(0, 140, 0);
constexpr COLORREF kFlatColor = RGB(0, 0, 0);

std::optional<double> PriceOf(const CStockKey& key, QuoteField field)
{
    const std::optional<double> number = key.FindNumber(field);
    if (!number)
        return std::nullopt;
    const int raw = key.ToField(field, *number);
    return raw == 0 || raw == INT_MIN ? std::nullopt : number;
}

std::optional<double> SignedOf(const CStockKey& key, QuoteField field)
{
    const std::optional<double> number = key.FindNumber(field);
    return number && key.ToField(field, *number) == INT_MIN ? std::nullopt : number;
}

std::optional<int> VolumeOf(const CStockKey& key, QuoteField field)
{
    const std::optional<double> number = key.FindNumber(field);
    if (!number)
        return std::nullopt;
    const int raw = key.ToField(field, *number);
    return raw == INT_MIN || raw == 0 ? std::nullopt : std::optional(raw);
}

BookPrices PricesOf(const std::array<BookLevel, kBookLevels>& levels)
{
    BookPrices prices;
    for (size_t level = 0; level < levels.size(); ++level)
        prices[level] = levels[level].price;
    return prices;
}

} // namespace

BookPrices BookQuote::BidPrices() const
{
    return PricesOf(bids);
}

BookPrices BookQuote::AskPrices() const
{
    return PricesOf(asks);
}

BookQuote ReadBookQuote(const CStockKey& key)
{
    BookQuote quote;
    for (int level = 0; level < kBookLevels; ++level) {
        const size_t at = static_cast<size_t>(level);
        quote.bids[at] = {PriceOf(key, QuoteLevel(QuoteField::BidPrice, level)),
                          VolumeOf(key, QuoteLevel(QuoteField::BidVolume, level))};
        quote.asks[at] = {PriceOf(key, QuoteLevel(QuoteField::AskPrice, level)),
                          VolumeOf(key, QuoteLevel(QuoteField::AskVolume, level))};
    }
    quote.last = PriceOf(key, QuoteField::LastPrice);
    quote.totalVolume = VolumeOf(key, QuoteField::TotalVolume);
    quote.change = SignedOf(key, QuoteField::Change);
    quote.changePercent = SignedOf(key, QuoteField::ChangePercent);
    return quote;
}

CString QuoteText(std::optional<double> value, QuoteFormat format)
{
    switch (format) {
    case QuoteFormat::Price:
        return value && *value != 0 ? FormatDecimals(*value, 2) : "-";
    case QuoteFormat::Volume:
        return value ? Format("%d", static_cast<int>(*value)) : "-";
    case QuoteFormat::Unsigned:
        return value ? ReplaceAll(FormatDecimals(*value, 2), "-", "") : "-";
    case QuoteFormat::ArrowPercent:
    case QuoteFormat::MovedPercent: {
        if (!value)
            return "-";
        const bool marked = *value != 0 || format == QuoteFormat::ArrowPercent;
        const char* marker = !marked ? "" : (*value < 0 ? "▼" : "▲");
        return ReplaceAll(Format("%s%s", marker, FormatDecimals(*value, 2)), "-", "");
    }
    }
    return "-";
}

COLORREF ChangeColor(std::optional<double> change)
{
    if (!change || *change == 0)
        return kFlatColor;
    return *change > 0 ? kRiseColor : kFallColor;
}

CellMetrics CBookCellItem::GetMetrics() const
{
    CellMetrics metrics = CXTPReportRecordItem::GetMetrics();
    if (m_coloured)
        metrics.color = ChangeColor(m_book.change);
    return metrics;
}
