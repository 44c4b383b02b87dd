/*
 * Lists the fills of one stock entry with their subtotals in a grid and writes a heading and the
 * average prices into two labels. SetTitleDetail does the filling: it arranges m_fills into lines,
 * wraps each in a DetailRow whose cells come from kColumns, then sets the labels. OnInitDialog
 * runs it on the fills given to the constructor. OnRefresh first replaces m_fills from m_source
 * and empties the grid, because SetTitleDetail only adds rows.
 */
#include "views/tw_margin/ViewVorlStockOrderEstimateDetailDlg.h"

#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/report/ColumnTable.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/trade/TradeUtility.h"
#include "platform/ui/Palette.h"
#include "resources/tw_margin/Forms.h"
#include "resources/tw_margin/Strings.h"
#include "views/tw_margin/EstimateDetail.h"

namespace {

// A line with what the whole list shares: the stock's unit and whether it trades in dollars.
struct DetailRow
{
    // An unset fill marks a subtotal, whose figures are then in line.total; the methods below and
    // the text functions choose by it.
    EstimateDetailLine line;
    int volUnit;
    bool twd;

    OrderType Type() const { return line.fill ? line.fill->orderType : line.total.orderType; }
    Side GetSide() const { return line.fill ? line.fill->side : line.total.side; }
    std::int64_t Quantity() const { return line.fill ? line.fill->volume : line.total.quantity; }
};

CString TypeWord(OrderType type, Side side)
{
    // The formatter takes a whole order, so a temporary one carries the two fields. That lets a
    // subtotal share the wording of a fill.
    COrder order;
    order.orderType = type;
    order.side = side;
    return CTradeFormatUtil::FormatStockTypeWord(order, 2);
}

// A unit of 0 shows shares.
CString QuantityText(const DetailRow& row)
{
    // Integer division drops a part unit: 2,500 shares at a unit of 1,000 show 2. The test also
    // keeps a unit of 0 from dividing.
    const std::int64_t quantity = row.volUnit > 0 ? row.Quantity() / row.volUnit : row.Quantity();
    return COrderUtil::ConvertNumber(Format("%lld", static_cast<long long>(quantity)), 0);
}

CString PriceText(const DetailRow& row)
{
    if (row.line.fill) {
        // The count sets the rounding, while the text has three decimals either way: with
        // priceDecimals at 2, 10.256 becomes 10.26 and shows as 10.260. A negative count falls
        // back to 3.
        const int decimals = row.twd || row.line.fill->priceDecimals < 0 ? 3 : row.line.fill->priceDecimals;
        return Format("%.03f", CTradeUtility::Rounding(row.line.fill->price, decimals));
    }
    return row.twd ? Format("%.03f", CTradeUtility::Rounding(row.line.total.average, 3))
                   : Format("%.04f", CTradeUtility::Rounding(row.line.total.average, 4));
}

// Dollars cut to the dollar; another currency rounded to the cent, a fill shown with its price's decimals and a total
// with four.
CString AmountText(const DetailRow& row)
{
    constexpr int kCents = 2;
    constexpr int kTotalDecimals = 4;
    constexpr int kUnknownDecimals = 6; // as many as a plain "%f"
    const double amount = row.line.fill ? row.line.fill->amount : row.line.total.amount;
    // The cut must come before Format, since "%.f" rounds to the nearest: 1234.9 is cut to 1234,
    // where the format alone would write 1235.
    if (row.twd)
        return COrderUtil::ConvertNumber(Format("%.f", CutToDollar(amount)), 0);
    int decimals = kTotalDecimals;
    if (row.line.fill)
        decimals = row.line.fill->priceDecimals >= 0 ? row.line.fill->priceDecimals : kUnknownDecimals;
    // Rounding and display are separate steps: a total of 12.346 is rounded to 12.35 and then
    // written with four decimals, 12.3500.
    return COrderUtil::ConvertNumber(FormatDecimals(CTradeUtility::Rounding(amount, kCents), decimals), -1);
}

// Takes the item over and hands it back, so that a column can build and colour its cell in one
// expression.
CellItem Colored(CellItem item, const DetailRow& row)
{
    item->SetTextColor(row.GetSide() == Side::Buy ? GetColor(PaletteColor::BuyFrame)
                                                  : GetColor(PaletteColor::SellFrame));
    return item;
}

// Both the header, through ColumnLooks, and the records read this table, so a column moved here
// moves in both.
constexpr RecordColumn<DetailRow> kColumns[] = {
    {.caption = IDS_COL_SYMBOL,
     .width = 180,
     .cell = [](const DetailRow& row) -> CellItem {
         if (!row.line.fill)
             return TextItem({});
         return Colored(
             std::make_unique<CReportRecordItemProdID>(row.line.fill->FormatSymbolString(), row.line.fill->symbol),
             row);
     }},
    {.caption = IDS_COL_KIND,
     .cell =
         [](const DetailRow& row) {
             CString text = TypeWord(row.Type(), row.GetSide());
             // A subtotal leaves the symbol and order number blank, so this word is what names it
             // as one.
             if (!row.line.fill)
                 text += LoadStringById(IDS_SUBTOTAL);
             return Colored(TextItem(text), row);
         }},
    {.caption = IDS_COL_MATCH_VOLUME,
     .width = 96,
     .align = Align::Right,
     .cell = [](const DetailRow& row) { return Colored(NumberItem(QuantityText(row)), row); }},
    {.caption = IDS_COL_MATCH_PRICE,
     .width = 96,
     .align = Align::Right,
     .cell = [](const DetailRow& row) { return Colored(NumberItem(PriceText(row)), row); }},
    {.caption = IDS_COL_MATCH_AMOUNT,
     .width = 52,
     .align = Align::Right,
     .cell = [](const DetailRow& row) { return Colored(NumberItem(AmountText(row)), row); }},
    {.caption = IDS_COL_ORDER_NO,
     .cell =
         [](const DetailRow& row) {
             return Colored(TextItem(row.line.fill ? row.line.fill->orderNo : CString{}), row);
         }},
};

// "現股買進 均價 1,003.750" for each total, side by side.
CString SummaryOf(const std::vector<EstimateDetailTotal>& totals)
{
    std::vector<CString> parts;
    for (const EstimateDetailTotal& total : totals)
        parts.push_back(Format("%s %s %.03f", TypeWord(total.orderType, total.side), LoadStringById(IDS_AVERAGE_PRICE),
                               CTradeUtility::Rounding(total.average, 3)));
    CString text;
    // Two spaces separate the parts, with none before the first. No totals give an empty text,
    // which SetTitleDetail tests for.
    for (const CString& part : parts)
        text += (text.empty() ? "" : "  ") + part;
    return text;
}

} // namespace

CViewVorlStockOrderEstimateDetailDlg::CViewVorlStockOrderEstimateDetailDlg(CString accountText, CString entryKey,
                                                                           CEstimateBook::Fills fills,
                                                                           FillSource source, CWnd* parent)
    : CDialog(kEstimateDetailForm, parent), m_accountText(std::move(accountText)), m_entryKey(std::move(entryKey)),
      m_fills(std::move(fills)), m_source(std::move(source)), m_report(this, IDC_REPORT),
      m_lineLabel(this, IDC_DETAIL_LINE), m_summaryLabel(this, IDC_DETAIL_SUMMARY)
{
    // Only the header is set up here; the rows wait for OnInitDialog.
    m_report.InitHeader(ColumnLooks(kColumns));
    OnCommand(IDC_DETAIL_REFRESH, [this] { OnRefresh(); });
    OnCommand(IDC_DETAIL_CLOSE, [this] { OnOK(); });
}

void CViewVorlStockOrderEstimateDetailDlg::OnInitDialog()
{
    SetTitleDetail();
}

void CViewVorlStockOrderEstimateDetailDlg::OnRefresh()
{
    if (!m_source)
        return;
    // An entry that is gone becomes empty fills: the grid is cleared, but the labels keep their
    // last text.
    m_fills = m_source(m_entryKey).value_or(CEstimateBook::Fills{});
    m_report.RemoveAllRecords();
    m_report.DoSortReset();
    // With no fills SetTitleDetail returns before its own Populate, so the emptied grid has to be
    // shown from here.
    m_report.Populate();
    SetTitleDetail();
}

void CViewVorlStockOrderEstimateDetailDlg::SetTitleDetail()
{
    if (m_fills.buys.empty() && m_fills.sells.empty())
        return;
    // The check above guarantees a fill in one of the lists. This one supplies the unit, currency,
    // day and symbol for the whole dialog, so the fills must all be of one stock. It is a
    // reference into m_fills, which must not change before the labels are written.
    const COrder& first = m_fills.buys.empty() ? m_fills.sells.front() : m_fills.buys.front();
    const int volUnit = first.GetVolUnit();
    const bool twd = COrderUtil::IsStockTWD(first.symbol);

    const EstimateDetail detail = ArrangeEstimateDetail(m_fills.buys, m_fills.sells);
    for (const EstimateDetailLine& line : detail.lines)
        m_report.AddRecord(std::make_unique<CTableRecord<DetailRow>>(kColumns, DetailRow{line, volUnit, twd}));
    m_report.Populate();
    m_report.AdjustColWidth();

    m_lineLabel.SetWindowText(Format("%s %s", first.matchTime.Text(TimeWriting::Day), m_accountText));
    CString summary = first.FormatSymbolString();
    // A side without totals is skipped together with its gap, so an entry with sells alone reads
    // symbol, four spaces, sells.
    for (const CString& side : {SummaryOf(detail.buyTotals), SummaryOf(detail.sellTotals)}) {
        if (!side.empty())
            summary += "    " + side;
    }
    m_summaryLabel.SetWindowText(summary);
}
