// The screen of an account's collateral: one grid for its margin purchases and one for its short sales.
#include "framework/controls/Labels.h"
#include "framework/export/CsvFile.h"
#include "framework/query/TypedSymbol.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_account/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "views/tw_account/Collateral.h"

namespace {

constexpr FontChange kGridCaptionFont{.add = {.bold = true}, .height = 15};
constexpr COLORREF kAdjustedPriceColor = RGB(255, 0, 0);

// A line of a grid: an entry, or the total below them.
struct CollateralLine
{
    const CollateralEntry* entry = nullptr; // null for the total
    CString accountText;
    std::optional<std::int64_t> total;
};

using Line = CollateralLine;

// Shows the server's text as it is, and sorts as a number.
CellItem VerbatimNumber(const CString& text)
{
    auto item = std::make_unique<CXTPReportRecordItemNumber>(ToDouble(text));
    item->SetCaption(text);
    return item;
}

CellItem Bold(CellItem item)
{
    item->SetBold(true);
    return item;
}

// A cell that only an entry has; the total leaves it empty.
template <CellItem (*Make)(const CollateralEntry&)>
CellItem EntryCell(const Line& line)
{
    return line.entry ? Make(*line.entry) : TextItem({});
}

CellItem TradedStockItem(const CollateralEntry& entry)
{
    return std::make_unique<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(entry.code, entry.name),
                                                     entry.code);
}

CellItem TradeDateItem(const CollateralEntry& entry)
{
    return std::make_unique<CXTPReportRecordItemDateTime>(entry.tradeDate, TimeWriting::Day);
}

CellItem PledgedStockItem(const CollateralEntry& entry)
{
    return TextItem(Format("%s(%s)", entry.pledgedName, entry.pledgedCode));
}

CellItem PriceItem(const CollateralEntry& entry)
{
    CellItem price = NumberItem(entry.price, "%.2f");
    if (entry.priceAdjusted)
        price->SetTextColor(kAdjustedPriceColor);
    return price;
}

constexpr RecordColumn<Line> kColumns[] = {
    {.caption = IDS_COL_COLLATERAL_SEQUENCE,
     .cell =
         [](const Line& line) {
             return line.entry ? VerbatimNumber(line.entry->sequence) : Bold(TextItem(LoadStringById(IDS_TOTAL)));
         }},
    {.caption = IDS_COL_COLLATERAL_ACCOUNT,
     .cell = [](const Line& line) { return TextItem(line.entry ? line.accountText : CString()); }},
    {.caption = IDS_COL_COLLATERAL_FOR_STOCK, .cell = EntryCell<TradedStockItem>},
    {.caption = IDS_COL_COLLATERAL_TRADE_DATE, .cell = EntryCell<TradeDateItem>},
    {.caption = IDS_COL_COLLATERAL_ORDER_NO,
     .cell = EntryCell<[](const CollateralEntry& entry) { return TextItem(entry.orderNo); }>},
    {.caption = IDS_COL_COLLATERAL_STOCK, .cell = EntryCell<PledgedStockItem>},
    {.caption = IDS_COL_COLLATERAL_QUANTITY,
     .cell = EntryCell<[](const CollateralEntry& entry) { return NumberItem(entry.quantity); }>},
    {.caption = IDS_COL_COLLATERAL_DISCOUNT,
     .cell = EntryCell<[](const CollateralEntry& entry) { return NumberItem(entry.discount, "%.2f"); }>},
    {.caption = IDS_COL_COLLATERAL_PRICE, .cell = EntryCell<PriceItem>},
    {.caption = IDS_COL_COLLATERAL_AMOUNT,
     .cell =
         [](const Line& line) {
             return line.entry ? NumberItem(line.entry->amount)
                               : Bold(line.total ? NumberItem(CString(std::to_string(*line.total))) : TextItem({}));
         }},
};

std::unique_ptr<CStockTradeRec> MakeRecord(const Line& line)
{
    auto record = std::make_unique<CStockTradeRec>();
    AddCells(*record, kColumns, line);
    return record;
}

void FillGrid(CQvtReportCtrl& grid, const std::vector<CollateralEntry>& entries, const CString& accountText)
{
    for (const CollateralEntry& entry : entries)
        grid.AddRecord(MakeRecord({.entry = &entry, .accountText = accountText}));
    if (!entries.empty()) {
        std::unique_ptr<CStockTradeRec> total = MakeRecord({.total = SumCollateral(entries)});
        total->KeepAtBottom();
        grid.AddRecord(std::move(total));
    }
    grid.Populate();
    grid.AdjustColWidth();
}

// The header and the rows, in the order of the reply.
CString BuildGridCsv(const CQvtReportCtrl& grid)
{
    CString text;
    for (const auto& column : kColumns)
        AppendCsvField(text, LoadStringById(column.caption), false);
    text += '\n';
    for (const auto& record : grid.GetRecords()) {
        for (int item = 0; item < record->GetItemCount(); ++item)
            AppendCsvField(text, record->GetItem(item)->GetCaption(), false);
        text += '\n';
    }
    return text;
}

class CVorlViewStockGuaranteeDetail : public CViewTitleReport
{
public:
    CVorlViewStockGuaranteeDetail() : CViewTitleReport(kCollateralForm, kStockStandingTraits, kColumns)
    {
        m_shortReport.InitHeader(ColumnLooks(kColumns));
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

    bool DoActive(bool active) override
    {
        m_shortReport.AdjustColWidth();
        return CViewTitleReport::DoActive(active);
    }

private:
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
        // A refused code changes nothing that the last query left.
        if (!ResolveTypedSymbol(m_symbolEdit))
            return false;
        m_secondCacheSlot = !m_secondCacheSlot;
        m_stock = FirstWord(m_symbolEdit.GetWindowText());
        return true;
    }

    bool MakeRequest() override { return SendQuery("eGuarantyDetail", {m_stock, ""}); }

    bool ParseReply(const CString& text) override
    {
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
