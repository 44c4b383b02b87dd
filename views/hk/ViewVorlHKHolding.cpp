// The screen of a Hong Kong account's holdings at live prices, with totals by currency, from which sales start.
#include "framework/lists/SummaryList.h"
#include "framework/pages/CAInfoHtmlDlg.h"
#include "framework/report/LinkItems.h"
#include "framework/report/QuotesDue.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/OrderUtil.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"
#include "views/hk/HKHoldingQuery.h"
#include "views/hk/HKHoldingRules.h"

namespace {

constexpr int kHoldingsTab = 3;
constexpr const char* kAmountFormat = "%.2f";

struct HKHoldingRow
{
    KXP_HOLDING_HK holding;
    COrder order; // what a sale from the row starts with
};

template <class Item, class... Args>
CellItem Linked(bool link, Args&&... args)
{
    auto item = std::make_unique<Item>(std::forward<Args>(args)...);
    item->SetLink(link);
    return item;
}

// Empty for a figure that the server does not give.
CellItem Quantity(bool given, std::int64_t quantity)
{
    return NumberItem(given ? std::optional<double>(quantity) : std::nullopt);
}

CellItem Amount(std::optional<double> amount)
{
    return NumberItem(amount, kAmountFormat);
}

CellItem Amount(bool given, double amount)
{
    return Amount(given ? std::optional(amount) : std::nullopt);
}

// A sale takes what is held, so a row that does not say what it holds offers none.
bool OffersSale(const HKHoldingRow& row)
{
    return row.holding.given.held;
}

CellItem SellButton(const HKHoldingRow& row)
{
    return std::make_unique<CQvtRecItemButton>(
        CellButton{.command = RowCommand::Sell, .text = LoadStringById(IDS_SIDE_SELL), .enabled = OffersSale(row)});
}

CellItem SymbolLink(const HKHoldingRow& row)
{
    return Linked<CMultiLineProdIDItem>(true, row.order.FormatSymbolString(), row.order.symbol);
}

CellItem ServicePageLink(const HKHoldingRow& row)
{
    if (!row.holding.servicePage)
        return TextItem({});
    return Linked<CUnderlinedItem<CXTPReportRecordItemText>>(true, LoadStringById(IDS_HK_SERVICE_PAGE_LINK));
}

using CLivePriceItem = CUnderlinedItem<CXTPReportRecordItemNumber>;

// Nothing until the first quote.
CellItem LivePrice(const HKHoldingRow&)
{
    return Linked<CLivePriceItem>(true, 0.0);
}

// A sellable quantity offers itself for sale; none is no link.
CellItem Sellable(const HKHoldingRow& row)
{
    if (!row.holding.given.sellable)
        return TextItem({});
    return Linked<CMultiLineNumberItem>(true, row.holding.sellable);
}

constexpr RecordColumn<HKHoldingRow> kColumns[] = {
    ButtonColumn<ItemMaker<HKHoldingRow>>(IDS_COL_HK_SELL, &SellButton),
    {.caption = IDS_COL_HK_KIND,
     .width = 96,
     .cell = [](const HKHoldingRow& row) { return TextItem(HKHoldingKindName(row.holding.orderType)); }},
    {.caption = IDS_COL_SYMBOL, .width = 180, .cell = &SymbolLink},
    {.caption = IDS_COL_HK_SERVICE_PAGE, .width = 180, .cell = &ServicePageLink},
    {.caption = IDS_COL_HK_LIVE_PRICE, .width = 64, .align = Align::Right, .cell = &LivePrice},
    {.caption = IDS_COL_HK_YESTERDAY,
     .align = Align::Right,
     .cell = [](const HKHoldingRow& row) { return Quantity(row.holding.given.yesterday, row.holding.yesterday); }},
    {.caption = IDS_COL_HK_BOUGHT_TODAY,
     .align = Align::Right,
     .cell = [](const HKHoldingRow& row) { return Quantity(row.holding.given.boughtToday, row.holding.boughtToday); }},
    {.caption = IDS_COL_HK_SOLD_TODAY,
     .align = Align::Right,
     .cell = [](const HKHoldingRow& row) { return Quantity(row.holding.given.soldToday, row.holding.soldToday); }},
    {.caption = IDS_COL_HK_SELL_ORDERED,
     .align = Align::Right,
     .cell = [](const HKHoldingRow& row) { return Quantity(row.holding.given.sellOrdered, row.holding.sellOrdered); }},
    {.caption = IDS_COL_HK_SELLABLE, .width = 120, .align = Align::Right, .cell = &Sellable},
    {.caption = IDS_COL_HK_COST,
     .width = 120,
     .align = Align::Right,
     .cell = [](const HKHoldingRow& row) { return Amount(row.holding.given.cost, row.holding.cost); }},
    {.caption = IDS_COL_HK_REFERENCE_VALUE,
     .width = 120,
     .align = Align::Right,
     .cell = [](const HKHoldingRow& row) { return Amount(HKReferenceValue(row.holding)); }},
    {.caption = IDS_COL_HK_VALUE_DIFFERENCE,
     .width = 120,
     .align = Align::Right,
     .visible = false,
     .cell = [](const HKHoldingRow& row) { return Amount(HKValueDifference(row.holding)); }},
    {.caption = IDS_COL_PROFIT_RATE,
     .width = 120,
     .align = Align::Right,
     .visible = false,
     .cell = [](const HKHoldingRow& row) { return Amount(HKValueDifferenceRatio(row.holding)); }},
    {.caption = IDS_COL_HK_UNSETTLED_BUYS,
     .width = 120,
     .align = Align::Right,
     .cell =
         [](const HKHoldingRow& row) { return Amount(row.holding.given.unsettledBuys, row.holding.unsettledBuys); }},
    {.caption = IDS_COL_HK_UNSETTLED_SELLS,
     .width = 120,
     .align = Align::Right,
     .cell =
         [](const HKHoldingRow& row) { return Amount(row.holding.given.unsettledSells, row.holding.unsettledSells); }},
    {.caption = IDS_COL_HK_CURRENCY_NAME,
     .width = 64,
     .cell = [](const HKHoldingRow& row) { return TextItem(row.holding.currencyName); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .width = 64,
     .cell = [](const HKHoldingRow& row) { return TextItem(HKSettlementText(row.holding.settlement)); }},
};

constexpr int kLivePriceItem = ItemOf(kColumns, &LivePrice);
constexpr int kSymbolItem = ItemOf(kColumns, &SymbolLink);
constexpr int kServicePageItem = ItemOf(kColumns, &ServicePageLink);
constexpr int kSellableItem = ItemOf(kColumns, &Sellable);

constexpr ListColumn kLabel{.align = Align::Left, .width = 80};
constexpr ListColumn kValue{.align = Align::Right, .width = 80};
constexpr ListColumn kSummaryColumns[] = {kLabel, kValue, kLabel, kValue};

constexpr ViewTraits kTraits{.accounts = IsHKAccount, .autoQuery = true};

class CVorlHKHoldingRec : public CTableRecord<HKHoldingRow>
{
public:
    explicit CVorlHKHoldingRec(const HKHoldingRow& row) : CTableRecord(kColumns, row)
    {
        SetOrder(std::make_shared<COrder>(row.order));
    }
};

const CVorlHKHoldingRec* HoldingRecordOf(const CXTPReportRecord* record)
{
    const auto* row = dynamic_cast<const CVorlHKHoldingRec*>(record);
    return row && row->GetOrder() ? row : nullptr;
}

class CViewVorlHKHolding : public CViewTitleReport
{
public:
    CViewVorlHKHolding() : CViewTitleReport(kHKHoldingForm, kTraits, kColumns)
    {
        WatchStockMgr();
        WatchTradeEvents(kStockPositionCategories);
        WatchRequery(RefreshKind::Stock);
        OnCommand(IDC_HK_COMBO1, [this] { PostRequery(); });
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice) && !symbol.empty() && UpdateListedQuoteCells(symbol, kLivePriceItem))
                m_totalsDue.Ask();
        });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnSellButton(notify); });
        OnMessage(NM_REPORT_HYPERLINK, [this](const ReportNotify& notify) { OnLinkClicked(notify); });
    }

    void ResetView() override
    {
        CViewTitleReport::ResetView();
        m_summary.Clear();
    }

private:
    void SetUpView() override { m_market.Fill(CHKMarketCombo::AllItem::Added); }

    void OnAccountChanged() override
    {
        RememberHKAccount();
        PostRequery();
    }

    CString GetServiceId() { return GetQvtViewFace() ? GetQvtViewFace()->GetServiceName(*this) : CString(); }

    bool MakeRequest() override { return SendQuery(MakeHKHoldingRequest(GetServiceId(), IsUserQueryActive())); }

    bool MakeResult(const ITSResult& result) override
    {
        const std::optional<std::vector<KXP_HOLDING_HK>> holdings =
            ReadHKHoldings(result, m_market.GetMarkets(), m_market.GetChosenId(),
                           [this](std::string_view account) { return IsAskedAccount(account); });
        if (!holdings)
            return false;
        ShowQueryTime(result.GetServerTime());
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::HongKong);
        ResetView();
        ShowHoldings(*holdings);
        return true;
    }

    void ShowHoldings(const std::vector<KXP_HOLDING_HK>& holdings)
    {
        std::vector<CString> symbols;
        for (const KXP_HOLDING_HK& holding : holdings) {
            HKHoldingRow row{.holding = holding,
                             .order = MakeHKHoldingOrder(holding, GetActiveConfigFace(), m_accounts)};
            auto record = std::make_unique<CVorlHKHoldingRec>(row);
            m_quotes.AddQuoteRecord(holding.symbol, record.get());
            m_report.AddRecord(std::move(record));
            symbols.push_back(holding.symbol);
        }
        RefreshListedQuotes(Join(symbols, ","), kLivePriceItem);
        ShowTotals();
        ShowRecords();
    }

    // The price that the quote has just shown stays a link, which starts a sale.
    bool OnRowValueChanged(COrder& order, CStockTradeRec& record, const CStockKey&) override
    {
        const auto* shown = record.GetItem<CXTPReportRecordItemNumber>(kLivePriceItem);
        if (!shown)
            return true;
        auto linked = std::make_unique<CLivePriceItem>(order.livePrice);
        linked->SetCaption(shown->GetCaption());
        linked->SetLink(true);
        record.ReplaceItem(kLivePriceItem, std::move(linked));
        return true;
    }

    // Valued at the prices on show.
    void ShowTotals()
    {
        std::vector<HKPricedHolding> priced;
        for (const CVorlHKHoldingRec* row : GetRecordsOf<CVorlHKHoldingRec>())
            priced.push_back({&row->GetRow().holding, row->GetOrder()->livePrice});
        CSummaryList::Rows rows;
        for (const HKCurrencyTotal& total : SumHKHoldingValues(priced)) {
            rows.push_back({LoadStringById(IDS_HK_TOTAL_OF_CURRENCY), total.name, LoadStringById(IDS_HK_TOTAL_VALUE),
                            total.value ? COrderUtil::ConvertNumber(Format(kAmountFormat, *total.value)) : CString()});
        }
        m_summary.SetRows(rows);
    }

    // The row's button sells what the account holds, at the price now.
    void OnSellButton(const ReportNotify& notify)
    {
        const CVorlHKHoldingRec* row = HoldingRecordOf(notify.record);
        if (!row || notify.command != RowCommand::Sell || !OffersSale(row->GetRow()))
            return;
        COrder order = *row->GetOrder();
        order.price = order.livePrice;
        order.volume = row->GetRow().holding.held;
        ActivateTradeTab(order.dealKind, kHoldingsTab, 0);
        PrefillTradeBar(order);
    }

    // The sellable quantity offers itself for sale; the symbol and the price offer a sale of no volume yet.
    void OnLinkClicked(const ReportNotify& notify)
    {
        const CVorlHKHoldingRec* row = HoldingRecordOf(notify.record);
        if (!row)
            return;
        const COrder& holding = *row->GetOrder();
        if (notify.item == kServicePageItem) {
            if (row->GetRow().holding.servicePage)
                OpenServicePage(holding);
            return;
        }
        std::int64_t volume = 0;
        if (notify.item == kSellableItem) {
            if (!row->GetRow().holding.given.sellable)
                return;
            volume = TruncateToInt64(row->GetRow().holding.sellable);
        } else if (notify.item != kSymbolItem && notify.item != kLivePriceItem) {
            const auto* number = row->GetItem<CXTPReportRecordItemNumber>(notify.item);
            volume = number ? std::max<std::int64_t>(TruncateToInt64(number->GetValue()), 0) : 0;
        }
        COrder order = holding;
        order.price = holding.livePrice;
        order.volume = volume;
        PrefillTradeDialog(order);
    }

    void OpenServicePage(const COrder& holding)
    {
        CCAInfoHtmlDlg dialog(this);
        dialog.SetArgs(KWGetTradeID(holding.symbol).value_or(holding.symbol), holding.accountId,
                       holding.secondAccountId);
        dialog.DoModal();
    }

    CHKMarketCombo m_market{this, IDC_HK_COMBO1};
    CSummaryList m_summary{this, IDC_SUMMARY, kSummaryColumns};
    // The totals after a burst of quotes, such as the answers to the subscriptions of every row: once for all of them.
    CQuotesDue m_totalsDue{*this, [this] { ShowTotals(); }};
};

const ViewClass<CViewVorlHKHolding> kClass{"CViewVorlHKHolding", kHKFamily, "港股庫存"};

} // namespace
