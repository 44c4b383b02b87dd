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
    ArrowPercent, // "▲1.50" or "▼1.50"; "▲0.00" unchanged
    MovedPercent, // the same, but "0.00" unchanged: only a move is marked
};

CString QuoteText(std::optional<double> value, QuoteFormat format);
inline CString QuoteText(std::optional<int> volume)
{
    return QuoteText(volume ? std::optional<double>(*volume) : std::nullopt, QuoteFormat::Volume);
}

// Red for a rise, green for a fall, black when unchanged.
COLORREF ChangeColor(std::optional<double> change);

// A cell that shows a figure of its row's book as the book stands, optionally in the colour of the book's change. A
// quote moves the book and nothing else: the cell makes its text only when the grid asks for it, so the cells out of
// sight cost a quote nothing. The book must outlive the cell, as the row of the record that holds both does.
class CBookCellItem : public CXTPReportRecordItem
{
public:
    using Figure = std::optional<double> (*)(const BookQuote& book);

    CBookCellItem(const BookQuote& book, Figure figure, QuoteFormat format, bool coloured)
        : m_book(book), m_figure(figure), m_format(format), m_coloured(coloured)
    {}

    CString GetCaption() const override { return QuoteText(m_figure(m_book), m_format); }
    CellMetrics GetMetrics() const override;

private:
    const BookQuote& m_book;
    Figure m_figure;
    QuoteFormat m_format;
    bool m_coloured;
};
