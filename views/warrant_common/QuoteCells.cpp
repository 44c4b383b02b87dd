#include "views/warrant_common/QuoteCells.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"
#include "platform/ui/Palette.h"

#include <array>
#include <climits>
#include <cmath>

namespace {

constexpr COLORREF kFlatColor = RGB(0, 0, 0);

constexpr double kHalf = 0.5;

// A price or a change is compared in whole steps of the symbol's prices, as the key gives it rounded: the least
// integer is how a feed marks a figure that it lacks. Compared in place, since rounding each figure of every quote
// cost more than the rest of its reading.
bool IsMissingMark(double steps)
{
    return steps <= INT_MIN + kHalf;
}

// A price that rounds to no step is none.
std::optional<double> PriceOf(double number, int decimalBase)
{
    const double steps = number * decimalBase;
    return std::abs(steps) < kHalf || IsMissingMark(steps) ? std::nullopt : std::optional(number);
}

std::optional<double> SignedOf(double number, int decimalBase)
{
    return IsMissingMark(number * decimalBase) ? std::nullopt : std::optional(number);
}

std::optional<int> VolumeOf(double number)
{
    // A volume is a whole number within range, and is taken as it stands: rounding and clamping it would give the
    // same, at the cost of two calls for each of a book's volumes at every quote.
    const bool whole = number > INT_MIN && number <= INT_MAX && number == static_cast<double>(static_cast<int>(number));
    const int raw = whole ? static_cast<int>(number) : ClampToInt(RoundToInt64(number));
    return raw == INT_MIN || raw == 0 ? std::nullopt : std::optional(raw);
}

// Where a quote's field goes in the book that a pane shows, by the field's number.
enum class BookSlot : unsigned char
{
    None,
    LevelPrice,
    LevelVolume,
    Last,
    TotalVolume,
    Change,
    ChangePercent,
};

struct BookPlace
{
    BookSlot slot = BookSlot::None;
    bool ask = false;
    unsigned char level = 0;
};

constexpr int kLastBookField = static_cast<int>(QuoteField::ChangePercent);

constexpr std::array<BookPlace, kLastBookField + 1> kBookPlaces = [] {
    using enum QuoteField;
    std::array<BookPlace, kLastBookField + 1> places{};
    for (unsigned char level = 0; level < kBookLevels; ++level) {
        places[static_cast<size_t>(QuoteLevel(BidPrice, level))] = {BookSlot::LevelPrice, false, level};
        places[static_cast<size_t>(QuoteLevel(BidVolume, level))] = {BookSlot::LevelVolume, false, level};
        places[static_cast<size_t>(QuoteLevel(AskPrice, level))] = {BookSlot::LevelPrice, true, level};
        places[static_cast<size_t>(QuoteLevel(AskVolume, level))] = {BookSlot::LevelVolume, true, level};
    }
    places[static_cast<size_t>(LastPrice)] = {BookSlot::Last};
    places[static_cast<size_t>(TotalVolume)] = {BookSlot::TotalVolume};
    places[static_cast<size_t>(Change)] = {BookSlot::Change};
    places[static_cast<size_t>(ChangePercent)] = {BookSlot::ChangePercent};
    return places;
}();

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

// One pass over the key's numbers, which are in the order of their fields: a quote reaches every row of its symbol,
// and a look-up a figure cost more than the rest of the row's update. The pass ends after the book's last field, and
// a number that is not finite is no value of the book.
BookQuote ReadBookQuote(const CStockKey& key)
{
    BookQuote quote;
    const int base = key.GetDecimalBase();
    for (const auto& [field, number] : key.GetNumbersAsGiven()) {
        const int at = static_cast<int>(field);
        if (at > kLastBookField)
            break;
        if (at < 0 || !std::isfinite(number))
            continue;
        const BookPlace place = kBookPlaces[static_cast<size_t>(at)];
        BookLevel& level = (place.ask ? quote.asks : quote.bids)[place.level];
        switch (place.slot) {
        case BookSlot::None:
            break;
        case BookSlot::LevelPrice:
            level.price = PriceOf(number, base);
            break;
        case BookSlot::LevelVolume:
            level.volume = VolumeOf(number);
            break;
        case BookSlot::Last:
            quote.last = PriceOf(number, base);
            break;
        case BookSlot::TotalVolume:
            quote.totalVolume = VolumeOf(number);
            break;
        case BookSlot::Change:
            quote.change = SignedOf(number, base);
            break;
        case BookSlot::ChangePercent:
            quote.changePercent = SignedOf(number, base);
            break;
        }
    }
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
    return *change > 0 ? kGainColor : kLossColor;
}

CellMetrics CBookCellItem::GetMetrics() const
{
    CellMetrics metrics = CXTPReportRecordItem::GetMetrics();
    if (m_coloured)
        metrics.color = ChangeColor(m_book.change);
    return metrics;
}
