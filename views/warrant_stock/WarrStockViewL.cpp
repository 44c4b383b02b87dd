// The buy pane of the warrant-by-stock screen: the warrants of one underlying that pass the host's filter (and the
// underlying itself when asked), with live books, an amount allocated over them within caps, and buy orders.
#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/host/WarrStockMessages.h"
#include "framework/lists/SummaryList.h"
#include "framework/orders/OrderChecks.h"
#include "framework/report/QuotesDue.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/report/EditItems.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeNotify.h"
#include "resources/warrant_stock/Forms.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_common/SummaryMoney.h"
#include "views/warrant_stock/StockOrders.h"
#include "views/warrant_stock/StockPane.h"
#include "views/warrant_stock/StockQueries.h"
#include "views/warrant_stock/StockRows.h"

#include <span>
#include <utility>

namespace {

using namespace warr_stock;

constexpr UINT kAllocateTimer = 26;
// Counted from the moment the rows are added. First quotes that arrive sooner can already allocate
// through m_allocationDue; the timer then takes the quotes anew and allocates again.
constexpr int kAllocateDelayMs = 2000;
constexpr const char* kLogSource = "CWarrStockViewL";

constexpr int kBuyPuts = 2;
// The host's query scope that lists and allocates the underlying stock too.
constexpr int kScopeWithStock = 8;
// Tab types 5 and 6 are 1 and 2 under the liquidity rule.
constexpr int kPlainBuyTypes = 4;

CString Decimals2(double value)
{
    return FormatDecimals(value, 2);
}

CellItem Figure(double value)
{
    return NumberItem(Decimals2(value));
}

// Until the first quote only level 1 has a figure, the one in the reply; levels 2 and 3 show 0.0.
// A stock row has an empty reply, so its level 1 gets an empty text.
CellItem SpreadCell(const StockBuyRow& row, int level)
{
    if (row.spreadsShown)
        return Figure(row.spread[static_cast<size_t>(level)]);
    return NumberItem(level == 0 ? row.reply.spreadRatio : CString("0.0"));
}

CellItem BidCell(const StockBuyRow& row)
{
    return ColouredCell(QuoteText(row.book.bids[0].price, QuoteFormat::Price), row);
}

CellItem AskCell(const StockBuyRow& row, int level)
{
    return ColouredCell(QuoteText(row.book.asks[static_cast<size_t>(level)].price, QuoteFormat::Price), row);
}

CellItem AskVolumeCell(const StockBuyRow& row, int level)
{
    return TextItem(QuoteText(row.book.asks[static_cast<size_t>(level)].volume));
}

// Three states: blank for a stock row, "-" for a warrant until UpdateUnderlying has stored a
// price, then that price in the colour of the underlying's change, not the warrant's.
CellItem UnderlyingPriceCell(const StockBuyRow& row)
{
    if (!row.warrant)
        return TextItem("");
    if (!row.underlyingPrice)
        return TextItem("-");
    CellItem cell = TextItem(Decimals2(*row.underlyingPrice));
    cell->SetTextColor(ChangeColor(row.underlyingChange));
    return cell;
}

// Named here, so that the table's item of each can be found.
CellItem CheckCell(const StockBuyRow& row)
{
    return CheckBoxCell(row);
}
CellItem PriceCell(const StockBuyRow& row)
{
    return PriceEditCell(row);
}
CellItem LotsCell(const StockBuyRow& row)
{
    return LotsEditCell(row);
}

// One entry a column; the allocation and the order side find theirs with ItemOf.
const RecordColumn<StockBuyRow> kColumns[] = {
    {.caption = IDS_COL_SELECT, .width = 36, .sortable = false, .fitToText = false, .cell = CheckCell},
    {.caption = IDS_COL_WARRANT_ORDER_PRICE, .cell = PriceCell},
    {.caption = IDS_COL_WARRANT_LOTS, .cell = LotsCell},
    {.caption = IDS_COL_AMOUNT_TEN_THOUSANDS, .cell = [](const StockBuyRow& row) { return Figure(row.amount); }},
    {.caption = IDS_COL_VALUE_TEN_THOUSANDS,
     .cell =
         [](const StockBuyRow& row) {
             // A stock has no leveraged value and shows 0.0. A warrant whose reply gave no
             // leverage is left blank, because a 0 there would read as a computed value.
             if (!row.warrant)
                 return NumberItem("0.0");
             return row.leverageGiven ? Figure(row.leveraged) : TextItem({});
         }},
    {.caption = IDS_COL_PRODUCT,
     .width = kWarrantNameWidth,
     .align = Align::Left,
     .cell = [](const StockBuyRow& row) { return TextItem(row.order.FormatSymbolString(true)); }},
    {.caption = IDS_COL_SPREAD_RATIO_1, .width = 64, .cell = [](const StockBuyRow& row) { return SpreadCell(row, 0); }},
    {.caption = IDS_COL_SPREAD_RATIO_2, .width = 64, .cell = [](const StockBuyRow& row) { return SpreadCell(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3, .width = 64, .cell = [](const StockBuyRow& row) { return SpreadCell(row, 2); }},
    {.caption = IDS_COL_EFFECTIVE_LEVERAGE,
     .cell = [](const StockBuyRow& row) { return WarrantTextCell(row, row.reply.leverage); }},
    {.caption = IDS_COL_MONEYNESS,
     .cell = [](const StockBuyRow& row) { return WarrantTextCell(row, QuotedOr(row.quoted.moneyness, "")); }},
    {.caption = IDS_COL_EXERCISE_RATIO,
     .cell =
         [](const StockBuyRow& row) {
             // The feed's ratio comes first and the reply's text stands in for it; the moneyness
             // above has only an empty text to fall back on.
             return WarrantTextCell(row, QuotedOr(row.quoted.exerciseRatio, row.reply.ratio));
         }},
    {.caption = IDS_COL_MATCHED,
     .width = 52,
     .cell = [](const StockBuyRow& row) { return ColouredCell(QuoteText(row.book.last, QuoteFormat::Price), row); }},
    {.caption = IDS_COL_TOTAL_VOLUME,
     .width = 52,
     .cell = [](const StockBuyRow& row) { return TextItem(QuoteText(row.book.totalVolume)); }},
    {.caption = IDS_COL_PRICE_CHANGE,
     .width = 52,
     .cell =
         [](const StockBuyRow& row) { return ColouredCell(QuoteText(row.book.change, QuoteFormat::Unsigned), row); }},
    {.caption = IDS_COL_BID_1, .width = 52, .cell = BidCell},
    {.caption = IDS_COL_BID_VOLUME_1,
     .width = 52,
     .cell = [](const StockBuyRow& row) { return TextItem(QuoteText(row.book.bids[0].volume)); }},
    {.caption = IDS_COL_ASK_1, .width = 52, .cell = [](const StockBuyRow& row) { return AskCell(row, 0); }},
    {.caption = IDS_COL_ASK_VOLUME_1,
     .width = 52,
     .cell = [](const StockBuyRow& row) { return AskVolumeCell(row, 0); }},
    {.caption = IDS_COL_ASK_2, .width = 52, .cell = [](const StockBuyRow& row) { return AskCell(row, 1); }},
    {.caption = IDS_COL_ASK_VOLUME_2,
     .width = 52,
     .cell = [](const StockBuyRow& row) { return AskVolumeCell(row, 1); }},
    {.caption = IDS_COL_ASK_3, .width = 52, .cell = [](const StockBuyRow& row) { return AskCell(row, 2); }},
    {.caption = IDS_COL_ASK_VOLUME_3,
     .width = 52,
     .cell = [](const StockBuyRow& row) { return AskVolumeCell(row, 2); }},
    {.caption = IDS_COL_CHANGE_PERCENT,
     .width = 52,
     .cell =
         [](const StockBuyRow& row) {
             return ColouredCell(QuoteText(row.book.changePercent, QuoteFormat::MovedPercent), row);
         }},
    {.caption = IDS_COL_WARRANT_KIND,
     .width = 52,
     .cell =
         [](const StockBuyRow& row) {
             // The reply does not say which kind a warrant is: the kind comes from the tab that
             // asked, where 1 is calls and anything else shows as puts.
             return TextItem(!row.warrant ? CString("-") : row.tabType == 1 ? CString("認購") : CString("認售"));
         }},
    {.caption = IDS_COL_UNDERLYING_NAME,
     .width = 76,
     .cell = [](const StockBuyRow& row) { return WarrantTextCell(row, row.underlyingLabel); }},
    {.caption = IDS_COL_UNDERLYING_PRICE, .width = 76, .cell = UnderlyingPriceCell},
    {.caption = IDS_COL_STRIKE,
     .width = 76,
     .cell = [](const StockBuyRow& row) { return WarrantTextCell(row, row.reply.strike); }},
    {.caption = IDS_COL_REMAINING_DAYS,
     .width = 76,
     .cell = [](const StockBuyRow& row) { return WarrantTextCell(row, row.reply.remainDays); }},
    {.caption = IDS_COL_IMPLIED_VOLATILITY,
     .width = 76,
     .cell = [](const StockBuyRow& row) { return WarrantTextCell(row, row.reply.impliedVolatility); }},
    {.caption = IDS_COL_SORT_KEY, .width = 76, .cell = [](const StockBuyRow& row) { return NumberItem(row.sortKey); }},
    {.caption = IDS_COL_SPREAD,
     .width = 76,
     .cell = [](const StockBuyRow& row) { return NumberItem(Format("%d", row.ticks)); }},
    {.caption = IDS_COL_BID_IMPLIED_VOL,
     .width = 76,
     .cell =
         [](const StockBuyRow& row) {
             return WarrantTextCell(row, QuotedOr(row.quoted.bidImpliedVolatility, row.reply.bidImpliedVolatility));
         }},
};

// The three items are found by the address of their cell function, so columns can be moved in the
// table without touching the code that reads the edits. Replacing one of these functions by a
// lambda would break the search.
constexpr int kCheckItem = ItemOf(kColumns, &CheckCell);
constexpr int kPriceItem = ItemOf(kColumns, &PriceCell);
constexpr int kLotsItem = ItemOf(kColumns, &LotsCell);

// Two pairs of label and sum, in the order in which UpdateSummary fills its single row.
constexpr ListColumn kSummaryColumns[] = {
    {.align = Align::Left, .width = 100},
    {.align = Align::Right, .width = 80},
    {.align = Align::Left, .width = 100},
    {.align = Align::Right, .width = 80},
};

// The agent's close message takes 1 as its first strip and any other number as the second, so this
// value has to agree with the strip that the tab types give the pane.
constexpr StockPaneStrip kStrip{.closeStrip = 1, .enlarged = WarrantLayout::BuyOnly, .logSource = kLogSource};

constexpr PaneItems kItems{.check = kCheckItem, .price = kPriceItem, .lots = kLotsItem};
using CWarrStockViewLRec = CWarrPaneRec<StockBuyRow>;

// A filter sets up the query, a reply replaces the rows, and quotes then keep them moving. The
// amount is allocated after the first quotes and once more when the timer fires; edits in the list
// go back into the rows through OnValueChanged. While EditByHand holds, the allocation stays out
// of the way and the rows are only repriced, so that typed lots survive. A row lives inside its
// record, so changing it takes a Refresh of that record to reach the cells.
class CWarrStockViewL : public CWarrStockPane
{
public:
    CWarrStockViewL()
        : CWarrStockPane(kWarrStockBuyForm, kStockPaneTraits, kColumns, kStrip),
          m_summary(this, IDC_SUMMARY, kSummaryColumns, 1)
    {
        OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
        // The setting is read at the click, not when the handler is installed, so it is that of
        // the filter taken last.
        OnCommand(IDC_SEND_BUY, [this] { SendTicked(m_filter.chAfterSend); });
    }

protected:
    void OnInitialUpdate() override
    {
        CWarrStockPane::OnInitialUpdate();
        // Shows the two sums as zero before there are any rows.
        UpdateSummary();
    }

    int GetCheckColumn() const override { return kCheckItem; }

    bool MakeRequest() override
    {
        // Nothing is asked before the container hands over a filter.
        if (!HasFilter() || !GetQvtViewFace() || !GetSelectedAccount())
            return false;
        GetLogMgr()->WriteLog(kLogSource, "MakeRequest", Underlying());
        // TakeFilter has already reduced the type: a filter of type 6 arrives here as 2 and asks
        // for puts just as type 2 does. The depth rule itself is not sent; it acts later, in the
        // allocation.
        return SendQuery("eWBuyQuery", BuyQueryParams(m_filter, Underlying(), m_type == kBuyPuts, m_withStock));
    }

    bool ParseReply(const CString& text) override
    {
        const std::optional<BuyReply> reply = ParseBuyReply(text);
        // Both tests stand before ClearRows, so a reply that is turned down here leaves the
        // present rows as they are.
        if (!reply || !IsReplySoundSoFar())
            return false;
        // A reply replaces the rows: a second filter, or the query after an order, never lists a warrant twice.
        ClearRows();
        AddRows(*reply);
        return true;
    }

    void AfterQueryResult() override { UpdateSummary(); }

    void ClearRecords() override
    {
        // Unlike ParseReply, which goes on to add rows, this leaves the list empty, so the sums
        // are brought back to zero here.
        ClearRows();
        UpdateSummary();
    }

    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override
    {
        // The issuer is read from the row behind each order. An order with no record of this pane
        // counts as issuer 0.
        return OrderedByIssuers(orders, m_filter, [](const COrder& order) {
            auto* row = RecordOfOrder<CWarrStockViewLRec>(order);
            return row ? row->Row().issuer : 0;
        });
    }

private:
    void TakeFilter(const WarrFilterInfo& filter) override
    {
        LogFilter("SetFilterInfo", filter, "B");
        m_filter = filter;
        // The underlying's quote is followed for as long as the tab shows its warrants.
        HoldUnderlying(filter.strUnderlying + ".TW");
        // Type 5 gives the depth rule with m_type 1, and type 6 the rule with 2; types 1 and 2
        // pass unchanged without the rule.
        m_depthRule = filter.nTabType > kPlainBuyTypes;
        m_type = m_depthRule ? filter.nTabType - kPlainBuyTypes : filter.nTabType;
        // Used twice: it asks the server for the underlying stock and turns on the stock pass of
        // the allocation.
        m_withStock = filter.nQueryScope == kScopeWithStock;
        SelectFilterAccount(filter.strAccount);
    }

    // Built anew from m_filter at each allocation, so a new filter's caps and levels take effect
    // without anything being kept in step.
    AllocSettings Settings() const
    {
        return {.spreadLow = m_filter.strSpreadLow,
                .spreadHigh = m_filter.strSpreadHigh,
                .warrantLevels = m_filter.nBuyLevels,
                .stockLevels = m_filter.nStockLevels,
                .totalCap = m_filter.nTotalCap,
                .orderCap = m_filter.nOrderCap,
                .stockOrderCap = m_filter.nStockOrderCap,
                .maxLots = m_filter.nMaxLots,
                .maxTicks = m_filter.nMaxTicks,
                .sort = ToSortMode(m_filter.nSortMode),
                .depthRule = m_depthRule,
                .stockPass = m_withStock,
                .issuerCaps = ParseIssuerCaps(m_filter.strBrokerCaps)};
    }

    void AddRows(const BuyReply& reply)
    {
        // One base order with the pane's account serves as the pattern for each row's own order.
        COrder base;
        FillOrderAccount(base);
        // Only the warrants are put in the sort mode's order. The stock rows are appended after
        // them and so start at the end of the list, whatever the mode.
        std::vector<StockBuyRow> rows = ListWarrantBuyRows(reply, m_type, base, ToSortMode(m_filter.nSortMode),
                                                           [this](const CString& symbol) { Subscribe(symbol); });
        for (const StockReplyRow& stock : reply.stocks) {
            // Subscribed before the row is made, since MakeStockBuyRow needs the symbol to be
            // known to the pool.
            Subscribe(stock.symbol);
            if (std::optional<StockBuyRow> row = MakeStockBuyRow(stock, base))
                rows.push_back(std::move(*row));
        }
        for (StockBuyRow& row : rows) {
            // The book shows at once; the first quote that comes fixes the figures that the allocation reads.
            if (CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
                // The key is brought up to date before its book is read. The row's firstQuoteDone
                // is not touched, so the next quote still counts as its first.
                key->UpdateQuote();
                row.book = ReadBookQuote(*key);
            }
            // The row moves into its record here and is reached only through record.Row() from now
            // on; the local list holds emptied rows afterwards.
            auto& record = static_cast<CWarrStockViewLRec&>(m_report.AddRecord(
                std::make_unique<CWarrStockViewLRec>(kColumns, kItems, std::move(row), EditByHand())));
            // The index points to the record that the report owns, so it must not outlive it;
            // ClearRows therefore empties the index first.
            m_bySymbol.Add(record.Row().order.symbol, record);
        }
        // Run once the records exist, because it writes the underlying's price into each of them;
        // without it the cells would show "-" until the underlying's next quote.
        UpdateUnderlying();
        m_report.Populate();
        SetTimer(kAllocateTimer, kAllocateDelayMs, [this] {
            // The timer is stopped before the work, which makes it fire once for each list of
            // rows.
            KillTimer(kAllocateTimer);
            RecomputeAllocation();
        });
    }

    void ClearRows()
    {
        // A recompute still waiting belongs to the old rows, and AddRows starts the timer again
        // for the new ones.
        KillTimer(kAllocateTimer);
        // The index and the clicked symbol are cleared while the records still exist, so neither
        // is left referring to a removed one.
        m_bySymbol.Clear();
        ClearClickedSymbol();
        m_report.RemoveAllRecords();
        m_report.DoSortReset();
        ReleaseSubscriptions();
    }

    std::vector<CWarrStockViewLRec*> Records() const { return GetRecordsOf<CWarrStockViewLRec>(); }

    void OnQuote(const CString& symbol) override
    {
        // There is no return after this branch: when the underlying stock is listed too, the same
        // quote also belongs to its own row below.
        if (EqualsNoCase(symbol, Underlying())) {
            UpdateUnderlying();
            m_report.RedrawControl();
        }
        const std::span<CWarrStockViewLRec* const> rows = m_bySymbol.Of(symbol);
        // The pool is asked only if some row has this symbol, so a quote for the underlying alone
        // ends at the test below.
        const CStockKey* key = !rows.empty() ? StockMgr()->GetPoolStockKey(symbol) : nullptr;
        if (!key)
            return;
        bool allocate = false;
        for (CWarrStockViewLRec* record : rows) {
            StockBuyRow& row = record->Row();
            const bool first = TakeRowQuote(row, *key, ToSortMode(m_filter.nSortMode), m_filter.nMaxTicks);
            // Only a row's first quote allocates; a sell tab of this pane's kind never does.
            if (first && m_type <= 2) {
                // TakeRowQuote leaves the flag to its caller. Set here, it keeps the next quote
                // from fixing the figures and asking for an allocation again.
                row.firstQuoteDone = true;
                allocate = true;
            }
            // A first quote changes the spreads, the ticks and the sort key as well, so the whole
            // record is refreshed; later ones change the book alone.
            if (first)
                record->Refresh(EditByHand());
            else
                record->BookMoved();
        }
        // The allocation runs over every row: the first quotes of a fresh list make it once.
        if (allocate)
            m_allocationDue.Ask();
        m_report.RedrawControl();
    }

    void UpdateUnderlying()
    {
        const CStockKey* key = StockMgr()->GetPoolStockKey(Underlying());
        if (!key)
            return;
        const BookQuote quote = ReadBookQuote(*key);
        // Without a last price the rows keep the underlying's price that they already show.
        if (!quote.last)
            return;
        for (CWarrStockViewLRec* record : Records()) {
            StockBuyRow& row = record->Row();
            // A stock row has no separate underlying to show; UnderlyingPriceCell leaves it blank.
            if (!row.warrant)
                continue;
            row.underlyingPrice = quote.last;
            row.underlyingChange = quote.change;
            record->Refresh(EditByHand());
        }
    }

    // After the rows came: every row's quote is taken again as its first, and the amount allocated over them.
    void RecomputeAllocation()
    {
        // By hand the allocation is skipped altogether, because ResetAllocation would set the
        // typed lots to 0.
        if (EditByHand()) {
            RepriceByHand();
            return;
        }
        // The figures fixed by the first quotes can be up to the timer's delay old. All rows are
        // retaken before the allocation, so that it compares them on quotes of the same moment.
        for (CWarrStockViewLRec* record : Records())
            RetakeFirstQuote(record->Row(), ToSortMode(m_filter.nSortMode), m_filter.nMaxTicks);
        Allocate();
        m_report.RedrawControl();
    }

    // Overwrites lots, amounts and ticks in each row, so both callers make sure first that the
    // user is not editing by hand.
    void Allocate()
    {
        const std::vector<CWarrStockViewLRec*> records = Records();
        std::vector<StockBuyRow*> rows;
        // Pointers into the records: the allocation writes straight into their rows, and only the
        // cells have to be refreshed afterwards. No record may be added or removed in between.
        for (CWarrStockViewLRec* record : records)
            rows.push_back(&record->Row());
        AllocateBuyRows(rows, Settings());
        for (CWarrStockViewLRec* record : records)
            record->Refresh(EditByHand());
        m_report.Populate();
        UpdateSummary();
    }

    // By hand, each row is priced at the ask of the filter's last level, for the lots that it has.
    void RepriceByHand() override
    {
        // The filter counts levels from 1 and the book from 0: level 3 reads asks[2]. A setting of
        // 0 or less reads the first ask, and one beyond the book reads its last.
        const size_t level = static_cast<size_t>(std::clamp(m_filter.nBuyLevels, 1, kBookLevels) - 1);
        for (CWarrStockViewLRec* record : Records()) {
            StockBuyRow& row = record->Row();
            // With no ask at that level the price and the amount become 0, while the lots stay as
            // typed.
            row.SetPrice(row.book.asks[level].price.value_or(0));
            record->Refresh(true);
        }
        m_report.Populate();
        UpdateSummary();
    }

    void OnValueChanged(const ReportNotify& notify)
    {
        // The cast gives null for a missing record as well as for one of another kind, and both
        // are passed over.
        auto* record = dynamic_cast<CWarrStockViewLRec*>(notify.record);
        if (!record)
            return;
        StockBuyRow& row = record->Row();
        if (notify.item == kCheckItem) {
            // The tick goes from the cell to the row and alters no other figure, so the record
            // needs no refresh.
            row.ticked = record->IsTicked();
        } else if (notify.item == kPriceItem) {
            // SetPrice recomputes the amounts from the lots already there; the refresh then brings
            // the amount and value cells into line with the edit.
            row.SetPrice(record->GetItem<CQvtRecItemEdit>(kPriceItem)->GetValue());
            record->Refresh(EditByHand());
        } else if (notify.item == kLotsItem) {
            // The volume and the amounts follow from the whole number of lots, at the price that
            // the row has now.
            row.SetLots(record->GetItem<CQvtRecItemEdit>(kLotsItem)->GetWholeValue());
            record->Refresh(EditByHand());
        }
        m_report.RedrawControl();
        // Run for a tick as well as for an edit, since either can change the sums of the ticked
        // rows.
        UpdateSummary();
    }

    // Only ticked rows count, warrants and stocks apart. Ticked warrants of 3.0 and 2.5 beside an
    // unticked stock of 10 give 5.5 and 0, in units of 10,000.
    void UpdateSummary()
    {
        double warrants = 0;
        double stocks = 0;
        for (CWarrStockViewLRec* record : Records()) {
            if (record->IsTicked())
                (record->Row().warrant ? warrants : stocks) += record->Row().amount;
        }
        m_summary.SetRows({{"權證預估成本", SummaryMoney(warrants), "股票預估成本", SummaryMoney(stocks)}});
    }

    // F4 buys the row last clicked at once, without the send's regrouping.
    CSummaryList m_summary;

    WarrFilterInfo m_filter; // the host's filter, copied: the host's record lives only while its message is handled
    int m_type = 1;          // 1 calls, 2 puts
    bool m_depthRule = false;
    bool m_withStock = false;
    CRowsBySymbol<CWarrStockViewLRec> m_bySymbol;
    CQuotesDue m_allocationDue{*this, [this] {
                                   if (!EditByHand())
                                       Allocate();
                               }};
};

// The first generation's type table opens the pane by this name, its kBuyPane, so the two have to
// change together.
const ViewClass<CWarrStockViewL> kClass{"CWarrStockViewL"};

} // namespace
