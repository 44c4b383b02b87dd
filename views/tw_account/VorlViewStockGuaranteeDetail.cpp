// The screen of an account's collateral: one grid for its margin purchases and one for its short sales.
#include "framework/controls/Labels.h"
#include "framework/export/CsvFile.h"
#include "framework/query/TypedSymbol.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_account/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "views/tw_account/Collateral.h"

namespace {

enum Item
{
    SequenceItem,
    AccountItem,
    StockItem,
    TradeDateItem,
    OrderNoItem,
    PledgedStockItem,
    QuantityItem,
    DiscountItem,
    PriceItem,
    AmountItem
};

constexpr ColumnLook kColumns[] = {
    {.item = SequenceItem, .caption = IDS_COL_COLLATERAL_SEQUENCE},
    {.item = AccountItem, .caption = IDS_COL_COLLATERAL_ACCOUNT},
    {.item = StockItem, .caption = IDS_COL_COLLATERAL_FOR_STOCK},
    {.item = TradeDateItem, .caption = IDS_COL_COLLATERAL_TRADE_DATE},
    {.item = OrderNoItem, .caption = IDS_COL_COLLATERAL_ORDER_NO},
    {.item = PledgedStockItem, .caption = IDS_COL_COLLATERAL_STOCK},
    {.item = QuantityItem, .caption = IDS_COL_COLLATERAL_QUANTITY},
    {.item = DiscountItem, .caption = IDS_COL_COLLATERAL_DISCOUNT},
    {.item = PriceItem, .caption = IDS_COL_COLLATERAL_PRICE},
    {.item = AmountItem, .caption = IDS_COL_COLLATERAL_AMOUNT},
};

constexpr ViewTraits kTraits{.accounts = IsStockAccount,
                             .rememberedAccount = false,
                             .lockAccount = true,
                             .queryOnOpen = true,
                             .cache = CachePolicy::Store};

constexpr FontChange kGridCaptionFont{.add = {.bold = true}, .height = 15};
constexpr COLORREF kAdjustedPriceColor = RGB(255, 0, 0);

// Shows the server's text as it is, and sorts as a number.
void AddVerbatimNumber(CStockTradeRec& record, const CString& text)
{
    record.AddItem<CXTPReportRecordItemNumber>(ToDouble(text)).SetCaption(text);
}

std::unique_ptr<CStockTradeRec> MakeRecord(const CollateralEntry& entry, const CString& accountText)
{
    auto record = std::make_unique<CStockTradeRec>();
    AddVerbatimNumber(*record, entry.sequence);
    record->AddText(accountText);
    record->AddItem<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(entry.code, entry.name), entry.code);
    record->AddItem<CXTPReportRecordItemDateTime>(entry.tradeDate, "%Y/%m/%d");
    record->AddText(entry.orderNo);
    record->AddText(Format("%s(%s)", entry.pledgedName, entry.pledgedCode));
    AddVerbatimNumber(*record, entry.quantity);
    record->AddNumber(entry.discount, "%.2f");
    CReportRecordItemNumber& price = record->AddNumber(entry.price, "%.2f");
    if (entry.priceAdjusted)
        price.SetTextColor(kAdjustedPriceColor);
    AddVerbatimNumber(*record, entry.amount);
    return record;
}

std::unique_ptr<CStockTradeRec> MakeTotalRecord(std::int64_t total)
{
    auto record = std::make_unique<CStockTradeRec>();
    record->KeepAtBottom();
    record->AddText(LoadStringById(IDS_TOTAL)).SetBold(true);
    while (record->GetItemCount() < AmountItem)
        record->AddText();
    record->AddNumber(std::to_string(total)).SetBold(true);
    return record;
}

void FillGrid(CQvtReportCtrl& grid, const std::vector<CollateralEntry>& entries, const CString& accountText)
{
    for (const CollateralEntry& entry : entries)
        grid.AddRecord(MakeRecord(entry, accountText));
    if (!entries.empty())
        grid.AddRecord(MakeTotalRecord(SumCollateral(entries)));
    grid.Populate();
    grid.AdjustColWidth();
}

// The header and the rows, in the order of the reply.
CString BuildGridCsv(const CQvtReportCtrl& grid)
{
    CString text;
    for (const ColumnLook& column : kColumns)
        AppendCsvField(text, LoadStringById(column.caption), false);
    text += '\n';
    for (const auto& record : grid.GetRecords()) {
        for (const ColumnLook& column : kColumns)
            AppendCsvField(text, record->GetItem(column.item)->GetCaption(), false);
        text += '\n';
    }
    return text;
}

class CVorlViewStockGuaranteeDetail : public CViewTitleReport
{
public:
    CVorlViewStockGuaranteeDetail() : CViewTitleReport(kCollateralForm, kTraits, kColumns)
    {
        m_shortReport.InitHeader(kColumns);
        m_symbolEdit.SetEnterCommand(IDC_QUERY);
        OnMessage(WM_HOST_ORDER, [this](HostOrderCommand, const std::vector<COrder>& orders) {
            if (!SelectLinkedAccount(orders))
                return;
            m_symbolEdit.SetWindowText({});
            ResetView();
            ContinueQuery();
        });
    }

    void OnInitialUpdate() override
    {
        CViewTitleReport::OnInitialUpdate();
        m_secondCacheSlot = true;
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        ResetView();
    }

    bool DoActive(bool active) override
    {
        m_shortReport.AdjustColWidth();
        return CViewTitleReport::DoActive(active);
    }

private:
    void OnAccountChanged() override { ResetView(); }
    void OnRequery() override { PostCommand(IDC_QUERY); }

    void OnContinueQuery() override
    {
        m_secondCacheSlot = true;
        OnQuery();
    }

    void ClearRecords() override
    {
        CViewTitleReport::ClearRecords();
        m_shortReport.RemoveAllRecords();
        m_shortReport.DoSortReset();
    }

    bool PrepareQuery() override
    {
        m_secondCacheSlot = !m_secondCacheSlot;
        m_stock = FirstWord(m_symbolEdit.GetWindowText());
        return ResolveTypedSymbol(m_symbolEdit).has_value();
    }

    bool MakeRequest() override { return SendQuery("eGuarantyDetail", {m_stock, ""}); }

    bool ParseReply(const CString& text) override
    {
        ResetView();
        const std::optional<Collateral> collateral = ParseCollateral(text);
        if (!collateral)
            return false;
        const CString accountText = m_accounts.GetWindowText();
        FillGrid(m_report, collateral->margin, accountText);
        FillGrid(m_shortReport, collateral->shortSale, accountText);
        return true;
    }

    // The host holds an account's last two answers, under the two keys in turn.
    CString GetCacheKey() const override
    {
        return Format("%d%s", m_accounts.GetCurSel(), m_secondCacheSlot ? "eRtTrans2" : "eRtTrans");
    }

    void OnExport() override
    {
        if (const CString path = ShowCsvSaveDialog(this); !path.empty())
            WriteCsvFile(this, path, BuildGridCsv(m_report) + '\n' + BuildGridCsv(m_shortReport));
    }

    CString m_stock; // the code that the query is limited to, if any
    bool m_secondCacheSlot = false;

    CEdit m_symbolEdit{this, IDC_SYMBOL};
    CColorLabel m_marginLabel{this, IDC_MARGIN_COLLATERAL_LABEL, kGridCaptionFont,
                              GetColor(PaletteColor::SummaryLabelText)};
    CColorLabel m_shortLabel{this, IDC_SHORT_COLLATERAL_LABEL, kGridCaptionFont,
                             GetColor(PaletteColor::SummaryLabelText)};
    CQvtReportCtrl m_shortReport{this, IDC_SHORT_COLLATERAL};
};

const ViewClass<CVorlViewStockGuaranteeDetail> kClass{"CVorlViewStockGuaranteeDetail", kAccountFamily, "擔保品明細"};

} // namespace
