// The screen of an account's margin holdings in detail: its margin purchases in one grid, its short sales in another.
#include "framework/report/ViewTwoGridReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_margin/Forms.h"
#include "resources/tw_margin/Strings.h"
#include "views/tw_margin/MarginHoldings.h"

namespace {

// What a cell shows of a detail row; a total row shows the same member's sum.
using Amount = std::int64_t MarginHoldingRow::*;

CTime DateOf(int date)
{
    return COrderUtil::ConvertTime(date, 0);
}

struct HoldingColumn
{
    UINT caption;
    Amount sum = nullptr; // the amount that the column shows, and sums in the total row
    CellItem (*cell)(const MarginHoldingRow&, int index) = nullptr;
};

CellItem SequenceCell(const MarginHoldingRow&, int index)
{
    return TextItem(Format("%d", index + 1));
}

CellItem SymbolCell(const MarginHoldingRow& row, int)
{
    return std::make_unique<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(row.stock, row.name), row.stock);
}

CellItem TradeDateCell(const MarginHoldingRow& row, int)
{
    return std::make_unique<CXTPReportRecordItemDateTime>(DateOf(row.tradeDate), "%Y/%m/%d");
}

CellItem EndDateCell(const MarginHoldingRow& row, int)
{
    return std::make_unique<CXTPReportRecordItemDateTime>(row.endDate == 0 ? CTime() : DateOf(row.endDate), "%Y/%m/%d");
}

CellItem TermCell(const MarginHoldingRow& row, int)
{
    return TextItem(row.termSeqNo);
}

CellItem PriceCell(const MarginHoldingRow& row, int)
{
    return NumberItem(row.originalPrice, "%.2f");
}

CellItem RateCell(const MarginHoldingRow& row, int)
{
    return NumberItem(static_cast<double>(row.rate));
}

CellItem CallCodeCell(const MarginHoldingRow& row, int)
{
    return TextItem(row.addAmountCode);
}

const HoldingColumn kPurchaseColumns[] = {
    {IDS_COL_MH_MARGIN_SEQ, nullptr, SequenceCell},
    {IDS_COL_MH_MARGIN_SYMBOL, nullptr, SymbolCell},
    {IDS_COL_MH_MARGIN_TRADE_DATE, nullptr, TradeDateCell},
    {IDS_COL_MH_MARGIN_END_DATE, nullptr, EndDateCell},
    {IDS_COL_MH_MARGIN_TERM_SEQ, nullptr, TermCell},
    {IDS_COL_MH_MARGIN_ORIGINAL_QTY, &MarginHoldingRow::originalQuantity},
    {IDS_COL_MH_MARGIN_QTY, &MarginHoldingRow::quantity},
    {IDS_COL_MH_MARGIN_PRICE, nullptr, PriceCell},
    {IDS_COL_MH_MARGIN_ORIGINAL_LOAN, &MarginHoldingRow::originalLoan},
    {IDS_COL_MH_MARGIN_LOAN, &MarginHoldingRow::loan},
    {IDS_COL_MH_MARGIN_SHORT_FUNDS, &MarginHoldingRow::shortFunds},
    {IDS_COL_MH_MARGIN_OWN_FUNDS, &MarginHoldingRow::ownFunds},
    {IDS_COL_MH_MARGIN_INTEREST, &MarginHoldingRow::interest},
    {IDS_COL_MH_MARGIN_RATE, nullptr, RateCell},
    {IDS_COL_MH_MARGIN_CALL_CODE, nullptr, CallCodeCell},
};

const HoldingColumn kShortColumns[] = {
    {IDS_COL_MH_SHORT_SEQ, nullptr, SequenceCell},
    {IDS_COL_MH_SHORT_SYMBOL, nullptr, SymbolCell},
    {IDS_COL_MH_SHORT_TRADE_DATE, nullptr, TradeDateCell},
    {IDS_COL_MH_SHORT_END_DATE, nullptr, EndDateCell},
    {IDS_COL_MH_SHORT_TERM_SEQ, nullptr, TermCell},
    {IDS_COL_MH_SHORT_ORIGINAL_QTY, &MarginHoldingRow::originalQuantity},
    {IDS_COL_MH_SHORT_QTY, &MarginHoldingRow::quantity},
    {IDS_COL_MH_SHORT_PRICE, nullptr, PriceCell},
    {IDS_COL_MH_SHORT_ORIGINAL_COLLATERAL, &MarginHoldingRow::originalLoan},
    {IDS_COL_MH_SHORT_COLLATERAL_NOW, &MarginHoldingRow::loan},
    {IDS_COL_MH_SHORT_ORIGINAL_DEPOSIT, &MarginHoldingRow::originalShortFunds},
    {IDS_COL_MH_SHORT_DEPOSIT_NOW, &MarginHoldingRow::shortFunds},
    {IDS_COL_MH_SHORT_OWN_FUNDS, &MarginHoldingRow::ownFunds},
    {IDS_COL_MH_SHORT_INTEREST, &MarginHoldingRow::interest},
    {IDS_COL_MH_SHORT_LENDING_FEE, &MarginHoldingRow::shortInterest},
    {IDS_COL_MH_SHORT_RATE, nullptr, RateCell},
    {IDS_COL_MH_SHORT_CALL_CODE, nullptr, CallCodeCell},
};

ColumnLooks LooksOf(std::span<const HoldingColumn> columns)
{
    std::vector<ColumnLook> looks;
    for (const HoldingColumn& column : columns)
        looks.push_back({.item = static_cast<int>(looks.size()),
                         .caption = column.caption,
                         .align = column.sum ? Align::Right : Align::Center});
    return looks;
}

std::unique_ptr<CStockTradeRec> MakeRecord(std::span<const HoldingColumn> columns, const MarginHoldingRow& row,
                                           int index)
{
    auto record = std::make_unique<CStockTradeRec>();
    for (const HoldingColumn& column : columns) {
        if (column.sum)
            record->AddNumber(static_cast<double>(row.*column.sum));
        else
            record->AddCell(column.cell(row, index));
    }
    return record;
}

// The sums stand under their columns; after the last of them the row has no cells.
std::unique_ptr<CStockTradeRec> MakeTotalRecord(std::span<const HoldingColumn> columns, const MarginHoldingRow& sum)
{
    auto record = std::make_unique<CStockTradeRec>();
    record->KeepAtBottom();
    record->AddText(LoadStringById(IDS_TOTAL)).SetBold(true);
    size_t last = 0;
    for (size_t index = 0; index < columns.size(); ++index) {
        if (columns[index].sum)
            last = index;
    }
    for (size_t index = 1; index <= last; ++index) {
        if (columns[index].sum)
            record->AddNumber(static_cast<double>(sum.*columns[index].sum)).SetBold(true);
        else
            record->AddText();
    }
    return record;
}

void FillGrid(CQvtReportCtrl& grid, std::span<const HoldingColumn> columns, const std::vector<MarginHoldingRow>& rows)
{
    for (size_t index = 0; index < rows.size(); ++index)
        grid.AddRecord(MakeRecord(columns, rows[index], static_cast<int>(index)));
    if (!rows.empty())
        grid.AddRecord(MakeTotalRecord(columns, SumMarginHoldings(rows)));
}

constexpr FontChange kGridCaptionFont{.height = 15};

constexpr ViewTraits kTraits{.accounts = IsStockAccount,
                             .rememberedAccount = false,
                             .lockAccount = true,
                             .queryOnOpen = true,
                             .cache = CachePolicy::Store};

class CVorlViewStockMarginHoldingDetail : public CViewTwoGridReport
{
public:
    CVorlViewStockMarginHoldingDetail()
        : CViewTwoGridReport(kMarginHoldingForm, kTraits, LooksOf(kPurchaseColumns), LooksOf(kShortColumns),
                             IDC_SECOND_GRID, "1005")
    {}

private:
    bool MakeRequest() override { return SendQuery("eUnrelidPrfitLoss", {"1005", GetQueryCode(), "A", "", "D1"}); }

    bool ParseReply(const CString& text) override
    {
        ResetView();
        const std::optional<MarginHoldings> holdings = ParseMarginHoldings(text);
        if (!holdings)
            return false;
        FillGrid(m_report, kPurchaseColumns, holdings->first);
        FillGrid(m_report2, kShortColumns, holdings->second);
        ShowGridRecords(m_report);
        if (IsUserQueryActive())
            ShowNoData(holdings->first.size() + holdings->second.size());
        ShowGridRecords(m_report2);
        return true;
    }

    CColorLabel m_firstLabel{this, IDC_FIRST_GRID_LABEL, kGridCaptionFont, GetColor(PaletteColor::SummaryLabelText)};
    CColorLabel m_secondLabel{this, IDC_SECOND_GRID_LABEL, kGridCaptionFont, GetColor(PaletteColor::SummaryLabelText)};
};

const ViewClass<CVorlViewStockMarginHoldingDetail> kClass{"CVorlViewStockMarginHoldingDetail", kMarginFamily,
                                                          "信用交易明細"};

} // namespace
