// The sell pane of the warrant-by-stock screen: the account's holdings of one underlying's calls or puts (and of the
// underlying when asked), each priced into the live bids once, never for more than is held, and sold on a check.
// The second generation's pane, which only the host makes, is the same pane with its own messages and a condition cell.
#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/orders/OrderChecks.h"
#include "framework/report/QuotesDue.h"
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
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_stock/SellColumns.h"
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
    .columns = SellColumns(),
    .items = kSellItems,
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
                                 .columns = SecondSellColumns(),
                                 .items = kSecondSellItems,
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
    int GetCheckColumn() const override { return kSellCheckItem; }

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
        if (notify.item == kSellCheckItem) {
            row.ticked = record->IsTicked();
        } else if (notify.item == kSellPriceItem) {
            row.order.price = record->GetItem<CQvtRecItemEdit>(kSellPriceItem)->GetValue();
            record->Refresh(EditByHand());
        } else if (m_generation.hasThreshold && notify.item == kSellReferenceItem) {
            row.reference = record->GetItem<CQvtRecItemEdit>(kSellReferenceItem)->GetValue();
        } else if (notify.item == kSellLotsItem) {
            const int lots = record->GetItem<CQvtRecItemEdit>(kSellLotsItem)->GetWholeValue();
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
