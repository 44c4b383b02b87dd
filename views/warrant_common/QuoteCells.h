// What a warrant pane shows of a symbol's order book: three levels a side, the last trade and the change, read once
// from the symbol's key and written by one table of formats.
#pragma once

#include "platform/quotes/QuoteField.h"
#include "platform/report/RecordItem.h"
#include "views/warrant_common/QuoteFigures.h"

#include <array>
#include <optional>

class CStockKey;

struct BookLevel
{
    std::optional<double> price; // empty also for a price of 0
    std::optional<int> volume;
};

struct BookQuote
{
    std::array<BookLevel, kBookLevels> bids{};
    std::array<BookLevel, kBookLevels> asks{};
    std::optional<double> last;
    std::optional<int> totalVolume;
    std::optional<double> change;
    std::optional<double> changePercent;

    BookPrices BidPrices() const;
    BookPrices AskPrices() const;
};

// A volume of 0 or INT_MIN is no volume.
BookQuote ReadBookQuote(const CStockKey& key);

// How a quote cell is written.
enum class QuoteFormat
{
    Price,        // "%.02f", "-" without a price
    Volume,       // "%d", "-" without a volume
    Unsigned,     // a price without its sign
    ArrowPercent, // "▲1.50" or "▼1.50"
};

CString QuoteText(std::optional<double> value, QuoteFormat format);
inline CString QuoteText(std::optional<int> volume)
{
    return QuoteText(volume ? std::optional<double>(*volume) : std::nullopt, QuoteFormat::Volume);
}

// Red for a rise, green for a fall, black when unchanged.
COLORREF ChangeColor(std::optional<double> change);

// A cell that shows a figure of the book. It keeps the figure and makes its text only when the grid asks for it, so
// that a quote costs no formatting for the cells out of sight, and it takes a new figure in place.
class CQuoteCellItem : public CXTPReportRecordItem
{
public:
    CQuoteCellItem(std::optional<double> figure, QuoteFormat format) : m_figure(figure), m_format(format) {}

    void SetFigure(std::optional<double> figure) { m_figure = figure; }
    CString GetCaption() const override { return QuoteText(m_figure, m_format); }

private:
    std::optional<double> m_figure;
    QuoteFormat m_format;
};
