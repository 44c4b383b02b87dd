// CViewTitleReport: price cells that follow the quotes.
#include "framework/report/ViewTitleReport.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/StockMgr.h"

void CViewTitleReport::RefreshQuotes(const CString& symbols, int column)
{
    const CQuoteSubscription subscription = KWAddQuote(symbols);
    for (const CString& symbol : Split(symbols, ',')) {
        m_quotes.AddPoolStockKey(symbol);
        UpdateQuoteCells(symbol, column);
    }
}

void CViewTitleReport::RefreshListedQuotes(const CString& symbols, int column)
{
    const CQuoteSubscription subscription = KWAddQuote(symbols);
    for (const CString& symbol : Split(symbols, ',')) {
        m_quotes.AddPoolStockKey(symbol);
        UpdateListedQuoteCells(symbol, column);
    }
}

namespace {

// The price cell is made anew from the row's order, in the form that the quote gives its price.
void ShowLivePrice(CStockTradeRec& record, int column, const CString& text)
{
    // A row whose cell in this column is not a number cell keeps the cell it has.
    if (!record.GetItem<CXTPReportRecordItemNumber>(column))
        return;
    // The number comes from the order, so livePrice must be set before this is called; the caption
    // shows the quote's own text.
    auto cell = std::make_unique<CReportRecordItemNumber>(record.GetOrder()->livePrice);
    cell->SetCaption(text);
    record.ReplaceItem(column, std::move(cell));
}

} // namespace

const CStockKey* CViewTitleReport::TakeNewPrice(const CString& symbol, int column)
{
    CStockKey* key = symbol.empty() || column < 0 ? nullptr : StockMgr()->GetPoolStockKey(symbol);
    if (!key)
        return nullptr;
    // The quote is updated before its price is read, so that NotePrice judges the current price.
    // When it finds nothing new, the null returned here ends the update before a row is looked at.
    key->UpdateQuote();
    return m_quotes.NotePrice(symbol, CStockMgr2::GetPriceNow(key).price) ? key : nullptr;
}

bool CViewTitleReport::UpdateQuoteCells(const CString& symbol, int column)
{
    const CStockKey* key = TakeNewPrice(symbol, column);
    if (!key)
        return false;
    if (m_report.IsVirtualMode()) {
        for (int row = 0; row < m_report.GetRowCount(); ++row)
            UpdateRowQuote(*key, row);
        // UpdateRowQuote reports nothing back, so the result is false here even if rows changed,
        // and the redraw in ApplyQuote is not reached.
        return false;
    }

    std::vector<CStockTradeRec*> records;
    for (const auto& record : m_report.GetRecords()) {
        if (auto* trade = dynamic_cast<CStockTradeRec*>(record.get()))
            records.push_back(trade);
    }
    return ApplyQuote(*key, records, column);
}

bool CViewTitleReport::UpdateListedQuoteCells(const CString& symbol, int column)
{
    const CStockKey* key = TakeNewPrice(symbol, column);
    // Only the records listed in m_quotes are visited, so a row that was not listed there keeps
    // its old price.
    return key && ApplyQuote(*key, m_quotes.GetRecords(symbol), column);
}

bool CViewTitleReport::ApplyQuote(const CStockKey& key, const std::vector<CStockTradeRec*>& records, int column)
{
    const PriceNow now = CStockMgr2::GetPriceNow(&key);
    bool changed = false;
    for (CStockTradeRec* record : records) {
        COrder* order = record->GetOrder();
        if (!order)
            continue;
        // Two-leg orders are told apart before the symbol is compared, so a leg's price is never
        // written as the price of the whole order.
        if (IsTwoLeg(order->dealKind)) {
            changed |= UpdateRecordQuote(key, *record);
        } else if (key.IsMyID(order->symbol)) {
            order->livePrice = now.price;
            ShowLivePrice(*record, column, now.text);
            changed = true;
        }
        // This runs for rows of other symbols too, and the |= still calls it once changed is true.
        // The base returns true, so three rows that all hold other symbols still cause a redraw
        // and a true result; an override that returns false for untouched rows avoids that.
        changed |= OnRowValueChanged(*order, *record, key);
    }
    if (changed)
        m_report.RedrawControl();
    return changed;
}
