// The screen of an account's margin holdings in detail: its margin purchases in one grid, its short sales in another.
#include "framework/report/ViewTwoGridReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_margin/Forms.h"
#include "resources/tw_margin/Strings.h"
#include "views/tw_margin/MarginHoldings.h"

namespace {

// A date of 0 gets no special treatment here; EndDateCell tests for it before calling.
CTime DateOf(int date)
{
    return COrderUtil::ConvertTime(date, 0);
}

// A row of a grid: a holding and its place, or the row of the sums, which shows only the amounts.
struct HoldingLine
{
    // A reference, not a copy: the row must outlive the line. FillGrid keeps to this by holding
    // the sums in a local while their record is built.
    const MarginHoldingRow& row;
    // Counted from 0 and shown from 1. The row of the sums leaves it at 0, as SequenceCell does
    // not read it there.
    int index = 0;
    bool total = false;
};

using HoldingColumn = RecordColumn<HoldingLine>;

// A cell of a holding's own; the row of the sums leaves it empty.
template <CellItem (*Cell)(const MarginHoldingRow&)>
CellItem HoldingCell(const HoldingLine& line)
{
    // The cell function is a template argument, so each use is a plain function that a constexpr
    // table can hold. The test here spares the single cell functions from knowing about the row of
    // the sums.
    return line.total ? TextItem({}) : Cell(line.row);
}

// Sets no alignment, so the price and rate columns, which are also made with it, take the default
// rather than the right alignment of the amounts.
template <CellItem (*Cell)(const MarginHoldingRow&)>
constexpr HoldingColumn TextColumn(UINT caption)
{
    return {.caption = caption, .cell = HoldingCell<Cell>};
}

// An amount, which the row of the sums shows summed.
template <std::optional<std::int64_t> MarginHoldingRow::*Amount>
constexpr HoldingColumn AmountColumn(UINT caption)
{
    // The member pointer is a template argument because the lambda then needs no capture and fits
    // the same kind of constexpr table.
    return {.caption = caption, .align = Align::Right, .cell = [](const HoldingLine& line) {
                const std::optional<std::int64_t> amount = line.row.*Amount;
                // A missing amount is passed on as missing and not as 0, so the two stay distinct
                // up to NumberItem.
                CellItem cell = NumberItem(amount ? std::optional(static_cast<double>(*amount)) : std::nullopt);
                cell->SetBold(line.total);
                return cell;
            }};
}

CellItem SequenceCell(const HoldingLine& line)
{
    // The first holding has index 0 and shows 1. The row of the sums puts its caption in this
    // column, since it has no place of its own.
    if (!line.total)
        return TextItem(Format("%d", line.index + 1));
    CellItem cell = TextItem(LoadStringById(IDS_TOTAL));
    cell->SetBold(true);
    return cell;
}

CellItem SymbolCell(const MarginHoldingRow& row)
{
    // The item gets the formatted text for display and the bare stock code beside it.
    return std::make_unique<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(row.stock, row.name), row.stock);
}

CellItem TradeDateCell(const MarginHoldingRow& row)
{
    return std::make_unique<CXTPReportRecordItemDateTime>(DateOf(row.tradeDate), TimeWriting::Day);
}

CellItem EndDateCell(const MarginHoldingRow& row)
{
    // An end date of 0 means that there is none, so a default CTime is passed instead of
    // converting 0 as if it were a day.
    return std::make_unique<CXTPReportRecordItemDateTime>(row.endDate == 0 ? CTime() : DateOf(row.endDate),
                                                          TimeWriting::Day);
}

CellItem TermCell(const MarginHoldingRow& row)
{
    return TextItem(row.termSeqNo);
}

CellItem PriceCell(const MarginHoldingRow& row)
{
    // Two decimals in any case: 45.5 shows as 45.50.
    return NumberItem(row.originalPrice, "%.2f");
}

CellItem RateCell(const MarginHoldingRow& row)
{
    return NumberItem(row.rate ? std::optional(static_cast<double>(*row.rate)) : std::nullopt);
}

CellItem CallCodeCell(const MarginHoldingRow& row)
{
    return TextItem(row.addAmountCode);
}

// The constructor and ParseReply must use the same array for a grid, as the header comes from one
// and the cells from the other; the order here is the order of both.
constexpr HoldingColumn kPurchaseColumns[] = {
    {.caption = IDS_COL_MH_MARGIN_SEQ, .cell = SequenceCell},
    TextColumn<SymbolCell>(IDS_COL_MH_MARGIN_SYMBOL),
    TextColumn<TradeDateCell>(IDS_COL_MH_MARGIN_TRADE_DATE),
    TextColumn<EndDateCell>(IDS_COL_MH_MARGIN_END_DATE),
    TextColumn<TermCell>(IDS_COL_MH_MARGIN_TERM_SEQ),
    AmountColumn<&MarginHoldingRow::originalQuantity>(IDS_COL_MH_MARGIN_ORIGINAL_QTY),
    AmountColumn<&MarginHoldingRow::quantity>(IDS_COL_MH_MARGIN_QTY),
    TextColumn<PriceCell>(IDS_COL_MH_MARGIN_PRICE),
    AmountColumn<&MarginHoldingRow::originalLoan>(IDS_COL_MH_MARGIN_ORIGINAL_LOAN),
    AmountColumn<&MarginHoldingRow::loan>(IDS_COL_MH_MARGIN_LOAN),
    AmountColumn<&MarginHoldingRow::shortFunds>(IDS_COL_MH_MARGIN_SHORT_FUNDS),
    AmountColumn<&MarginHoldingRow::collateralValue>(IDS_COL_MH_MARGIN_COLLATERAL_VALUE),
    AmountColumn<&MarginHoldingRow::interest>(IDS_COL_MH_MARGIN_INTEREST),
    TextColumn<RateCell>(IDS_COL_MH_MARGIN_RATE),
    TextColumn<CallCodeCell>(IDS_COL_MH_MARGIN_CALL_CODE),
};

// The captions give shared fields another meaning here: originalLoan and loan appear as
// collateral, and shortFunds as the deposit. Two fields appear in this grid alone,
// originalShortFunds and shortInterest.
constexpr HoldingColumn kShortColumns[] = {
    {.caption = IDS_COL_MH_SHORT_SEQ, .cell = SequenceCell},
    TextColumn<SymbolCell>(IDS_COL_MH_SHORT_SYMBOL),
    TextColumn<TradeDateCell>(IDS_COL_MH_SHORT_TRADE_DATE),
    TextColumn<EndDateCell>(IDS_COL_MH_SHORT_END_DATE),
    TextColumn<TermCell>(IDS_COL_MH_SHORT_TERM_SEQ),
    AmountColumn<&MarginHoldingRow::originalQuantity>(IDS_COL_MH_SHORT_ORIGINAL_QTY),
    AmountColumn<&MarginHoldingRow::quantity>(IDS_COL_MH_SHORT_QTY),
    TextColumn<PriceCell>(IDS_COL_MH_SHORT_PRICE),
    AmountColumn<&MarginHoldingRow::originalLoan>(IDS_COL_MH_SHORT_ORIGINAL_COLLATERAL),
    AmountColumn<&MarginHoldingRow::loan>(IDS_COL_MH_SHORT_COLLATERAL_NOW),
    AmountColumn<&MarginHoldingRow::originalShortFunds>(IDS_COL_MH_SHORT_ORIGINAL_DEPOSIT),
    AmountColumn<&MarginHoldingRow::shortFunds>(IDS_COL_MH_SHORT_DEPOSIT_NOW),
    AmountColumn<&MarginHoldingRow::collateralValue>(IDS_COL_MH_SHORT_COLLATERAL_VALUE),
    AmountColumn<&MarginHoldingRow::interest>(IDS_COL_MH_SHORT_INTEREST),
    AmountColumn<&MarginHoldingRow::shortInterest>(IDS_COL_MH_SHORT_LENDING_FEE),
    TextColumn<RateCell>(IDS_COL_MH_SHORT_RATE),
    TextColumn<CallCodeCell>(IDS_COL_MH_SHORT_CALL_CODE),
};

std::unique_ptr<CStockTradeRec> MakeRecord(std::span<const HoldingColumn> columns, const HoldingLine& line)
{
    auto record = std::make_unique<CStockTradeRec>();
    AddCells(*record, columns, line);
    // Only the row of the sums is held at the bottom; the holdings stay free to move.
    if (line.total)
        record->KeepAtBottom();
    return record;
}

// Appends without clearing, so the caller must reset the grid first.
void FillGrid(CQvtReportCtrl& grid, std::span<const HoldingColumn> columns, const std::vector<MarginHoldingRow>& rows)
{
    for (size_t index = 0; index < rows.size(); ++index)
        grid.AddRecord(MakeRecord(columns, {.row = rows[index], .index = static_cast<int>(index)}));
    // No holdings means no row of sums either, so an empty list leaves the grid empty instead of
    // showing a lone total.
    if (!rows.empty()) {
        const MarginHoldingRow sum = SumMarginHoldings(rows);
        grid.AddRecord(MakeRecord(columns, {.row = sum, .total = true}));
    }
}

// One query serves both grids: MakeRequest sends it, and ParseReply splits the answer into
// purchases, for m_report, and short sales, for m_report2.
class CVorlViewStockMarginHoldingDetail : public CViewTwoGridReport
{
public:
    CVorlViewStockMarginHoldingDetail()
        : CViewTwoGridReport(kMarginHoldingForm, kStockDetailTraits, kPurchaseColumns, kShortColumns, IDC_SECOND_GRID,
                             "1005")
    {}

private:
    bool MakeRequest() override { return SendQuery("eUnrelidPrfitLoss", {"1005", GetQueryCode(), "A", "", "D1"}); }

    bool ParseReply(const CString& text) override
    {
        // Comes before parsing, so a reply that cannot be read returns false with the view already
        // reset, and a good one does not add its rows to the previous ones.
        ResetView();
        const std::optional<MarginHoldings> holdings = ParseMarginHoldings(text);
        // This is for a reply that did not parse. One that parsed with no holdings goes on and
        // returns true.
        if (!holdings)
            return false;
        FillGrid(m_report, kPurchaseColumns, holdings->first);
        FillGrid(m_report2, kShortColumns, holdings->second);
        ShowGridRecords(m_report);
        // The count spans both grids, so an account with no purchases and three short sales passes
        // 3 and does not count as empty. It is reported only while a query by the user is active.
        if (IsUserQueryActive())
            ShowNoData(holdings->first.size() + holdings->second.size());
        ShowGridRecords(m_report2);
        return true;
    }

    CColorLabel m_firstLabel{this, IDC_FIRST_GRID_LABEL, kFont15, GetColor(PaletteColor::SummaryLabelText)};
    CColorLabel m_secondLabel{this, IDC_SECOND_GRID_LABEL, kFont15, GetColor(PaletteColor::SummaryLabelText)};
};

const ViewClass<CVorlViewStockMarginHoldingDetail> kClass{"CVorlViewStockMarginHoldingDetail", kMarginFamily,
                                                          "信用交易明細"};

} // namespace
