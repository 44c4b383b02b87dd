// The screen of the day's stock fills, one by one or merged, with their totals. Pushed fills join them at once.
#include "framework/controls/ComboChoices.h"
#include "framework/lists/StockCurrency.h"
#include "framework/lists/SummaryList.h"
#include "framework/orders/CellTexts.h"
#include "framework/orders/StockOrderCells.h"
#include "framework/orders/TradeTypeChoices.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/PushedOrders.h"
#include "platform/trade/TradeBar.h"
#include "platform/trade/TradeUtility.h"
#include "resources/tw_orders/Forms.h"
#include "resources/tw_orders/Strings.h"
#include "views/tw_orders/Fills.h"
#include "views/tw_orders/RowFilters.h"
#include "views/tw_orders/ViewFillsBase.h"

namespace {

constexpr Choice<FillMode> kModes[] = {
    {IDS_MODE_DETAIL, FillMode::EveryFill},
    {IDS_MODE_SUMMARY, FillMode::BySymbolAndSide},
    {IDS_MODE_BY_ORDER_AND_PRICE, FillMode::ByOrderAndPrice},
};

constexpr ListColumn kLabel{};
constexpr ListColumn kAmount{.align = Align::Right, .width = 100};
constexpr ListColumn kTotalsColumns[] = {kLabel, kAmount, kLabel, kAmount, kLabel, kAmount, kLabel, kAmount};
constexpr int kCents = 2;
// A buy row and a sell row for each currency.
constexpr int kMostTotalsRows = 2 * static_cast<int>(std::size(kStockCurrencyCodes));

CString FormatFillPrice(const FillRow& row, FillMode mode)
{
    constexpr int kTaiwanDollarDecimals = 3;
    const int decimals = row.first.priceDecimals;
    if (COrderUtil::IsStockTWD(row.first.symbol))
        return FormatDecimals(CTradeUtility::Rounding(row.price, kTaiwanDollarDecimals), kTaiwanDollarDecimals);
    if (mode == FillMode::BySymbolAndSide)
        return FormatDecimals(CTradeUtility::Rounding(row.price, decimals), decimals + 1);
    return FormatDecimals(row.price, decimals);
}

// The unit of an emerging stock goes by the row's whole volume, as it does for an order.
CString FormatFillVolume(const FillRow& row)
{
    COrder counted = row.first;
    counted.volume = row.volume;
    return FormatVolumeCell(counted, row.volume);
}

CellMetrics LinkedSymbolCell(const FillLine& line)
{
    CellMetrics cell = CViewFillsBase::SymbolCell(line);
    cell.link = line.row.first.dealKind == DealKind::Stock;
    return cell;
}

CellMetrics PriceCell(const FillLine& line)
{
    return CViewFillsBase::SideColored(line,
                                       line.row.Gives(OrderFigure::Price) ? FormatFillPrice(line.row, line.mode) : "");
}

CellMetrics OrderNoCell(const FillLine& line)
{
    return CViewFillsBase::SideColored(line, line.row.orderNo);
}

CellMetrics TimeCell(const FillLine& line)
{
    return CViewFillsBase::SideColored(line,
                                       FormatTimeStamp(line.row.first.matchTime, line.row.first.matchMilliseconds));
}

constexpr FillColumn kColumns[] = {
    {.caption = IDS_COL_TRADE_ACCOUNT,
     .width = 180,
     .cell = &CViewFillsBase::AccountCell,
     .sortKey = &CViewFillsBase::AccountKey},
    {.caption = IDS_COL_SYMBOL, .width = 180, .cell = &LinkedSymbolCell, .sortKey = &CViewFillsBase::SymbolKey},
    {.caption = IDS_COL_FILL_TRADE_TYPE,
     .cell = &CViewFillsBase::TradeTypeCell,
     .sortKey = &CViewFillsBase::TradeTypeKey},
    {.caption = IDS_COL_ORDER_TYPE, .cell = &CViewFillsBase::OrderTypeCell, .sortKey = &CViewFillsBase::OrderTypeKey},
    {.caption = IDS_COL_MATCH_VOLUME,
     .align = Align::Right,
     .cell =
         [](const FillLine& line) {
             return CViewFillsBase::SideColored(line, line.row.Gives(OrderFigure::Volume) ? FormatFillVolume(line.row)
                                                                                          : CString());
         },
     .sortKey =
         [](const FillLine& line) {
             return EntrySortKey{StockVolumeSortKey(line.row.first.tradeType, line.row.volume), {}};
         }},
    {.caption = IDS_COL_MATCH_PRICE,
     .align = Align::Right,
     .cell = &PriceCell,
     .sortKey =
         [](const FillLine& line) {
             return EntrySortKey{line.row.price, {}};
         }},
    {.caption = IDS_COL_FILL_AMOUNT,
     .align = Align::Right,
     .cell =
         [](const FillLine& line) {
             return CViewFillsBase::SideColored(line, line.row.Gives(OrderFigure::Amount)
                                                          ? FormatAmountCell(line.row.first, line.row.amount)
                                                          : CString());
         },
     .sortKey =
         [](const FillLine& line) {
             return EntrySortKey{line.row.amount, {}};
         }},
    {.caption = IDS_COL_FILL_ORDER_NO,
     .cell = &OrderNoCell,
     .sortKey =
         [](const FillLine& line) {
             return EntrySortKey{MakeTextKey(line.row.orderNo), {}};
         }},
    {.caption = IDS_COL_FILL_TIME,
     .width = 130,
     .cell = &TimeCell,
     .sortKey =
         [](const FillLine& line) {
             return EntrySortKey{line.row.first.matchTime.GetTime(), MakeCodeKey(line.row.first.matchMilliseconds)};
         }},
};

constexpr int kPriceItem = ItemOf(kColumns, &PriceCell);

class CViewVorlQueryMatch : public CViewFillsBase
{
public:
    CViewVorlQueryMatch() : CViewFillsBase(kQueryMatchForm, kColumns)
    {
        FillCombo<FillMode>(m_mode, kModes);
        m_symbolEdit.SetEnterCommand(IDC_QUERY);

        OnCommand(IDC_TRADE_TYPE, [this] { ApplyFilters(); });
        OnCommand(IDC_FILL_MODE, [this] { ApplyFilters(); });
        OnMessage(NM_REPORT_HYPERLINK, [this](const ReportNotify& notify) {
            if (std::optional<COrder> fill = GetNotifiedOrder(notify))
                OpenSymbolLink(std::move(*fill), SymbolLinkMode::FromFill);
        });
        WatchTradeEvents(kFillCategory);
    }

private:
    FillMode GetMode() const override { return m_mode.GetSelectedData<FillMode>().value_or(FillMode::EveryFill); }

    // The controls.

    void SetUpView() override
    {
        if (IsEmergingTabShown() && !m_tradeType.SelectData(TradeType::Emerging))
            m_tradeType.SetCurSel(0);
        CViewFillsBase::SetUpView();
    }

    // The trade bar knows what it supports only once the service has connected.
    void SetUpForAccount() override
    {
        CViewFillsBase::SetUpForAccount();
        const TradeType chosen = m_tradeType.GetSelectedData<TradeType>().value_or(TradeType::AllStock);
        FillStockKindCombo(m_tradeType);
        const CTradeBar* bar = GetQvtViewFace() ? GetQvtViewFace()->GetTradeBar() : nullptr;
        if (bar && (bar->GetSupportTrade() & SupportFlag(DealKind::Emerging)) != 0)
            m_tradeType.AddString(LoadStringById(IDS_FILTER_EMERGING), TradeType::Emerging);
        m_tradeType.SelectData(chosen);
    }

    void OnTradeTabChanged() override
    {
        m_tradeType.SelectData(IsEmergingTabShown() ? TradeType::Emerging : TradeType::AllStock);
    }

    void SaveCacheChoices(CQvtCacheItem& item) const override
    {
        item.choices = {m_tradeType.GetSelectedData().value_or(0), static_cast<int>(GetMode())};
    }

    void RestoreCacheChoices(const CQvtCacheItem& item) override
    {
        const auto [tradeType, mode] = item.choices;
        m_tradeType.SelectData(tradeType);
        m_mode.SelectData(mode);
    }

    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        return {{ItemOf(kColumns, &OrderNoCell), GetMode() != FillMode::BySymbolAndSide},
                {ItemOf(kColumns, &TimeCell), GetMode() == FillMode::EveryFill}};
    }

    // Queries and pushes.

    bool ReadTypedFilters() override
    {
        // A refused code leaves the filter last taken.
        const std::optional<ResolvedSymbol> typed = ResolveTypedSymbol(m_symbolEdit);
        if (typed)
            m_symbolFilter = typed->symbol;
        return typed.has_value();
    }

    std::shared_ptr<ITSRequest> MakeGroupRequest(MarketKind) override
    {
        return KXPRequest_QueryMatch(DealMgr()->GetTSObject(),
                                     {.tradeDate = GetFillDate(), .automatic = !IsUserQueryActive()});
    }

    bool StoreResult(const ITSResult& result, MarketKind) override
    {
        const std::optional<std::vector<KXP_QUERYMATCH_RECORD>> records = KXPResult_QueryMatch(result);
        if (!records)
            return false;
        StoreFills(*records);
        AnnounceUserQuery();
        return true;
    }

    void StoreFills(const std::vector<KXP_QUERYMATCH_RECORD>& records)
    {
        std::vector<COrder> fills;
        for (const KXP_QUERYMATCH_RECORD& record : records) {
            COrder fill;
            fill.ImportMatchResData(record);
            if (CompleteOrder(fill))
                fills.push_back(std::move(fill));
        }
        m_store.Put(std::move(fills));
    }

    void ClearStore() override { m_store.Clear(); }

    void OnTradeEventOrder(const TradeNotifyRecord& event) override
    {
        const std::optional<KXP_ACCOUNT_INFO> account = BuildEventAccount(event);
        if (!account)
            return;
        for (const StockOrderMatch& answer : LookUpOrderEvent(event, *account, MarketKind::Stock).stock)
            StoreFills(answer.fills);
        ShowPushedFills();
    }

    void OnTradeEventMatch(const TradeNotifyRecord& event) override
    {
        const std::optional<KXP_ACCOUNT_INFO> account = BuildEventAccount(event);
        if (!account)
            return;
        const PushedOrders found = LookUpMatchEvent(event, *account, MarketKind::Stock);
        if (!found.stock.empty()) {
            StoreFills(found.stock.front().fills);
            ShowPushedFills();
        }
    }

    void ShowPushedFills()
    {
        RefreshRows();
        m_report.SetTopRow(0);
    }

    // The grid.

    void RefreshRows() override
    {
        const FillMode mode = GetMode();
        const std::optional<TradeType> tradeType = m_tradeType.GetSelectedData<TradeType>();
        std::vector<const COrder*> shown;
        CQueryMatchTotals totals;
        for (const COrder& fill : m_store.GetFills()) {
            if (!PassesSymbolFilter(fill, m_symbolFilter))
                continue;
            const bool wanted = PassesTradeTypeFilter(fill, tradeType);
            if (wanted)
                shown.push_back(&fill);
            // Under the list of single fills the totals are those of every trade type, on purpose.
            if (wanted || mode == FillMode::EveryFill)
                totals.Add(fill);
        }

        m_report.FindColumn(kPriceItem)
            ->SetCaption(
                LoadStringById(mode == FillMode::BySymbolAndSide ? IDS_COL_AVERAGE_PRICE : IDS_COL_MATCH_PRICE));
        // Of the fills of one moment, the last to arrive goes on top.
        std::vector<FillRow> rows = MergeFills(shown, mode);
        std::ranges::reverse(rows);
        ShowRows(std::move(rows));
        m_totals.SetRows(MakeTotalsRows(totals));
    }

    // Two rows for the Taiwan dollar, and two more for each other currency that has fills, named in its captions.
    CSummaryList::Rows MakeTotalsRows(const CQueryMatchTotals& totals) const
    {
        CSummaryList::Rows rows;
        for (const char* currency : kStockCurrencyCodes) {
            const FillTotals& sums = *totals.GetCurrencies().Find(currency);
            const bool taiwanDollar = std::string_view(currency) == kTaiwanDollar;
            if (!taiwanDollar && !sums.hasFills)
                continue;
            // The Taiwan dollar in whole dollars; the others to the cent, as their fills are shown.
            const int decimals = taiwanDollar ? 0 : kCents;
            const auto makeRow = [&](std::initializer_list<std::pair<UINT, double>> figures) {
                std::vector<CString> row;
                for (const auto& [label, amount] : figures)
                    row.insert(row.end(),
                               {CurrencyCaption(LoadStringById(label), currency), FormatTotal(amount, decimals)});
                return row;
            };
            const SideTotals& buys = sums.buys;
            const SideTotals& sells = sums.sells;
            rows.push_back(makeRow({{IDS_TOTAL_CASH_BUY, buys.cash},
                                    {IDS_TOTAL_MARGIN_BUY, buys.margin},
                                    {IDS_TOTAL_SHORT_BUY, buys.shortSale},
                                    {IDS_TOTAL_BUY, buys.GetTotal()}}));
            rows.push_back(makeRow({{IDS_TOTAL_CASH_SELL, sells.cash},
                                    {IDS_TOTAL_MARGIN_SELL, sells.margin},
                                    {IDS_TOTAL_SHORT_SELL, sells.shortSale},
                                    {IDS_TOTAL_SELL, sells.GetTotal()}}));
        }
        return rows;
    }

    SortOrder GetDefaultSort() const override { return {ItemOf(kColumns, &TimeCell), SortDirection::Descending}; }

    CComboBox m_tradeType{this, IDC_TRADE_TYPE};
    CComboBox m_mode{this, IDC_FILL_MODE};
    CEdit m_symbolEdit{this, IDC_SYMBOL};
    CSummaryList m_totals{this, IDC_SUMMARY, kTotalsColumns, kMostTotalsRows};

    CFillStore m_store;
    CString m_symbolFilter;
};

const ViewClass<CViewVorlQueryMatch> kClass{"CViewVorlQueryMatch", kOrdersFamily, IDS_TITLE_MATCHES};

} // namespace
