// The screen of the day's stock fills, one row an order, ordered by symbol with the shares bought and sold of each.
// A row's link opens the fills of its order.
#include "framework/detail/ViewVorlMatchDetailDlg.h"
#include "framework/orders/CellTexts.h"
#include "framework/orders/FillStore.h"
#include "framework/orders/StockOrderCells.h"
#include "framework/orders/TradeTypeChoices.h"
#include "framework/report/ViewDayReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "platform/ui/Palette.h"
#include "resources/tw_margin/Forms.h"
#include "resources/tw_margin/Strings.h"
#include "views/tw_margin/DealSummary.h"

namespace {

constexpr COLORREF kLinkColor = RGB(0, 0, 255);
constexpr COLORREF kBoughtBand = RGB(255, 200, 200);
constexpr COLORREF kSoldBand = RGB(200, 255, 255);
constexpr const char* kBoughtCaption = "買進股數小計";
constexpr const char* kSoldCaption = "賣出股數小計";

// One row of the grid: a merged fill, or the subtotal of a symbol.
struct DealLine
{
    const COrder* fill = nullptr;
    const DealSubtotal* subtotal = nullptr;
};

CellMetrics FillCell(const DealLine& line, CString text)
{
    if (!line.fill)
        return {};
    return {.text = std::move(text), .color = kBlack, .background = kWhite};
}

CString SharesText(std::int64_t shares)
{
    return shares == 0 ? CString(kNoValueText) : COrderUtil::ConvertNumber(Format("%lld", shares), 0);
}

// The subtotal's two halves: what was bought on the left, what was sold on the right.
CellMetrics BoughtBand(CString text, bool colored)
{
    CellMetrics cell{.text = std::move(text), .background = kBoughtBand};
    if (colored)
        cell.color = GetColor(PaletteColor::BuyFrame);
    return cell;
}

CellMetrics SoldBand(CString text, bool colored)
{
    CellMetrics cell{.text = std::move(text), .background = kSoldBand};
    if (colored)
        cell.color = GetColor(PaletteColor::SellFrame);
    return cell;
}

CellMetrics SymbolCell(const DealLine& line)
{
    return line.fill ? FillCell(line, line.fill->FormatSymbolString()) : BoughtBand({}, false);
}

CellMetrics OrderTypeCell(const DealLine& line)
{
    if (!line.fill)
        return BoughtBand({}, false);
    CellMetrics cell = FillCell(line, line.fill->FormatOTString(DealMgr()->GetCreditType(), true));
    cell.color = CStockTradeRec::GetBSTextColor(*line.fill);
    return cell;
}

CellMetrics PriceCell(const DealLine& line)
{
    if (!line.fill)
        return BoughtBand(kBoughtCaption, true);
    constexpr int kTaiwanDollarDecimals = 3;
    const COrder& fill = *line.fill;
    if (!fill.Gives(OrderFigure::Price))
        return FillCell(line, {});
    if (COrderUtil::IsStockTWD(fill.symbol))
        return FillCell(
            line, FormatPriceCell(CTradeUtility::Rounding(fill.price, kTaiwanDollarDecimals), kTaiwanDollarDecimals));
    return FillCell(line, FormatPriceCell(fill.price, fill.priceDecimals));
}

CellMetrics VolumeCell(const DealLine& line)
{
    if (!line.fill)
        return BoughtBand(SharesText(line.subtotal->bought), true);
    if (!line.fill->Gives(OrderFigure::Volume))
        return FillCell(line, {});
    return FillCell(line, COrderUtil::ConvertNumber(Format("%lld", line.fill->volume), 0));
}

CellMetrics AmountCell(const DealLine& line)
{
    if (!line.fill)
        return SoldBand(kSoldCaption, true);
    return FillCell(line, line.fill->Gives(OrderFigure::Amount) ? FormatAmountCell(*line.fill) : CString());
}

CellMetrics TradeTypeCell(const DealLine& line)
{
    return line.fill ? FillCell(line, GetOTText(line.fill->tradeType))
                     : SoldBand(SharesText(line.subtotal->sold), true);
}

CellMetrics TimeCell(const DealLine& line)
{
    return line.fill ? FillCell(line, FormatTimeStamp(line.fill->matchTime, line.fill->matchMilliseconds))
                     : SoldBand({}, false);
}

CellMetrics AccountCell(const DealLine& line)
{
    return line.fill ? FillCell(line, line.fill->accountId) : SoldBand({}, false);
}

CellMetrics OrderNoCell(const DealLine& line)
{
    return line.fill ? FillCell(line, line.fill->orderNo) : SoldBand({}, false);
}

CellMetrics LinkCell(const DealLine& line)
{
    if (!line.fill)
        return SoldBand({}, false);
    CellMetrics cell = FillCell(line, LoadStringById(IDS_DEAL_DETAIL_LINK));
    cell.color = kLinkColor;
    cell.link = true;
    return cell;
}

// The rows keep the order of symbol and time, with each subtotal under its symbol: the header does not sort them.
using DealColumn = QvqFieldReport<CellMetrics (*)(const DealLine&)>;
constexpr DealColumn kColumns[] = {
    {.caption = IDS_COL_DEAL_SYMBOL, .width = 180, .sortable = false, .cell = &SymbolCell},
    {.caption = IDS_COL_ORDER_TYPE, .width = 130, .sortable = false, .cell = &OrderTypeCell},
    {.caption = IDS_COL_DEAL_PRICE, .align = Align::Right, .sortable = false, .cell = &PriceCell},
    {.caption = IDS_COL_MATCH_VOLUME, .align = Align::Right, .sortable = false, .cell = &VolumeCell},
    {.caption = IDS_COL_DEAL_AMOUNT, .width = 180, .align = Align::Right, .sortable = false, .cell = &AmountCell},
    {.caption = IDS_COL_FILL_TRADE_TYPE, .align = Align::Right, .sortable = false, .cell = &TradeTypeCell},
    {.caption = IDS_COL_DEAL_TIME, .align = Align::Right, .sortable = false, .cell = &TimeCell},
    {.caption = IDS_COL_TRADE_ACCOUNT, .align = Align::Right, .sortable = false, .cell = &AccountCell},
    {.caption = IDS_COL_FILL_ORDER_NO, .align = Align::Right, .sortable = false, .cell = &OrderNoCell},
    {.caption = IDS_COL_DETAIL_BUTTON, .sortable = false, .cell = &LinkCell},
};
constexpr int kLinkItem = ItemOf(kColumns, &LinkCell);

constexpr ViewTraits kTraits{
    .title = IDS_TITLE_MATCHES, .accounts = IsStockAccount, .allAccountsItem = true, .autoQuery = true};

bool PassesTradeType(const COrder& fill, std::optional<TradeType> wanted)
{
    return wanted && (*wanted == TradeType::AllStock || *wanted == fill.tradeType);
}

class CViewVorlStockMatchSum : public CViewDayReport
{
public:
    CViewVorlStockMatchSum() : CViewDayReport(kDealSummaryForm, kTraits, kColumns, {MarketKind::Stock})
    {
        m_symbolEdit.SetEnterCommand(IDC_QUERY);
        WatchRequery(RefreshKind::Stock);
        WatchTradeEvents(kFillCategory);
        OnCommand(IDC_DEAL_TRADE_TYPE, [this] { ApplyFilters(); });
        OnCommand(IDC_DEAL_SUBTOTALS, [this] { ApplyFilters(); });
        OnMessage(NM_REPORT_HYPERLINK, [this](const ReportNotify& notify) { OpenFillDetail(notify); });
    }

private:
    void SetUpView() override
    {
        DealMgr()->InitTaxAndFee();
        if (IsEmergingTabShown() && !m_tradeType.SelectData(TradeType::Emerging))
            m_tradeType.SetCurSel(0);
        CViewDayReport::SetUpView();
    }

    void SetUpForAccount() override
    {
        RefillStockKindCombo(m_tradeType, GetQvtViewFace() ? GetQvtViewFace()->GetTradeBar() : nullptr);
    }

    void OnTradeTabChanged() override
    {
        m_tradeType.SelectData(IsEmergingTabShown() ? TradeType::Emerging : TradeType::AllStock);
    }

    void SaveCacheChoices(CQvtCacheItem& item) const override
    {
        item.choices = {m_tradeType.GetSelectedData().value_or(-1), 0};
    }

    void RestoreCacheChoices(const CQvtCacheItem& item) override { m_tradeType.SelectData(item.choices[0]); }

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
        return KXPRequest_QueryMatch(
            DealMgr()->GetTSObject(),
            {.tradeDate = GetQueryDate(static_cast<TradeType>(GetViewData())), .automatic = !IsUserQueryActive()});
    }

    bool StoreResult(const ITSResult& result, MarketKind) override
    {
        const std::optional<std::vector<KXP_QUERYMATCH_RECORD>> records = KXPResult_QueryMatch(result);
        if (!records)
            return false;
        std::vector<COrder> fills;
        fills.reserve(records->size());
        for (const KXP_QUERYMATCH_RECORD& record : *records) {
            COrder fill;
            fill.ImportMatchResData(record);
            if (CompleteOrder(fill))
                fills.push_back(std::move(fill));
        }
        m_store.Put(std::move(fills));
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::Stock);
        return true;
    }

    void ClearStore() override
    {
        m_store.Clear();
        m_fills.clear();
        m_rows.clear();
    }

    // The grid: the fills are always merged before they are shown, also those of a query that broke off.

    void RefreshRows() override
    {
        const std::optional<TradeType> tradeType = m_tradeType.GetSelectedData<TradeType>();
        m_fills.clear();
        m_fills.reserve(m_store.GetFills().size());
        for (const COrder& fill : m_store.GetFills()) {
            if ((m_symbolFilter.empty() || fill.symbol == m_symbolFilter) && PassesTradeType(fill, tradeType))
                m_fills.push_back(fill);
        }
        MergeSameOrder(m_fills);
        m_rows = ArrangeDealRows(m_fills, m_subtotals.GetCheck());
        ShowEntries(m_rows.size());
    }

    DealLine LineOf(int entry) const
    {
        if (entry < 0 || entry >= std::ssize(m_rows))
            return {};
        const DealRow& row = m_rows[static_cast<size_t>(entry)];
        if (const size_t* index = std::get_if<size_t>(&row))
            return {.fill = &m_fills[*index]};
        return {.subtotal = &std::get<DealSubtotal>(row)};
    }

    CellMetrics GetCellValue(int entry, RowKind, int item) const override
    {
        const DealLine line = LineOf(entry);
        if ((!line.fill && !line.subtotal) || item < 0 || item >= std::ssize(kColumns))
            return {};
        return kColumns[item].cell(line);
    }

    EntrySortKey BuildSortKey(int, int) const override { return {}; }

    COrder GetEntryOrder(int entry) const override
    {
        const DealLine line = LineOf(entry);
        return line.fill ? *line.fill : COrder{};
    }

    bool IsRowActionAllowed(const Line& line, int item) const override
    {
        return item == kLinkItem && LineOf(line.entry).fill;
    }

    void OpenFillDetail(const ReportNotify& notify)
    {
        const Line* line = GetLine(notify.row);
        CQvtViewInterface* host = GetQvtViewFace();
        if (!line || !host || !IsRowActionAllowed(*line, notify.item))
            return;
        if (std::optional<COrder> fill = GetNotifiedOrder(notify))
            CViewVorlMatchDetailDlg(host->GetServiceName(*this), std::move(fill), this).DoModal();
    }

    CComboBox m_tradeType{this, IDC_DEAL_TRADE_TYPE};
    CEdit m_symbolEdit{this, IDC_SYMBOL};
    CCheckButton m_subtotals{this, IDC_DEAL_SUBTOTALS};

    CFillStore m_store;          // a fill that a reply brings again counts once
    std::vector<COrder> m_fills; // merged, and under the filters
    std::vector<DealRow> m_rows;
    CString m_symbolFilter;
};

const ViewClass<CViewVorlStockMatchSum> kClass{"CViewVorlStockMatchSum", kMarginFamily, IDS_TITLE_MATCHES};

} // namespace
