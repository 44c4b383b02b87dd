// The second generation's warrant-by-stock pane: in one grid, the warrants of one underlying to buy, the account's
// held warrants to sell, or both at once (sell the held ones of one kind and buy the other kind), with the buy
// amount allocated over the buy rows, the sell rows priced into the bids, and the estimated amounts of each side.
#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/host/WarrStockMessages.h"
#include "framework/lists/SummaryList.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/report/EditItems.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/ui/Palette.h"
#include "resources/common/Strings.h"
#include "resources/warrant_stock/Forms.h"
#include "views/warrant_common/Columns.h"
#include "views/warrant_common/LossRules.h"
#include "views/warrant_common/QuotesDue.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_common/SummaryMoney.h"
#include "views/warrant_stock/CombinedColumns.h"
#include "views/warrant_stock/CombinedRows.h"
#include "views/warrant_stock/StockOrders.h"
#include "views/warrant_stock/StockPane.h"
#include "views/warrant_stock/StockQueries.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

namespace {

using namespace warr_stock;

constexpr UINT kAllocateTimer = 26;
constexpr UINT kSellPricingTimer = 27;
constexpr UINT kSecondQueryTimer = 28;
constexpr int kAllocateDelayMs = 2000;
constexpr int kSellPricingDelayMs = 2000;
constexpr int kSecondQueryDelayMs = 1000;

constexpr const char* kLogSource = "CWarrStockViewL1";
// The sell rows' skips are logged under the second generation's sell pane's name.
constexpr const char* kSellLogSource = "CWarrStockViewR1";

constexpr int kBuyPuts = 2;
constexpr int kSellCalls = 3;

// What the container's 0x65A asks of the pane: the tab's side, or both, or a fresh sell query alone.
enum class FilterMode
{
    Buy = 0,
    Sell = 1,
    Switch = 2,
    SellQueryOnly = 3,
};

// What the pane shows. A switch tab first asks for its buy rows and, a second after their reply, for its sell rows.
enum class PaneSide
{
    Buy,
    Sell,
    Switch,
};

enum class Query
{
    Buy,
    Sell,
};

constexpr ListColumn kEstimateColumns[] = {
    {.align = Align::Left, .width = 100},
    {.align = Align::Right, .width = 80},
    {.align = Align::Left, .width = 100},
    {.align = Align::Right, .width = 80},
};

constexpr StockPaneStrip kStrip{.closeStrip = 1,
                                .enlarged = WarrantLayout::BuyOnly,
                                .logSource = kLogSource,
                                .closeMessage = WM_WARR_STOCK1_CLOSE_TAB.id,
                                .layoutMessage = WM_WARR_STOCK1_LAYOUT.id,
                                .filterFromContainer = false,
                                .showsEnlarge = false};

const PaneItems kItems{.check = kCombinedCheckItem, .price = kCombinedPriceItem, .lots = kCombinedLotsItem};
using CWarrStockViewL1Rec = CWarrPaneRec<CombinedRow>;

// The second generation sorts by the last price or by the spread; its sort mode 3 is the spread's.
SortMode CombinedSort(int mode)
{
    return ToSortMode(mode) == SortMode::LastPrice ? SortMode::LastPrice : SortMode::Spread;
}

class CWarrStockViewL1 : public CWarrStockPane
{
public:
    CWarrStockViewL1()
        : CWarrStockPane(kWarrStockCombinedForm, kStockPaneTraits, CombinedColumns(), kStrip),
          m_estimate(this, IDC_SUMMARY, kEstimateColumns, 1)
    {
        OnMessage(WM_WARR_STOCK1_FILTER, [this](int mode, const WarrFilterList& filters) {
            OnSetFilter(mode, filters);
            return LRESULT{1};
        });
        OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
        OnCommand(IDC_SEND_ROWS, [this] { SendChecked(); });
    }

protected:
    void OnInitialUpdate() override
    {
        CWarrStockPane::OnInitialUpdate();
        ShowEstimates();
    }

    int GetCheckColumn() const override { return kCombinedCheckItem; }

    bool MakeRequest() override
    {
        // Nothing is asked before the container hands over a filter.
        if (!HasFilter() || !GetQvtViewFace() || !GetSelectedAccount())
            return false;
        const bool sent = m_next == Query::Buy ? SendBuyQuery() : SendSellQuery();
        if (sent)
            m_sent = m_next;
        return sent;
    }

    // Each reply is read as the answer to the query that was sent: a buy reply holds stock rows with the fields of
    // holdings too. Any earlier query was forgotten when this one went out.
    bool ParseReply(const CString& text) override
    {
        if (m_sent == Query::Buy) {
            if (m_side == PaneSide::Switch) {
                // The sell rows are asked for a second later, and both come in together; a buy reply that cannot
                // be read is told at once, and nothing more is asked.
                if (!ParseBuyReply(text) || !IsReplySoundSoFar())
                    return false;
                m_firstReply = text;
                if (m_switchSell)
                    SetTimer(kSecondQueryTimer, kSecondQueryDelayMs, [this] { AskSwitchSellRows(); });
                return true;
            }
            return LoadRows(text, std::nullopt);
        }
        if (m_side == PaneSide::Switch && m_firstReply)
            return LoadRows(*m_firstReply, text);
        return LoadRows(std::nullopt, text);
    }

    void AfterQueryResult() override { ShowEstimates(); }

    void ClearRecords() override
    {
        ClearRows();
        ShowEstimates();
    }

    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override
    {
        const PaneSettings& settings = m_side == PaneSide::Sell ? m_sell : m_buy;
        const std::optional<std::vector<COrder>> ordered = OrderByIssuers(
            orders, settings.filter.strOrderMode, settings.filter.strParam1,
            [](const COrder& order) {
                auto* const* record = std::get_if<CStockTradeRec*>(&order.origin);
                auto* row = record ? dynamic_cast<CWarrStockViewL1Rec*>(*record) : nullptr;
                return row && row->Row().Buy() ? row->Row().Buy()->issuer : 0;
            },
            kSecondGenerationIssuerMode);
        if (!ordered)
            return {orders, OrderOutcome::NotPrepared};
        return {*ordered, OrderOutcome::Prepared};
    }

private:
    // 0x65A: a new filter forgets what the last one asked for and what came of it.
    void OnSetFilter(int mode, const WarrFilterList& filters)
    {
        if (filters.empty())
            return;
        switch (static_cast<FilterMode>(mode)) {
        case FilterMode::Buy:
            Restart(PaneSide::Buy);
            TakeBuyFilter(filters[0]);
            break;
        case FilterMode::Sell:
            Restart(PaneSide::Sell);
            TakeSellFilter(filters[0]);
            break;
        case FilterMode::Switch:
            Restart(PaneSide::Switch);
            // A copy: the host's list lives only while its message is handled, and every re-query needs it.
            if (filters.size() > 1)
                m_switchSell = filters[1];
            TakeBuyFilter(filters[0]);
            break;
        case FilterMode::SellQueryOnly:
            TakeSellFilter(filters[0]);
            m_next = Query::Sell;
            Requery();
            return;
        default:
            return;
        }
        m_next = m_side == PaneSide::Sell ? Query::Sell : Query::Buy;
        Requery();
    }

    void Restart(PaneSide side)
    {
        StopQuery();
        KillTimer(kSecondQueryTimer);
        ClearRecords();
        m_firstReply.reset();
        m_switchSell.reset();
        m_side = side;
    }

    std::vector<CString> GroupSymbols() const override
    {
        std::vector<CString> symbols;
        for (CWarrStockViewL1Rec* record : Records()) {
            if (record->Row().Buy() && record->IsTicked())
                symbols.push_back(record->Row().Order().symbol);
        }
        return symbols;
    }

    // A first generation's filter, which this pane's container never posts, is a filter to buy by.
    void TakeFilter(const WarrFilterInfo& filter) override
    {
        WarrFilterInfo2 buy;
        static_cast<WarrFilterInfo&>(buy) = filter;
        Restart(PaneSide::Buy);
        TakeBuyFilter(buy);
        m_next = Query::Buy;
    }

    void TakeBuyFilter(const WarrFilterInfo2& filter)
    {
        GetLogMgr()->WriteLog(
            kLogSource, "SetFilterInfo",
            Format("%s[%s][%s][B][%d]", Caption(), filter.strAccount, filter.strUnderlying, filter.nTabType));
        m_buy = BuySettings(filter);
        HoldUnderlying(m_buy.underlying);
        SelectFilterAccount(filter.strAccount);
    }

    void TakeSellFilter(const WarrFilterInfo2& filter)
    {
        GetLogMgr()->WriteLog(
            kLogSource, "SetSellFilterInfo",
            Format("%s[%s][%s][S][%d]", Caption(), filter.strAccount, filter.strUnderlying, filter.nTabType));
        m_sell = SellSettings(filter);
        // Only buy rows go into a symbol group.
        ShowAddToGroup(m_side != PaneSide::Sell);
        if (m_side == PaneSide::Sell)
            HoldUnderlying(m_sell.underlying);
        EndEditByHand();
        SelectFilterAccount(filter.strAccount);
    }

    // Timer 28: the switch tab's second query, under its sell filter.
    void AskSwitchSellRows()
    {
        KillTimer(kSecondQueryTimer);
        if (!m_switchSell)
            return;
        TakeSellFilter(*m_switchSell);
        m_next = Query::Sell;
        StopQuery();
        DoQuery();
    }

    // Every query of the tab again, on rows cleared first: a late answer for the account before is not listed.
    void QueryAgain()
    {
        StopQuery();
        KillTimer(kSecondQueryTimer);
        ClearRecords();
        m_firstReply.reset();
        m_next = m_side == PaneSide::Sell ? Query::Sell : Query::Buy;
        DoQuery();
    }

    // Another account's holdings are asked for anew, never relabelled; a buy tab's rows take the new account.
    void OnAccountChanged() override
    {
        if (TakingFilter())
            return;
        if (m_side != PaneSide::Buy) {
            QueryAgain();
            return;
        }
        for (CWarrStockViewL1Rec* record : Records())
            FillOrderAccount(record->Row().Order());
    }
    void OnAccountSetByHost() override { OnAccountChanged(); }

    bool SendBuyQuery()
    {
        GetLogMgr()->WriteLog(kLogSource, "MakeRequest", m_buy.underlying);
        return SendQuery("eWBuyQuery",
                         BuyQueryParams(m_buy.filter, m_buy.underlying, m_buy.type == kBuyPuts, m_buy.withStock));
    }

    bool SendSellQuery()
    {
        GetLogMgr()->WriteLog(kLogSource, "MakeSellRequest", m_sell.underlying);
        return SendQuery("eWSellQuery",
                         SellQueryParams(m_sell.underlying, m_sell.type != kSellCalls, m_sell.withStock));
    }

    // The buy rows of one reply and the sell rows of the other replace the grid's rows. Both are read whole first:
    // when either cannot be read, nothing of them is listed, and false.
    bool LoadRows(const std::optional<CString>& buyReply, const std::optional<CString>& sellReply)
    {
        const std::optional<BuyReply> buys = buyReply ? ParseBuyReply(*buyReply) : std::nullopt;
        const std::optional<SellReply> sells = sellReply ? ParseSellReply(*sellReply) : std::nullopt;
        if ((buyReply && !buys) || (sellReply && !sells) || !IsReplySoundSoFar())
            return false;
        ClearRows();
        COrder base;
        FillOrderAccount(base);
        if (buys)
            AddBuyRows(*buys, base);
        if (sells)
            AddSellRows(OfAskedAccount(*sells), base);
        UpdateUnderlyingPrices();
        m_report.Populate();
        if (buys)
            SetTimer(kAllocateTimer, kAllocateDelayMs, [this] {
                KillTimer(kAllocateTimer);
                Recompute(false);
            });
        if (sells)
            SetTimer(kSellPricingTimer, kSellPricingDelayMs, [this] {
                KillTimer(kSellPricingTimer);
                PriceSellRows();
            });
        ShowEstimates();
        return true;
    }

    void AddRow(CombinedRow row)
    {
        if (CStockKey* key = StockMgr()->GetPoolStockKey(row.Order().symbol)) {
            key->UpdateQuote();
            std::visit([key](auto& side) { side.book = ReadBookQuote(*key); }, row.kind);
        }
        auto& record = static_cast<CWarrStockViewL1Rec&>(m_report.AddRecord(
            std::make_unique<CWarrStockViewL1Rec>(CombinedColumns(), kItems, std::move(row), EditByHand())));
        m_bySymbol.Add(record.Row().Order().symbol, record);
        if (record.Row().Warrant())
            m_underlyings.insert(ToUpper(UnderlyingOf(record.Row())));
    }

    // The warrants alone: a buy tab lists no stock rows.
    void AddBuyRows(const BuyReply& reply, const COrder& base)
    {
        for (StockBuyRow& row : ListWarrantBuyRows(reply, m_buy.type, base, CombinedSort(m_buy.filter.nSortMode),
                                                   [this](const CString& symbol) { Subscribe(symbol); })) {
            row.order.condition = m_buy.condition;
            CString label = row.underlyingLabel;
            AddRow({.kind = std::move(row), .underlyingLabel = std::move(label)});
        }
    }

    // The held warrants of the tab's kind and underlying; the others are logged and left out.
    void AddSellRows(const SellReply& reply, const COrder& base)
    {
        const HeldListing listing{.tabType = m_sell.type,
                                  .underlying = m_sell.underlying,
                                  .sortMode = static_cast<int>(CombinedSort(m_sell.filter.nSortMode)),
                                  .condition = m_sell.condition};
        const std::vector<StockSellRow> rows = ListHeldRows(
            reply, listing, base, [this](const CString& symbol) { Subscribe(symbol); },
            [this](const CString& detail) { GetLogMgr()->WriteLog(kSellLogSource, "AddRecords SKIP", detail); });
        for (const StockSellRow& row : rows) {
            Subscribe(row.baseId);
            AddRow({.kind = row, .underlyingLabel = row.underlyingLabel});
        }
    }

    void ClearRows()
    {
        KillTimer(kAllocateTimer);
        KillTimer(kSellPricingTimer);
        m_due = {};
        m_bySymbol.Clear();
        m_underlyings.clear();
        ClearClickedSymbol();
        m_report.RemoveAllRecords();
        m_report.DoSortReset();
        ReleaseSubscriptions();
    }

    std::vector<CWarrStockViewL1Rec*> Records() const { return GetRecordsOf<CWarrStockViewL1Rec>(); }

    void OnQuote(const CString& symbol) override
    {
        std::span<CWarrStockViewL1Rec* const> rows = m_bySymbol.Of(symbol);
        CStockKey* key = !rows.empty() ? StockMgr()->GetPoolStockKey(symbol) : nullptr;
        if (!key)
            rows = {}; // a symbol that the feed does not know moves no row
        bool warrant = false;
        for (CWarrStockViewL1Rec* record : rows) {
            CombinedRow& row = record->Row();
            warrant |= row.Warrant();
            bool firstQuote = false;
            if (StockBuyRow* buy = row.Buy()) {
                // Only a row's first quote allocates.
                if (TakeRowQuote(*buy, *key, CombinedSort(m_buy.filter.nSortMode), m_buy.filter.nMaxTicks)) {
                    buy->firstQuoteDone = true;
                    m_due.allocate = firstQuote = true;
                }
            } else if (StockSellRow* sell = row.Sell();
                       TakeSellQuote(*sell, *key, static_cast<int>(CombinedSort(m_sell.filter.nSortMode)))) {
                PriceHeldRow(*sell, m_sell.filter, m_sell.depthRule, key);
                m_due.tick = firstQuote = true;
            }
            // A later quote moves the book (and a sell row's profit) alone, which the following cells show; the
            // amounts and the ticks stay, and so do the estimates.
            if (firstQuote)
                record->Refresh(EditByHand());
            else
                record->BookMoved();
        }
        // A warrant is no row's underlying.
        if (!warrant)
            m_due.underlying |= m_underlyings.contains(ToUpper(symbol));
        // What runs over every row is done once for a burst of quotes.
        if (m_due.allocate || m_due.tick || m_due.underlying)
            m_rowsDue.Ask();
        m_report.RedrawControl();
    }

    // After a burst of quotes: the allocation or the ticks that first quotes ask for, the underlying's price, the
    // estimates.
    void UpdateEveryRow()
    {
        const DueWork due = std::exchange(m_due, DueWork{});
        if (due.allocate && !EditByHand())
            Allocate();
        else if (due.tick)
            TickSellRows();
        if (due.underlying)
            UpdateUnderlyingPrices();
        m_report.RedrawControl();
        ShowEstimates();
    }

    static CString UnderlyingOf(CombinedRow& row)
    {
        return row.Buy() ? ListedSymbol(row.Buy()->baseId) : row.Sell()->baseId;
    }

    // Each warrant row shows its underlying's last price.
    void UpdateUnderlyingPrices()
    {
        for (CWarrStockViewL1Rec* record : Records()) {
            CombinedRow& row = record->Row();
            if (!row.Warrant())
                continue;
            const CStockKey* key = StockMgr()->GetPoolStockKey(UnderlyingOf(row));
            const std::optional<BookQuote> quote = key ? std::optional(ReadBookQuote(*key)) : std::nullopt;
            if (!quote || !quote->last)
                continue;
            std::visit(
                [&quote](auto& side) {
                    side.underlyingPrice = quote->last;
                    side.underlyingChange = quote->change;
                },
                row.kind);
            record->Refresh(EditByHand());
        }
    }

    // Timer 27: every sell row is priced again as at its first quote.
    void PriceSellRows()
    {
        for (CWarrStockViewL1Rec* record : Records()) {
            if (StockSellRow* sell = record->Row().Sell())
                RepriceHeldRow(*sell, m_sell.filter, static_cast<int>(CombinedSort(m_sell.filter.nSortMode)),
                               m_sell.depthRule);
        }
        TickSellRows();
        m_report.Populate();
        ShowEstimates();
    }

    // A sell row is ticked when it may be sold and has a price and a volume.
    void TickSellRows()
    {
        if (m_side == PaneSide::Buy)
            return;
        for (CWarrStockViewL1Rec* record : Records()) {
            if (StockSellRow* sell = record->Row().Sell()) {
                TickSellRow(*sell);
                record->Refresh(EditByHand());
            }
        }
    }

    AllocSettings BuyAllocSettings() const
    {
        const WarrFilterInfo2& filter = m_buy.filter;
        // The second generation has no per-order cap, no most lots and no tick filter in its allocation; an issuer's
        // limit is in lots.
        return {.spreadLow = filter.strSpreadLow,
                .spreadHigh = filter.strSpreadHigh,
                .warrantLevels = filter.nBuyLevels,
                .totalCap = filter.nTotalCap,
                .sort = CombinedSort(filter.nSortMode),
                .depthRule = m_buy.depthRule,
                .issuerLots = m_buy.brokerLots};
    }

    // The buy rows are allocated anew and the sell rows ticked again.
    void Allocate()
    {
        if (m_side != PaneSide::Sell) {
            std::vector<StockBuyRow*> rows;
            for (CWarrStockViewL1Rec* record : Records()) {
                if (StockBuyRow* buy = record->Row().Buy())
                    rows.push_back(buy);
            }
            AllocateBuyRows(rows, BuyAllocSettings());
            for (CWarrStockViewL1Rec* record : Records())
                record->Refresh(EditByHand());
        }
        TickSellRows();
        m_report.Populate();
        ShowEstimates();
    }

    // Command 751, and timer 26 as `automatic`: a buy tab takes every quote again as its first and allocates; the
    // other tabs query again when the user asks, and only redraw for the timer.
    void Recompute(bool byUser)
    {
        if (EditByHand()) {
            RepriceByHand();
            return;
        }
        if (m_side != PaneSide::Buy) {
            if (byUser)
                QueryAgain();
            else
                m_report.RedrawControl();
            return;
        }
        for (CWarrStockViewL1Rec* record : Records()) {
            if (StockBuyRow* buy = record->Row().Buy())
                RetakeFirstQuote(*buy, CombinedSort(m_buy.filter.nSortMode), m_buy.filter.nMaxTicks);
        }
        Allocate();
        m_report.RedrawControl();
    }

    void Recalculate() override { Recompute(true); }

    // By hand, the buy rows are priced at the ask of the filter's level and the sell rows at the bids as they stand,
    // each keeping its lots.
    void RepriceByHand() override
    {
        const int buyLevel = m_buy.filter.nBuyLevels;
        for (CWarrStockViewL1Rec* record : Records()) {
            CombinedRow& row = record->Row();
            if (StockBuyRow* buy = row.Buy()) {
                if (buyLevel >= 1 && buyLevel <= kBookLevels)
                    buy->SetPrice(buy->book.asks[static_cast<size_t>(buyLevel - 1)].price.value_or(0));
            } else if (StockSellRow* sell = row.Sell()) {
                PriceHeldRowByHand(*sell, m_sell.filter);
                sell->priced = true;
            }
            record->Refresh(true);
        }
        m_report.Populate();
        ShowEstimates();
    }

    void OnValueChanged(const ReportNotify& notify)
    {
        auto* record = dynamic_cast<CWarrStockViewL1Rec*>(notify.record);
        if (!record)
            return;
        CombinedRow& row = record->Row();
        if (notify.item == kCombinedCheckItem) {
            row.SetTicked(record->IsTicked());
        } else if (notify.item == kCombinedPriceItem) {
            const double price = record->GetItem<CQvtRecItemEdit>(kCombinedPriceItem)->GetValue();
            if (StockBuyRow* buy = row.Buy())
                buy->SetPrice(price);
            else
                row.Order().price = price;
            record->Refresh(EditByHand());
        } else if (notify.item == kCombinedLotsItem) {
            const int lots =
                ClampToInt(TruncateToInt64(record->GetItem<CQvtRecItemEdit>(kCombinedLotsItem)->GetValue()));
            bool taken = true;
            if (StockBuyRow* buy = row.Buy())
                buy->SetLots(lots);
            else
                taken = row.Sell()->SetLots(lots);
            record->Refresh(EditByHand());
            if (!taken)
                TellOverHolding();
        }
        m_report.RedrawControl();
        ShowEstimates();
    }

    // The ticked rows' amounts, buying and selling.
    void ShowEstimates()
    {
        double buying = 0;
        double selling = 0;
        for (CWarrStockViewL1Rec* record : Records()) {
            const CombinedRow& row = record->Row();
            if (record->IsTicked() && row.Warrant())
                (row.Buy() ? buying : selling) += row.Amount();
        }
        m_estimate.SetRows({{"預估買進價金", SummaryMoney(buying), "預估賣出價金", SummaryMoney(selling)}});
    }

    // Under the liquidity rule a sale at a loss of 10 % or more, as the rows show it, waits for the user's yes.
    bool LossConfirmed()
    {
        if (m_side == PaneSide::Buy || !m_sell.depthRule)
            return true;
        int losing = 0;
        for (CWarrStockViewL1Rec* record : Records()) {
            const StockSellRow* sell = record->Row().Sell();
            if (sell && record->IsTicked() && SaleNeedsLossConfirmation(sell->order.price, sell->cost))
                ++losing;
        }
        return ConfirmLosses(losing);
    }

    void SendChecked()
    {
        if (LossConfirmed())
            SendTicked((m_side == PaneSide::Sell ? m_sell : m_buy).filter.chAfterSend);
    }

    CSummaryList m_estimate;
    PaneSide m_side = PaneSide::Buy;
    PaneSettings m_buy;
    PaneSettings m_sell;
    // The sell filter of a switch tab, kept for every query of the tab.
    std::optional<WarrFilterInfo2> m_switchSell;
    // A switch tab's buy reply, until its sell reply comes.
    std::optional<CString> m_firstReply;
    Query m_next = Query::Buy;
    Query m_sent = Query::Buy;
    CRowsBySymbol<CWarrStockViewL1Rec> m_bySymbol;
    // The underlyings of the warrant rows, in capitals: only their quotes move the rows' underlying prices.
    std::unordered_set<CString> m_underlyings;
    struct DueWork
    {
        bool allocate = false;
        bool tick = false;
        bool underlying = false;
    };
    DueWork m_due;
    CQuotesDue m_rowsDue{*this, [this] { UpdateEveryRow(); }};
};

const ViewClass<CWarrStockViewL1> kClass{"CWarrStockViewL1"};

} // namespace
