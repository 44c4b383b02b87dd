// The screen of the day's futures and options fills of one account or of all of them, one by one or merged by
// contract and side, kept up to date by the pushed order and fill events, with the contracts bought and sold.
#include "framework/controls/ComboChoices.h"
#include "framework/lists/SummaryList.h"
#include "framework/report/ViewVirtualReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/PushedOrders.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/trade/TradeNotify.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/FutOptFills.h"
#include "views/futopt/LegPrices.h"
#include "views/futopt/OpenInterest.h"
#include "views/futopt/SideColor.h"

#include <set>

namespace {

enum class DisplayMode
{
    Merged = 0,
    Each = 1
};

constexpr Choice<DisplayMode> kDisplayModes[] = {{IDS_DETAIL, DisplayMode::Each},
                                                 {IDS_MODE_SUMMARY, DisplayMode::Merged}};

// One row of the grid, as its cells see it.
struct FillRow
{
    const KXP_TFX_QUERYMATCH_RECORD& fill;
    RowKind kind;
    const CString& accountText;
    double livePrice; // of the row's own leg; 0 when unknown
    int decimals;     // of the prices; kUnsetDecimals when unknown
    bool merged;

    bool IsSecondLeg() const { return kind == RowKind::SecondLeg; }
};

using FillColumn = VirtualColumn<FillRow, EntrySortKey>;

CString PriceText(double price, int decimals)
{
    if (price <= 0)
        return "--";
    return Format(decimals < 0 ? CString("%f") : Format("%%.%df", decimals), price);
}

EntrySortKey Key(SortKey key)
{
    return {std::move(key), {}};
}

// A two-leg fill sorts by its second leg.
const CString& SortSymbol(const KXP_TFX_QUERYMATCH_RECORD& fill)
{
    return IsTwoLeg(fill.kind) ? fill.symbol2 : fill.symbol;
}

CellMetrics AccountCell(const FillRow& row)
{
    return {.text = row.accountText, .color = SideColor(row.fill.side)};
}

CellMetrics TimeCell(const FillRow& row)
{
    // A fill of the evening session is shown on the day it happened, before its trade day.
    const int date = FillDateOf(row.fill);
    const int time = row.fill.matchTime;
    if (row.IsSecondLeg() || (date == 0 && time == 0))
        return {};
    const CString shownTime = ShownTimeNumber(time);
    return {.text = date == 0 ? shownTime : Format("%s %s", ShownDayNumber(date), shownTime),
            .color = SideColor(row.fill.side)};
}

CellMetrics SideCell(const FillRow& row)
{
    const KXP_BSType side = row.IsSecondLeg() ? row.fill.side2 : row.fill.side;
    const UINT text = side == KXP_BSType::Buy    ? IDS_SIDE_BUY
                      : side == KXP_BSType::Sell ? IDS_SIDE_SELL
                                                 : IDS_SIDE_UNKNOWN;
    return {.text = LoadStringById(text), .color = SideColor(side)};
}

CellMetrics SymbolCell(const FillRow& row)
{
    const CString& symbol = row.IsSecondLeg() ? row.fill.symbol2 : row.fill.symbol;
    const CString& name = row.IsSecondLeg() ? row.fill.symbolName2 : row.fill.symbolName;
    return {.text = name.empty() ? SymbolCode(symbol) : name, .color = SideColor(row.fill.side)};
}

CellMetrics VolumeCell(const FillRow& row)
{
    const int quantity = row.IsSecondLeg() ? row.fill.quantity2 : row.fill.quantity;
    return {.text = quantity > 0 ? Format("%d", quantity) : CString("--"), .color = SideColor(row.fill.side)};
}

// Merged, the price is an average, and shows one decimal more.
CellMetrics PriceCell(const FillRow& row)
{
    const double price = row.IsSecondLeg() ? row.fill.price2 : row.fill.price;
    const int decimals = row.merged && row.decimals >= 0 ? row.decimals + 1 : row.decimals;
    return {.text = PriceText(price, decimals), .color = SideColor(row.fill.side)};
}

CellMetrics OffsetCell(const FillRow& row)
{
    if (row.IsSecondLeg())
        return {};
    return {.text = CTradeFormatUtil::GetOffserString(row.fill.offset), .color = SideColor(row.fill.side)};
}

CellMetrics LivePriceCell(const FillRow& row)
{
    return {.text = PriceText(row.livePrice, row.decimals), .color = SideColor(row.fill.side)};
}

CellMetrics OrderNoCell(const FillRow& row)
{
    if (row.IsSecondLeg())
        return {};
    return {.text = row.fill.orderNo.empty() ? row.fill.orderId : row.fill.orderNo, .color = SideColor(row.fill.side)};
}

constexpr FillColumn kColumns[] = {
    {.caption = IDS_COL_ACCOUNT,
     .width = 70,
     .cell = &AccountCell,
     .sortKey = [](const FillRow& row) { return Key(Big5SortKey(row.accountText)); }},
    {.caption = IDS_COL_MATCH_TIME,
     .width = 70,
     .cell = &TimeCell,
     .sortKey =
         [](const FillRow& row) { return Key(std::int64_t{FillDateOf(row.fill)} * 1'000'000 + row.fill.matchTime); }},
    {.caption = IDS_COL_SIDE,
     .width = 70,
     .cell = &SideCell,
     .sortKey =
         [](const FillRow& row) {
             return Key(std::int64_t{static_cast<int>(IsTwoLeg(row.fill.kind) ? row.fill.side2 : row.fill.side)});
         }},
    {.caption = IDS_COL_SYMBOL,
     .width = 70,
     .cell = &SymbolCell,
     .sortKey = [](const FillRow& row) { return Key(Big5SortKey(SortSymbol(row.fill))); }},
    // A contract is its own unit of volume.
    {.caption = IDS_COL_MATCH_VOLUME,
     .width = 70,
     .align = Align::Right,
     .cell = &VolumeCell,
     .sortKey = [](const FillRow& row) { return Key(std::int64_t{row.fill.quantity}); }},
    {.caption = IDS_COL_MATCH_PRICE,
     .width = 70,
     .align = Align::Right,
     .cell = &PriceCell,
     .sortKey = [](const FillRow& row) { return Key(IsTwoLeg(row.fill.kind) ? row.fill.price2 : row.fill.price); }},
    {.caption = IDS_COL_OFFSET,
     .width = 70,
     .cell = &OffsetCell,
     .sortKey = [](const FillRow& row) { return Key(std::int64_t{static_cast<int>(row.fill.offset)}); }},
    {.caption = IDS_COL_LAST_PRICE, .width = 70, .align = Align::Right, .cell = &LivePriceCell},
    {.caption = IDS_COL_ORDER_NO,
     .width = 70,
     .exportAsText = true,
     .cell = &OrderNoCell,
     .sortKey = [](const FillRow& row) { return Key(Big5SortKey(row.fill.orderNo)); }},
};

constexpr int kAccountItem = ItemOf(kColumns, &AccountCell);
constexpr int kTimeItem = ItemOf(kColumns, &TimeCell);
constexpr int kPriceItem = ItemOf(kColumns, &PriceCell);
constexpr int kOffsetItem = ItemOf(kColumns, &OffsetCell);
constexpr int kLivePriceItem = ItemOf(kColumns, &LivePriceCell);
constexpr int kOrderNoItem = ItemOf(kColumns, &OrderNoCell);

constexpr ListColumn kFooterColumns[] = {{.align = Align::Center, .width = 120},
                                         {.align = Align::Right, .width = 120},
                                         {.align = Align::Center, .width = 120},
                                         {.align = Align::Right, .width = 120}};

constexpr ViewTraits kTraits{.accounts = IsFutOptAccount,
                             .allAccountsItem = true,
                             .autoQuery = true,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true};

CString TotalText(std::optional<std::int64_t> total)
{
    return total ? COrderUtil::ConvertNumber(Format("%d", *total)) : CString();
}

class CViewVorlTFXMatchOrder : public CViewVirtualReport
{
public:
    CViewVorlTFXMatchOrder() : CViewVirtualReport(kMatchOrderForm, kTraits, kColumns)
    {
        WatchStockMgr();
        WatchTradeEvents(kEveryOrderCategory);
        WatchRequery(RefreshKind::FutOpt);
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice) && m_quotes.HasKey(symbol)) {
                m_livePrices.Take(symbol);
                m_report.RedrawControl();
            }
        });
        OnCommand(IDC_FILL_KIND, [this] { ShowStore(); });
        OnCommand(IDC_FILL_MODE, [this] {
            ShowModeColumns();
            ShowStore();
        });
    }

    void ResetView() override
    {
        CViewVirtualReport::ResetView();
        m_listed.clear();
        m_footer.Clear();
    }

private:
    void SetUpView() override
    {
        FillOrderKindCombo(m_kinds, false, true);
        FillCombo<DisplayMode>(m_modes, kDisplayModes);
        ShowModeColumns();
    }

    // Kept as the other screens of the account do: the account that was picked here is the one they start with.
    void OnAccountChanged() override
    {
        RememberStockAccount();
        ResetView();
        m_store.Clear();
        PostRequery();
    }

    DisplayMode GetMode() const { return m_modes.GetSelectedData<DisplayMode>().value_or(DisplayMode::Each); }
    bool IsMerged() const { return GetMode() == DisplayMode::Merged; }

    std::optional<KXP_TTType> GetKind() const
    {
        const std::optional<TradeType> kind = m_kinds.GetSelectedData<TradeType>();
        return kind ? std::optional(COrderUtil::Transform(*kind)) : std::nullopt;
    }

    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        const bool each = !IsMerged();
        return {{kAccountItem, m_accounts.GetCount() > 1},
                {kTimeItem, each},
                {kOrderNoItem, each},
                {kLivePriceItem, each},
                {kOffsetItem, each}};
    }

    void ShowModeColumns()
    {
        ApplyColumnVisibility();
        if (CQvtReportCol* price = m_report.FindColumn(kPriceItem))
            price->SetCaption(LoadStringById(IsMerged() ? IDS_COL_AVERAGE_PRICE : IDS_COL_MATCH_PRICE));
    }

    // The query: one request for each user whose accounts are asked for, one after the other.

    // The user that an account belongs to; empty for an account that the screen does not list.
    CString UserIdOf(const CString& accountId) const
    {
        const TradeAccountRec* account = m_accounts.FindAccountById(accountId);
        return account ? account->ownerId : CString();
    }

    std::vector<CString> UsersToQuery() const
    {
        std::vector<CString> users;
        if (const TradeAccountRec* account = m_accounts.GetSelectedAccount()) {
            users.push_back(account->ownerId);
            return users;
        }
        for (const TradeAccountRec& account : m_accounts.GetAccounts()) {
            if (account.marketKind == MarketKind::FutOpt && std::ranges::find(users, account.ownerId) == users.end())
                users.push_back(account.ownerId);
        }
        return users;
    }

    std::vector<KXP_ACCOUNT_INFO> AccountsOf(const CString& userId) const
    {
        if (m_accounts.GetSelectedAccount())
            return {*m_accounts.BuildAccInfo()};
        std::vector<KXP_ACCOUNT_INFO> accounts;
        for (const TradeAccountRec& account : m_accounts.GetAccounts()) {
            if (account.marketKind == MarketKind::FutOpt && account.ownerId == userId) {
                if (const std::optional<KXP_ACCOUNT_INFO> info = m_accounts.BuildAccInfoFor(account.accountId))
                    accounts.push_back(*info);
            }
        }
        return accounts;
    }

    bool MakeRequest() override
    {
        const std::optional<KXP_TTType> kind = GetKind();
        if (!kind)
            return false;
        if (!m_chaining) {
            m_store.Clear();
            m_queue = UsersToQuery();
        }
        if (m_queue.empty())
            return false;
        const CString userId = m_queue.front();
        m_queue.erase(m_queue.begin());
        const std::vector<KXP_ACCOUNT_INFO> accounts = AccountsOf(userId);
        const KXP_TFX_QUERY_INFO info{.tradeType = *kind, .automatic = !IsUserQueryActive()};
        return !accounts.empty() && SendQuery(KXPRequest_TFXQueryMatch(DealMgr()->GetTSObject(), info), accounts);
    }

    bool MakeResult(const ITSResult& result) override
    {
        std::optional<std::vector<KXP_TFX_QUERYMATCH_RECORD>> fills = KXPResult_TFXQueryMatch(result);
        if (!fills) {
            EndChain();
            return false;
        }
        ShowQueryTime(result.GetServerTime());
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::FutOpt);
        for (KXP_TFX_QUERYMATCH_RECORD& fill : *fills) {
            const CString userId = UserIdOf(fill.accountId);
            if (!userId.empty())
                m_store.Apply(userId, std::move(fill));
        }
        if (!m_queue.empty()) {
            m_chaining = true;
            ContinueQuery();
            return true;
        }
        EndChain();
        return true;
    }

    // What the accounts that have answered gave is shown, also when a later one fails or does not answer.
    void OnQueryError() override { EndChain(); }
    void OnQueryStopped() override { EndChain(); }

    void EndChain()
    {
        m_chaining = false;
        m_queue.clear();
        ShowStore();
    }

    // The rows, always made anew from the store: a fill that a push brings again replaces the stored one, and so
    // counts once in its group and in the totals.
    void ShowStore()
    {
        CViewVirtualReport::ResetView();
        std::vector<KXP_TFX_QUERYMATCH_RECORD> shown = m_store.All();
        const std::optional<KXP_TTType> kind = GetKind();
        std::erase_if(shown,
                      [&](const KXP_TFX_QUERYMATCH_RECORD& fill) { return !KindMatchesFilter(kind, fill.kind); });
        m_listed = IsMerged() ? MergeFutOptFills(shown) : std::move(shown);

        CString symbols;
        for (const KXP_TFX_QUERYMATCH_RECORD& fill : m_listed) {
            for (const CString* symbol : {&fill.symbol, &fill.symbol2}) {
                if (!symbol->empty() && m_quotes.AddKey(*symbol)) {
                    symbols += (symbols.empty() ? "" : ",") + *symbol;
                    m_quotes.AddPoolStockKey(*symbol);
                    m_livePrices.Take(*symbol);
                }
            }
        }
        m_subscription = std::make_unique<CQuoteSubscription>(Split(symbols, ','));
        ShowEntries(m_listed.size());
        ShowTotals();
    }

    void ShowTotals()
    {
        const FutOptFillTotals totals = SumFutOptFills(m_listed);
        m_footer.SetRows({{LoadStringById(IDS_FILL_BUY_TOTAL), TotalText(totals.buy),
                           LoadStringById(IDS_FILL_SELL_TOTAL), TotalText(totals.sell)}});
    }

    // Pushes.

    void OnTradeEventOrder(const TradeNotifyRecord& record) override
    {
        TradeNotifyRecord event = record;
        if (event.orders.size() > kMaxEventOrders)
            event.orders.resize(kMaxEventOrders);
        ApplyPushed(event, &LookUpOrderEvent);
    }

    void OnTradeEventMatch(const TradeNotifyRecord& record) override { ApplyPushed(record, &LookUpMatchEvent); }

    using LookUp = PushedOrders (*)(const TradeNotifyRecord&, const KXP_ACCOUNT_INFO&, MarketKind);

    void ApplyPushed(const TradeNotifyRecord& event, LookUp lookUp)
    {
        const std::optional<KXP_ACCOUNT_INFO> account = m_accounts.BuildAccInfoFor(event.accountId);
        const CString userId = UserIdOf(event.accountId);
        if (!account || userId.empty())
            return;
        const PushedOrders found = lookUp(event, *account, MarketKind::FutOpt);
        for (const FutOptOrderMatch& order : found.futOpt) {
            for (const KXP_TFX_QUERYMATCH_RECORD& fill : order.fills)
                m_store.Apply(userId, fill);
            ShowQueryTime(order.serverTime);
        }
        if (!found.futOpt.empty())
            ShowStore();
    }

    // Cells.

    // The prices of the contract, looked up in the feed, are only for the cells: no column sorts by them.
    FillRow RowOf(int entry, RowKind kind, bool withPrices = true) const
    {
        const KXP_TFX_QUERYMATCH_RECORD& fill = m_listed[entry];
        const TradeAccountRec* account = m_accounts.FindAccountById(fill.accountId);
        const CString& symbol = kind == RowKind::SecondLeg ? fill.symbol2 : fill.symbol;
        return {fill,
                kind,
                account ? account->displayText : fill.accountId,
                withPrices ? m_livePrices.Get(symbol) : 0,
                withPrices ? CLegPrices::DecimalsOf(symbol) : kUnsetDecimals,
                IsMerged()};
    }

    bool HasSecondLeg(int entry) const override { return IsTwoLeg(m_listed[entry].kind); }

    CellMetrics GetCellValue(int entry, RowKind kind, int item) const override
    {
        return CellOf<FillRow>(kColumns, item, RowOf(entry, kind));
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        return SortKeyOf<FillRow>(kColumns, item, RowOf(entry, RowKind::Order, false));
    }

    // The latest fills first, until the user sorts.
    SortOrder GetDefaultSort() const override { return {kTimeItem, SortDirection::Descending}; }

    COrder GetEntryOrder(int entry) const override
    {
        const KXP_TFX_QUERYMATCH_RECORD& fill = m_listed[entry];
        COrder order = ImportFutOptQueryMatchData(fill);
        FillOrderAccount(order);
        order.livePrice = m_livePrices.Get(fill.symbol);
        return order;
    }

    CComboBox m_kinds{this, IDC_FILL_KIND};
    CComboBox m_modes{this, IDC_FILL_MODE};
    CSummaryList m_footer{this, IDC_SUMMARY, kFooterColumns, 1};

    CFutOptFillStore m_store;
    std::vector<KXP_TFX_QUERYMATCH_RECORD> m_listed;
    std::vector<CString> m_queue;
    bool m_chaining = false;
    CLegPrices m_livePrices;
    std::unique_ptr<CQuoteSubscription> m_subscription;
};

const ViewClass<CViewVorlTFXMatchOrder> kClass{"CViewVorlTFXMatchOrder", kFutOptFamily, "期貨委託成交"};

} // namespace
