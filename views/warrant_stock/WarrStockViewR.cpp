// The sell pane of the warrant-by-stock screen: the account's holdings of one underlying's calls or puts (and of the
// underlying when asked), each priced into the live bids once, never for more than is held, and sold on a check.
// The second generation's pane, which only the host makes, is the same pane with its own messages and a condition cell.
#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/orders/OrderChecks.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/report/EditItems.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeNotify.h"
#include "resources/common/Strings.h"
#include "resources/warrant_stock/Forms.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/OrderSplit.h"
#include "views/warrant_common/QuotesDue.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_stock/SellRows.h"
#include "views/warrant_stock/StockPane.h"
#include "views/warrant_stock/StockQueries.h"
#include "views/warrant_stock/StockRows.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

using namespace warr_stock;

constexpr UINT kPricingTimer = 27;
constexpr int kPricingDelayMs = 2000;

constexpr int kScopeWithStock = 8;
constexpr int kPlainTypes = 4;
constexpr int kSellPuts = 4;

CString Decimals2(double value)
{
    return FormatDecimals(value, 2);
}

CellItem BidCell(const StockSellRow& row, int level)
{
    return ColouredCell(QuoteText(row.book.bids[static_cast<size_t>(level)].price, QuoteFormat::Price), row);
}

CellItem BidVolumeCell(const StockSellRow& row, int level)
{
    return TextItem(QuoteText(row.book.bids[static_cast<size_t>(level)].volume));
}

// Empty until the first pricing: a list of holdings gives no spread.
CellItem SpreadCell(const StockSellRow& row, int level)
{
    return NumberItem(row.priced ? Decimals2(row.spread[static_cast<size_t>(level)]) : CString());
}

CellItem ReturnCell(const StockSellRow& row)
{
    // A row that found no bid to sell into has no price to compare.
    const std::optional<double> percent = row.priced && row.order.price > 0 ? row.ProfitPercent() : std::nullopt;
    return TextItem(percent ? Format("%.2f%%", *percent) : CString("-"));
}

CellItem UnderlyingPriceCell(const StockSellRow& row)
{
    if (!row.underlyingPrice)
        return TextItem("-");
    CellItem cell = TextItem(Decimals2(*row.underlyingPrice));
    cell->SetTextColor(ChangeColor(row.underlyingChange));
    return cell;
}

// Named here, so that the table's item of each can be found.
CellItem CheckCell(const StockSellRow& row)
{
    return CheckBoxCell(row);
}
CellItem PriceCell(const StockSellRow& row)
{
    return PriceEditCell(row);
}
CellItem LotsCell(const StockSellRow& row)
{
    return LotsEditCell(row);
}
CellItem ReferenceCell(const StockSellRow& row)
{
    auto cell = std::make_unique<CQvtRecItemEdit>(row.reference);
    cell->SetDP(0);
    return cell;
}

const RecordColumn<StockSellRow> kColumns[] = {
    {.caption = IDS_COL_SELECT, .width = 36, .sortable = false, .fitToText = false, .cell = CheckCell},
    {.caption = IDS_COL_SELL_ORDER_PRICE, .width = 64, .cell = PriceCell},
    {.caption = IDS_COL_HOLDING_LOTS, .cell = [](const StockSellRow& row) { return TextItem(row.reply.heldLots); }},
    {.caption = IDS_COL_WARRANT_LOTS, .cell = LotsCell},
    {.caption = IDS_COL_PRODUCT,
     .width = kWarrantNameWidth,
     .align = Align::Left,
     .cell = [](const StockSellRow& row) { return TextItem(row.order.FormatSymbolString(true)); }},
    {.caption = IDS_COL_LOTS_LEFT,
     .cell = [](const StockSellRow& row) { return TextItem(Format("%d", row.holding - row.lots)); }},
    {.caption = IDS_COL_WARRANT_COST, .cell = [](const StockSellRow& row) { return TextItem(row.reply.costPrice); }},
    {.caption = IDS_COL_PROFIT_AND_LOSS,
     .width = 64,
     .cell =
         [](const StockSellRow& row) { return TextItem(row.profit ? FormatDecimals(*row.profit, 0) : CString("-")); }},
    {.caption = IDS_COL_PROFIT_RATE, .width = kWarrantPercentWidth, .cell = ReturnCell},
    {.caption = IDS_COL_MATCHED,
     .width = 52,
     .cell = [](const StockSellRow& row) { return ColouredCell(QuoteText(row.book.last, QuoteFormat::Price), row); }},
    {.caption = IDS_COL_THRESHOLD_REFERENCE, .width = 60, .cell = ReferenceCell},
    {.caption = IDS_COL_SPREAD_RATIO_1,
     .width = 64,
     .cell = [](const StockSellRow& row) { return SpreadCell(row, 0); }},
    {.caption = IDS_COL_SPREAD_RATIO_2,
     .width = 64,
     .cell = [](const StockSellRow& row) { return SpreadCell(row, 1); }},
    {.caption = IDS_COL_SPREAD_RATIO_3,
     .width = 64,
     .cell = [](const StockSellRow& row) { return SpreadCell(row, 2); }},
    {.caption = IDS_COL_TOTAL_VOLUME,
     .width = 52,
     .cell = [](const StockSellRow& row) { return TextItem(QuoteText(row.book.totalVolume)); }},
    {.caption = IDS_COL_PRICE_CHANGE,
     .width = 52,
     .cell =
         [](const StockSellRow& row) { return ColouredCell(QuoteText(row.book.change, QuoteFormat::Unsigned), row); }},
    {.caption = IDS_COL_ASK_1,
     .width = 52,
     .cell =
         [](const StockSellRow& row) {
             return ColouredCell(QuoteText(row.book.asks[0].price, QuoteFormat::Price), row);
         }},
    {.caption = IDS_COL_ASK_VOLUME_1,
     .width = 52,
     .cell = [](const StockSellRow& row) { return TextItem(QuoteText(row.book.asks[0].volume)); }},
    {.caption = IDS_COL_BID_1, .width = 52, .cell = [](const StockSellRow& row) { return BidCell(row, 0); }},
    {.caption = IDS_COL_BID_2, .width = 52, .cell = [](const StockSellRow& row) { return BidCell(row, 1); }},
    {.caption = IDS_COL_BID_3, .width = 52, .cell = [](const StockSellRow& row) { return BidCell(row, 2); }},
    {.caption = IDS_COL_BID_VOLUME_1,
     .width = 52,
     .cell = [](const StockSellRow& row) { return BidVolumeCell(row, 0); }},
    {.caption = IDS_COL_BID_VOLUME_2,
     .width = 52,
     .cell = [](const StockSellRow& row) { return BidVolumeCell(row, 1); }},
    {.caption = IDS_COL_BID_VOLUME_3,
     .width = 52,
     .cell = [](const StockSellRow& row) { return BidVolumeCell(row, 2); }},
    {.caption = IDS_COL_CHANGE_PERCENT,
     .width = 52,
     .cell =
         [](const StockSellRow& row) {
             return ColouredCell(QuoteText(row.book.changePercent, QuoteFormat::MovedPercent), row);
         }},
    {.caption = IDS_COL_WARRANT_KIND,
     .width = 52,
     .cell =
         [](const StockSellRow& row) {
             return TextItem(!row.warrant ? CString() : row.tabType == kSellPuts ? CString("認售") : CString("認購"));
         }},
    {.caption = IDS_COL_UNDERLYING,
     .width = 76,
     .cell = [](const StockSellRow& row) { return WarrantTextCell(row, row.underlyingLabel); }},
    {.caption = IDS_COL_UNDERLYING_PRICE, .width = 76, .cell = UnderlyingPriceCell},
    {.caption = IDS_COL_STRIKE,
     .width = 76,
     .cell =
         [](const StockSellRow& row) {
             return WarrantTextCell(row, QuotedOr(row.quoted.strike, row.reply.strike, StrikeTextOf));
         }},
    {.caption = IDS_COL_REMAINING_DAYS,
     .width = 76,
     .cell =
         [](const StockSellRow& row) {
             return WarrantTextCell(row, QuotedOr(row.quoted.remainDays, row.reply.remainDays));
         }},
    {.caption = IDS_COL_EFFECTIVE_LEVERAGE,
     .cell =
         [](const StockSellRow& row) {
             return WarrantTextCell(row, QuotedOr(row.quoted.leverage, row.reply.leverage));
         }},
    {.caption = IDS_COL_IMPLIED_VOLATILITY,
     .width = 76,
     .cell =
         [](const StockSellRow& row) {
             return WarrantTextCell(row,
                                    QuotedOr(row.quoted.impliedVolatility, row.reply.impliedVolatility, TwoDecimalsOf));
         }},
    {.caption = IDS_COL_SORT_KEY, .width = 76, .cell = [](const StockSellRow& row) { return NumberItem(row.sortKey); }},
    {.caption = IDS_COL_SPREAD,
     .width = 76,
     .cell = [](const StockSellRow& row) { return NumberItem(Format("%d", row.ticks)); }},
    {.caption = IDS_COL_BID_IMPLIED_VOL,
     .width = 76,
     .cell = [](const StockSellRow& row) { return TextItem(row.quoted.bidImpliedVolatility.value_or(CString())); }},
};

// The second generation's row has no threshold reference and shows whether its order is immediate-or-cancel; its
// other cells are the first's.
constexpr auto kColumns1 = [] {
    std::array<RecordColumn<StockSellRow>, std::size(kColumns)> columns{};
    std::ranges::remove_copy_if(kColumns, columns.begin(),
                                [](const RecordColumn<StockSellRow>& column) { return column.cell == &ReferenceCell; });
    columns.back() = {
        .caption = IDS_COL_ESTIMATE_CONDITION, .width = 52, .sortable = false, .cell = [](const StockSellRow& row) {
            return TextItem(row.order.condition == OrderCondition::StockIoc ? LoadStringById(IDS_CONDITION_IOC)
                                                                            : CString());
        }};
    return columns;
}();

constexpr int kCheckItem = ItemOf(kColumns, &CheckCell);
constexpr int kPriceItem = ItemOf(kColumns, &PriceCell);
constexpr int kLotsItem = ItemOf(kColumns, &LotsCell);

constexpr int kReferenceItem = ItemOf(kColumns, &ReferenceCell);

constexpr PaneItems kItems{.check = kCheckItem, .price = kPriceItem, .lots = kLotsItem, .other = kReferenceItem};
constexpr PaneItems kItems1{.check = kCheckItem, .price = kPriceItem, .lots = kLotsItem};
using CWarrStockViewRRec = CWarrPaneRec<StockSellRow>;

// What sets the two generations' sell panes apart.
struct SellGeneration
{
    const Form& form;
    StockPaneStrip strip;
    std::span<const RecordColumn<StockSellRow>> columns;
    const PaneItems& items;
    // Only the first generation holds rows by the sell threshold.
    bool hasThreshold;
    // The second generation orders sort mode 3 by spread, as any other mode but the last price.
    bool sortsByUnderlying;
    // The second generation's filter chooses immediate-or-cancel orders.
    bool takesIocMode;
};

const SellGeneration kFirstSell{
    .form = kWarrStockSellForm,
    .strip = {.closeStrip = 2, .enlarged = WarrantLayout::SellOnly, .logSource = "CWarrStockViewR"},
    .columns = kColumns,
    .items = kItems,
    .hasThreshold = true,
    .sortsByUnderlying = true,
    .takesIocMode = false};

// Only the host makes it, by its class name, and hands it one filter with 0x65A.
const SellGeneration kSecondSell{.form = kWarrStockSecondSellForm,
                                 .strip = {.closeStrip = 2,
                                           .enlarged = WarrantLayout::SellOnly,
                                           .logSource = "CWarrStockViewR1",
                                           .closeMessage = WM_WARR_STOCK1_CLOSE_TAB.id,
                                           .layoutMessage = WM_WARR_STOCK1_LAYOUT.id,
                                           .filterFromContainer = false,
                                           .addsToGroups = false},
                                 .columns = kColumns1,
                                 .items = kItems1,
                                 .hasThreshold = false,
                                 .sortsByUnderlying = false,
                                 .takesIocMode = true};

constexpr int kIocMode = 1;

class CWarrStockViewR : public CWarrStockPane
{
public:
    explicit CWarrStockViewR(const SellGeneration& generation)
        : CWarrStockPane(generation.form, kStockPaneTraits, generation.columns, generation.strip),
          m_generation(generation), m_logSource(generation.strip.logSource), m_threshold(this, IDC_SELL_THRESHOLD)
    {
        if (generation.takesIocMode) {
            OnMessage(WM_WARR_STOCK1_SELL_FILTER, [this](int, const WarrFilterInfo2& filter) {
                m_condition = filter.nIocMode == kIocMode ? OrderCondition::StockIoc : OrderCondition::Rod;
                ApplyFilter(filter);
                return LRESULT{1};
            });
        }
        OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
        OnCommand(IDC_SEND_SELL, [this] { SendChecked(); });
    }

protected:
    int GetCheckColumn() const override { return kCheckItem; }

    bool MakeRequest() override
    {
        // Nothing is asked before the container hands over a filter.
        if (!HasFilter() || !GetQvtViewFace() || !GetSelectedAccount())
            return false;
        return SendQuery("eWSellQuery", SellQueryParams(Underlying(), m_type == kSellPuts, m_withStock));
    }

    bool ParseReply(const CString& text) override
    {
        const std::optional<SellReply> reply = ParseSellReply(text);
        if (!reply || !IsReplySoundSoFar())
            return false;
        ClearRows();
        AddRows(OfAskedAccount(*reply));
        return true;
    }

    void ClearRecords() override { ClearRows(); }

    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override
    {
        if (command != RowCommand::Send)
            return OrderOutcome::Refused;
        if (const std::optional<OrderOutcome> fault = FindFault(orders))
            return *fault;
        std::vector<COrder> rest;
        for (COrder& order : orders) {
            // A large order keeps its place with its first piece; the other pieces go after every row.
            std::vector<COrder> pieces = SplitOrder(order);
            order = pieces.front();
            std::move(pieces.begin() + 1, pieces.end(), std::back_inserter(rest));
        }
        std::ranges::move(rest, std::back_inserter(orders));
        return OrderOutcome::Checked;
    }

    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override
    {
        return {orders, OrderOutcome::Prepared};
    }

private:
    void TakeFilter(const WarrFilterInfo& filter) override
    {
        LogFilter("SetFilterInfo", filter, "S");
        m_filter = filter;
        // Ordering and sort key both follow the spread then.
        if (!m_generation.sortsByUnderlying && m_filter.nSortMode == static_cast<int>(SortMode::Underlying))
            m_filter.nSortMode = static_cast<int>(SortMode::Spread);
        m_depthRule = filter.nTabType > kPlainTypes;
        m_type = m_depthRule ? filter.nTabType - kPlainTypes : filter.nTabType;
        m_withStock = filter.nQueryScope == kScopeWithStock;
        HoldUnderlying(filter.strUnderlying.empty() ? CString() : filter.strUnderlying + ".TW");
        EndEditByHand();
        SelectFilterAccount(filter.strAccount);
    }

    void AddRows(const SellReply& reply)
    {
        COrder base;
        FillOrderAccount(base);
        const HeldListing listing{.tabType = m_type,
                                  .underlying = Underlying(),
                                  .sortMode = m_filter.nSortMode,
                                  .withStocks = true,
                                  .condition = m_condition};
        std::vector<StockSellRow> rows = ListHeldRows(
            reply, listing, base, [this](const CString& symbol) { Subscribe(symbol); },
            [this](const CString& detail) { GetLogMgr()->WriteLog(m_logSource, "AddRecords SKIP", detail); });
        for (StockSellRow& row : rows) {
            auto& record = static_cast<CWarrStockViewRRec&>(m_report.AddRecord(std::make_unique<CWarrStockViewRRec>(
                m_generation.columns, m_generation.items, std::move(row), EditByHand())));
            m_bySymbol.Add(record.Row().order.symbol, record);
        }
        UpdateUnderlying();
        m_report.Populate();
        SetTimer(kPricingTimer, kPricingDelayMs, [this] {
            KillTimer(kPricingTimer);
            PriceAll();
        });
    }

    void ClearRows()
    {
        KillTimer(kPricingTimer);
        m_checksDue = false;
        m_bySymbol.Clear();
        ClearClickedSymbol();
        m_report.RemoveAllRecords();
        m_report.DoSortReset();
        ReleaseSubscriptions();
    }

    std::vector<CWarrStockViewRRec*> Records() const { return GetRecordsOf<CWarrStockViewRRec>(); }

    void UpdateUnderlying()
    {
        for (CWarrStockViewRRec* record : Records()) {
            StockSellRow& row = record->Row();
            const CStockKey* key = StockMgr()->GetPoolStockKey(row.baseId);
            if (!key)
                continue;
            const BookQuote quote = ReadBookQuote(*key);
            if (!quote.last)
                continue;
            row.underlyingPrice = quote.last;
            row.underlyingChange = quote.change;
            record->Refresh(EditByHand());
        }
    }

    void OnQuote(const CString& symbol) override
    {
        std::span<CWarrStockViewRRec* const> rows = m_bySymbol.Of(symbol);
        CStockKey* key = !rows.empty() ? StockMgr()->GetPoolStockKey(symbol) : nullptr;
        if (!key)
            rows = {}; // a symbol that the feed does not know moves no row
        bool priced = false;
        for (CWarrStockViewRRec* record : rows) {
            if (TakeSellQuote(record->Row(), *key, m_filter.nSortMode)) {
                PriceHeldRow(record->Row(), m_filter, m_depthRule, key);
                priced = true;
                record->Refresh(EditByHand());
            } else {
                // A later quote moves the book and the profit, which the following cells show.
                record->BookMoved();
            }
        }
        // The checks and the underlying's price run over every row: a burst of first pricings, or of the
        // underlying's quotes, makes them once.
        m_checksDue |= priced;
        if (EqualsNoCase(symbol, Underlying()) || priced)
            m_rowsDue.Ask();
        m_report.RedrawControl();
    }

    void UpdateEveryRow()
    {
        if (std::exchange(m_checksDue, false))
            RefreshChecks();
        UpdateUnderlying();
        m_report.RedrawControl();
    }

    // The first pricing of a fresh list: every row's quote is taken as its first.
    void PriceAll()
    {
        for (CWarrStockViewRRec* record : Records())
            RepriceHeldRow(record->Row(), m_filter, m_filter.nSortMode, m_depthRule);
        RefreshChecks();
        m_report.Populate();
    }

    // A row is ticked when it may be and has a price and a volume.
    void RefreshChecks()
    {
        for (CWarrStockViewRRec* record : Records()) {
            StockSellRow& row = record->Row();
            row.ticked = row.eligible && row.checkable && row.order.price > 0 && row.order.volume > 0;
            record->Refresh(EditByHand());
        }
    }

    // By hand, each row is priced again from the bids as they stand, keeping its lots and its tick; a row that the
    // sell threshold holds keeps its price too.
    void RepriceByHand() override
    {
        const CString threshold = m_generation.hasThreshold ? m_threshold.GetWindowText() : CString();
        for (CWarrStockViewRRec* record : Records()) {
            StockSellRow& row = record->Row();
            row.eligible =
                !HeldBySellThreshold(row.reference, row.quoted.bidImpliedVolatility.value_or(CString()), threshold);
            if (!row.eligible)
                continue;
            PriceHeldRowByHand(row, m_filter);
            record->Refresh(true);
        }
        m_report.Populate();
    }

    void OnValueChanged(const ReportNotify& notify)
    {
        auto* record = dynamic_cast<CWarrStockViewRRec*>(notify.record);
        if (!record)
            return;
        StockSellRow& row = record->Row();
        if (notify.item == kCheckItem) {
            row.ticked = record->IsTicked();
        } else if (notify.item == kPriceItem) {
            row.order.price = record->GetItem<CQvtRecItemEdit>(kPriceItem)->GetValue();
            record->Refresh(EditByHand());
        } else if (m_generation.hasThreshold && notify.item == kReferenceItem) {
            row.reference = record->GetItem<CQvtRecItemEdit>(kReferenceItem)->GetValue();
        } else if (notify.item == kLotsItem) {
            const int lots = record->GetItem<CQvtRecItemEdit>(kLotsItem)->GetWholeValue();
            const bool taken = row.SetLots(lots);
            record->Refresh(EditByHand());
            if (!taken)
                TellOverHolding();
        }
        m_report.RedrawControl();
    }

    // On the liquidity tabs a sale at a loss of 10 % or more, as the rows show it, waits for the user's yes.
    bool LossConfirmed()
    {
        if (!m_depthRule)
            return true;
        return ConfirmTickedLosses<CWarrStockViewRRec>([](const StockSellRow& row) { return &row; });
    }

    void SendChecked()
    {
        if (LossConfirmed())
            SendTicked(m_filter.chAfterSend);
    }

    // F4 sells the row last clicked at once, without the loss confirmation.
    const SellGeneration& m_generation;
    const char* m_logSource;
    OrderCondition m_condition = OrderCondition::Rod;
    WarrFilterInfo m_filter; // a copy: the host's record lives only while its message is handled
    CEdit m_threshold;
    int m_type = 3; // 3 calls, 4 puts
    bool m_depthRule = false;
    bool m_withStock = false;
    CRowsBySymbol<CWarrStockViewRRec> m_bySymbol;
    bool m_checksDue = false;
    CQuotesDue m_rowsDue{*this, [this] { UpdateEveryRow(); }};
};

const ViewClass<CWarrStockViewR> kClass{"CWarrStockViewR", {}, {}, std::cref(kFirstSell)};
const ViewClass<CWarrStockViewR> kSecondClass{"CWarrStockViewR1", {}, {}, std::cref(kSecondSell)};

} // namespace
