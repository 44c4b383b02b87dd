/*
 * Keeps the sell rows, warrants in one grid and stock futures in the other, in step with the
 * quotes, and keeps running totals for the warrants. OnQuote finds the rows of a symbol through
 * two indexes, by the row's own symbol and by its underlying, and passes them to UpdateRow, which
 * reads prices through ReadRowQuote. The first quote that finds a row unprocessed also picks it;
 * later ones move its book and profit. Totals are changed in place for rows that have a place in
 * the current sum, and marked stale for the others. Focus, indexes and sums all refer to records
 * in the grids, so ClearGrids resets them together.
 */
#include "views/warrant_agent/WarrViewR.h"

#include "framework/Library.h"
#include "framework/host/WarrantMessages.h"
#include "framework/orders/OrderChecks.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/quotes/StockKey.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/ServiceCenter.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeCenter.h"
#include "platform/trade/TradeNotify.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/warrant_agent/Forms.h"
#include "resources/warrant_agent/Strings.h"
#include "views/warrant_agent/ImmediateSales.h"
#include "views/warrant_agent/PaneCells.h"
#include "views/warrant_agent/SelWarrSellStockDlg.h"
#include "views/warrant_agent/SellColumns.h"
#include "views/warrant_agent/SellRecord.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/PaneAccounts.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/TargetCheck.h"

#include <algorithm>
#include <utility>

namespace {

using namespace sell_pane;

constexpr int kSummaryLabelWidth = 60;
constexpr int kSummaryValueWidth = 76;
// Four pairs of a label and a value, 4 * (60 + 76) = 544 wide in all.
constexpr ListColumn kSummaryColumns[] = {
    {.align = Align::Left, .width = kSummaryLabelWidth}, {.align = Align::Right, .width = kSummaryValueWidth},
    {.align = Align::Left, .width = kSummaryLabelWidth}, {.align = Align::Right, .width = kSummaryValueWidth},
    {.align = Align::Left, .width = kSummaryLabelWidth}, {.align = Align::Right, .width = kSummaryValueWidth},
    {.align = Align::Left, .width = kSummaryLabelWidth}, {.align = Align::Right, .width = kSummaryValueWidth},
};

constexpr ListColumn kUnderlyingColumns[] = {{.align = Align::Left, .width = 560}};

constexpr WarrantPaneSide kSellSide{.closeStrip = 2,
                                    .enlarged = WarrantLayout::SellOnly,
                                    .orderLog = kOrderLog,
                                    .sentLog = "SUCCESS [%d]",
                                    .pickTimer = kPickTimer};

} // namespace

// Gives the underlying's price separately for warrants and for futures, since the two differ
// before the first trade. With a last price of 50 both get 50. With none or zero, and a reference
// of 48, the future gets 48 and the warrant nothing; without a reference above zero both stay
// empty.
CWarrViewR::UnderlyingPrices CWarrViewR::UnderlyingPricesOf(const CStockKey& key)
{
    const std::optional<int> last = key.GetField(QuoteField::LastPrice);
    if (last && *last != 0) {
        const double price = key.GetNumber(QuoteField::LastPrice);
        return {.warrant = price, .future = price};
    }
    // A future is priced against the reference price of an underlying that has not traded yet.
    const double reference = key.GetNumber(QuoteField::ReferencePrice);
    return {.future = reference > 0 ? std::optional(reference) : std::nullopt};
}

void CWarrViewR::UnderlyingPrices::ApplyTo(SellRow& row) const
{
    // An empty price never erases the one the row already has.
    if (const std::optional<double> price = row.IsFuture() ? future : warrant)
        row.underlyingPrice = price;
}

CWarrViewR::CWarrViewR()
    : CWarrantPane(kWarrantSellForm, SellColumns(), kSellSide), m_summary(this, IDC_SUMMARY, kSummaryColumns, 1),
      m_underlyingList(this, IDC_UNDERLYING_LIST, kUnderlyingColumns, 1),
      m_profitDirections{CCheckButton(this, IDC_PROFIT_AT_LEAST, CCheckButton::Look::Radio),
                         CCheckButton(this, IDC_PROFIT_AT_MOST, CCheckButton::Look::Radio)},
      m_ratios{CCheckButton(this, IDC_SELL_RATIO_1, CCheckButton::Look::Radio),
               CCheckButton(this, IDC_SELL_RATIO_2, CCheckButton::Look::Radio),
               CCheckButton(this, IDC_SELL_RATIO_3, CCheckButton::Look::Radio),
               CCheckButton(this, IDC_SELL_RATIO_4, CCheckButton::Look::Radio)},
      m_volumeRatioEdit(this, IDC_SELL_VOLUME_RATIO), m_profitLimitEdit(this, IDC_PROFIT_LIMIT),
      m_sellUnderlying(this, IDC_SELL_UNDERLYING), m_sellFuture(this, IDC_SELL_STOCK_FUTURE),
      m_selectStocks(this, IDC_SELECT_STOCKS)
{
    // The settings have to be in place before the round starts, because the round works from them.
    OnMessage(WM_WARRANT_APPLY_FILTER, [this](int, const CWarrantArgv& argv) {
        SetFilterInfo(argv);
        StartRound();
        return LRESULT{1};
    });
    OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
    // This keeps a pointer to the record itself, so ClearGrids must reset it. A click in the
    // futures' grid, or one without a record, clears the focus.
    OnMessage(NM_REPORT_ROW_CLICK, [this](const ReportNotify& notify) {
        auto* record = dynamic_cast<Record*>(notify.record);
        m_focused = record && notify.report == &m_report ? record : nullptr;
    });
    // The header's check column changes the ticks of one whole grid, so each row of that grid is
    // handled first and the totals are worked out once at the end.
    OnMessage(NM_REPORT_HEADER_CLICK, [this](const ReportNotify& notify) {
        if (notify.item != kSellCheckItem)
            return;
        for (Record* record : RecordsOfGrid<Record>(*notify.report))
            ApplyEditPick(*record);
        UpdateSummary();
    });
    // A send mode still active from the last round is ended before the rows are asked for again.
    OnCommand(IDC_QUERY, [this] {
        EndSendMode();
        StartRound();
    });
    OnCommand(IDC_RUN_FILTER, [this] { Recalc(); });
    OnCommand(IDC_EDIT_MODE, [this] {
        const bool editable = m_editMode.GetCheck();
        for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
            for (Record* record : RecordsOfGrid<Record>(*grid)) {
                // The manual mark is dropped before the edit cells are refreshed, so they are
                // drawn from the row as it stands without it.
                if (!editable)
                    record->Row().manual = false;
                record->RefreshEdits(editable);
            }
            grid->Populate();
        }
    });
    OnCommand(IDC_START, [this] { Start(); });
    OnCommand(IDC_IOC, [this] { SendMode(SellSendMode::Ioc); });
    OnCommand(IDC_APPEND_IOC, [this] { SendMode(SellSendMode::AppendIoc); });
    OnCommand(IDC_DELAY_IOC, [this] { SendMode(SellSendMode::DelayIoc); });
    // The mode is read at the press, so the cancel goes by the send mode held then.
    OnCommand(IDC_CANCEL_ALL, [this] { CancelAll(static_cast<int>(m_sendMode)); });
    OnCommand(IDC_SELL_UNDERLYING, [this] { HandOrder(false); });
    OnCommand(IDC_SELL_STOCK_FUTURE, [this] { HandOrder(true); });
    constexpr ControlId kRatioButtons[] = {IDC_SELL_RATIO_1, IDC_SELL_RATIO_2, IDC_SELL_RATIO_3, IDC_SELL_RATIO_4};
    // Ratios count from 1 and the buttons from 0, so the third button sets ratio 3. Each handler
    // copies its ratio, as the loop variable is gone by the time a button is pressed. The array
    // has to keep the order of m_ratios.
    for (int ratio = 1; ratio <= static_cast<int>(std::size(kRatioButtons)); ++ratio)
        OnCommand(kRatioButtons[ratio - 1], [this, ratio] { SetSellRatio(ratio); });
    OnCommand(IDC_PROFIT_AT_LEAST, [this] { m_argv.profitDirection = 0; });
    OnCommand(IDC_PROFIT_AT_MOST, [this] { m_argv.profitDirection = 1; });
    OnCommand(IDC_SELECT_STOCKS, [this] { SelectStocks(); });
}

CWarrViewR::~CWarrViewR() = default;

// Starts with the first button of each group set: a profit of at least the limit, which is
// direction 0, and sell ratio 1.
void CWarrViewR::OnCreate()
{
    CWarrantPane::OnCreate();
    m_profitDirections[0].SetCheck(true);
    m_ratios[0].SetCheck(true);
}

void CWarrViewR::OnDestroy()
{
    // The key is emptied as it is given up, so it cannot be released a second time.
    if (!m_underlyingKey.empty())
        StockMgr()->DelPoolStockKey(std::exchange(m_underlyingKey, {}));
    CWarrantPane::OnDestroy();
}

// Removes the rows and gives up their quotes as well, both those in use and those set aside in
// m_retired. ClearGrids alone removes rows and keeps the subscriptions.
void CWarrViewR::ClearRecords()
{
    ClearGrids();
    ReleaseSymbols(m_subscribed);
    ReleaseSymbols(m_retired);
}

void CWarrViewR::ClearGrids()
{
    // Everything that points to a record goes before the records do.
    m_focused = nullptr;
    m_summed.clear();
    // Places in the sum are looked up by this number, so raising it keeps a place from an earlier
    // summing from being used in the new one.
    ++m_summing;
    m_sums.Reset({});
    m_bySymbol.Clear();
    m_byUnderlying.Clear();
    m_report.RemoveAllRecords();
    m_futReport.RemoveAllRecords();
    m_report.Populate();
    m_futReport.Populate();
}

// Gives up each symbol once per entry and empties the list, so that calling it again releases
// nothing more.
void CWarrViewR::ReleaseSymbols(std::vector<CString>& symbols)
{
    for (const CString& symbol : symbols)
        StockMgr()->DelPoolStockKey(symbol);
    symbols.clear();
}

// Every row of the symbol, in both grids and whatever its account, follows its quote.
void CWarrViewR::OnQuote(const CString& symbol)
{
    if (symbol.empty())
        return;
    bool warrants = false;
    bool futures = false;
    // The underlying's prices are read once for all of its rows.
    const std::span<Record* const> ofUnderlying = m_byUnderlying.Of(symbol);
    // The pool is asked only if some row has this symbol as its underlying.
    const CStockKey* underlying = ofUnderlying.empty() ? nullptr : StockMgr()->GetPoolStockKey(symbol);
    const std::optional<UnderlyingPrices> prices =
        underlying ? std::optional(UnderlyingPricesOf(*underlying)) : std::nullopt;
    // A quote of a row's own symbol leaves its underlying's price as the underlying's last quote left it.
    for (const auto& [rows, moved] :
         {std::pair(m_bySymbol.Of(symbol), RowQuote::Own), std::pair(ofUnderlying, RowQuote::Underlying)}) {
        for (Record* record : rows) {
            // A quote after the one that picked the row moves its book and its profit alone: its lots, its cost, its
            // pick and its tick stay, and each change of theirs sums the rows afresh.
            const bool bookAlone = record->Row().processed;
            // This short way needs the warrant's own key in the pool. Without it the row goes
            // through UpdateRow like the rest.
            if (moved == RowQuote::Underlying && bookAlone && !record->Row().IsFuture() &&
                StockMgr()->GetPoolStockKey(record->Row().order.symbol)) {
                // A warrant's book, its spreads and its profit follow its own quotes alone, each of which reads them:
                // its underlying's quote moves only the underlying's price that it shows.
                if (prices)
                    prices->ApplyTo(record->Row());
                record->BookMoved();
                warrants = true;
                // A row with no place in the current sum cannot be corrected in place, so the
                // totals are marked to be summed again.
                if (!record->SummedPlace(m_summing))
                    m_sumsStale = true;
                continue;
            }
            // bookAlone was read before this call, which may pick the row. The quote that picks a
            // row therefore still sets its whole summary entry below, and only later quotes set
            // the profit alone.
            UpdateRow(*record, true, moved, moved == RowQuote::Underlying && prices ? &*prices : nullptr);
            const SellRow& row = record->Row();
            (row.IsFuture() ? futures : warrants) = true;
            // Futures are redrawn but have no part in these totals.
            if (row.IsFuture())
                continue;
            // The place belongs to the current summing; changing one entry saves adding up all
            // rows on each quote.
            if (const std::optional<std::size_t> place = record->SummedPlace(m_summing)) {
                if (bookAlone)
                    m_sums.SetProfit(*place, ProfitAmount(row));
                else
                    m_sums.Set(*place, SummaryRowOf(*record));
            } else {
                m_sumsStale = true;
            }
        }
    }
    if (warrants)
        m_report.RedrawControl();
    if (futures)
        m_futReport.RedrawControl();
    // A burst of quotes shows the totals once.
    if (warrants || futures)
        m_summaryDue.Ask();
}

// Reads the underlying's price, if it is to be read, and then the row's own book, spreads and
// profit. The result is null when the row's symbol is not in the pool: the book then stays as it
// was, though the underlying's price may already have changed.
const CStockKey* CWarrViewR::ReadRowQuote(SellRow& row, bool underlyingMoved, const UnderlyingPrices* underlyingNow)
{
    // Prices already read by the caller are used first; otherwise the underlying is looked up in
    // the pool. If the underlying has not moved, the row keeps the price it has.
    if (underlyingMoved && underlyingNow) {
        underlyingNow->ApplyTo(row);
    } else if (const CStockKey* underlying =
                   underlyingMoved ? StockMgr()->GetPoolStockKey(row.info.strUnderlying) : nullptr) {
        UnderlyingPricesOf(*underlying).ApplyTo(row);
    }
    const CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol);
    if (!key)
        return nullptr;
    row.book = ReadBookQuote(*key);
    // A future's spreads are measured against the underlying's price, so that price has to be set
    // above. A warrant's come from its best ask and its bids alone.
    row.spreads = row.IsFuture() ? PositionSpreads(row.PositionType(), row.underlyingPrice, row.book.AskPrices(),
                                                   row.book.BidPrices())
                                 : WarrantSpreads(row.book.asks[0].price, row.book.BidPrices());
    // The profit is worked out last, from the book just read.
    row.profit = row.ProfitNow();
    return key;
}

// Reads a row's quote and decides how much of the row follows it. With pick set, an unprocessed
// row is picked and fully refreshed, while a processed one has only its book redrawn. With pick
// false the row is read and refreshed in full, but never picked.
void CWarrViewR::UpdateRow(Record& record, bool pick, RowQuote moved, const UnderlyingPrices* underlyingNow)
{
    SellRow& row = record.Row();
    // Until its first quote a row reads its underlying's price with its book, whichever quote came.
    const bool underlyingMoved = moved != RowQuote::Own || !pick || !row.processed;
    // Without a key there is neither a pick nor a book to show, and the row goes straight to the
    // full refresh below.
    if (const CStockKey* key = ReadRowQuote(row, underlyingMoved, underlyingNow)) {
        if (pick && !row.processed) {
            // The quote's texts are stored before the pick, and only this once, so they show the
            // row as it was quoted when picked.
            row.quoted = ReadWarrantQuoteTexts(*key);
            PickRow(row);
        } else if (pick) {
            // A later quote moves the book alone: the pick, the tick and the typed cells stay as they were.
            record.BookMoved();
            return;
        }
    }
    record.Refresh(m_editMode.GetCheck());
}

// The list of underlyings and the button that selects stocks appear together, and only for a tab
// that works with several underlyings.
void CWarrViewR::ShowPaneControls()
{
    m_underlyingList.ShowWindow(m_argv.multiUnderlying);
    m_selectStocks.ShowWindow(m_argv.multiUnderlying);
}

namespace {
const ViewClass<CWarrViewR> kClass{"CWarrViewR"};
} // namespace
