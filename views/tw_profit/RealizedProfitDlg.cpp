/*
 * Shows the trades behind one realised row in a report grid and the row's own profit, rate and
 * currency in a summary list below. The caller hands over trades that are already parsed, and
 * nothing here changes or sums them. The constructor stores them and sets up the headings;
 * OnInitDialog then fills the grid through the cell functions of kColumns and the summary through
 * FillSummary. The row's currency is joined to each trade on the way into the grid, because it
 * decides how the money cells and the profit are written.
 */
#include "views/tw_profit/RealizedProfitDlg.h"

#include "framework/lists/ProfitColor.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/report/ColumnTable.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"
#include "views/tw_profit/ProfitRates.h"

namespace {

// An original trade date of "--" or 0 stands for none.
CString OriginalDateText(const CString& text)
{
    // The day number 0 means that no date was read, so it must be caught here before
    // ShownDayNumber would write it as a day.
    const int day = ReadReplyDate(text);
    return day == 0 ? CString("-") : ShownDayNumber(day);
}

// A trade with the currency of the row that it is behind: the detail's reply names none.
struct TradeInCurrency
{
    // Held by value, so a grid record does not depend on the dialog's own list of trades.
    RealizedTrade trade;
    CString currency;
};

// Empty for a figure without a value; at the unit that the currency settles in.
CellItem MoneyItem(std::optional<double> value, const CString& currency)
{
    // A figure without a value is passed on as it is, not as 0, so a fee that was never given can
    // be told from a fee of 0.
    return NumberItem(value, MoneyFormatOf(currency));
}

using Column = RecordColumn<TradeInCurrency>;

// The order here is the order of the columns, and the same table gives both the headings and the
// cells, so a column is added or moved in this one place. Amounts, fee, tax and net amount go
// through MoneyItem and follow the currency; the figures kept as sent, own funds and loan go to
// NumberItem without one.
const Column kColumns[] = {
    {.caption = IDS_COL_SYMBOL,
     .cell = [](const TradeInCurrency& row) -> CellItem {
         // The cell is given the joined code and name as well as the bare code. The declared
         // return type turns the pointer to this special item into a plain CellItem.
         return std::make_unique<CReportRecordItemProdID>(
             COrderUtil::FormatSymbolString(row.trade.stock, row.trade.name), row.trade.stock);
     }},
    {.caption = IDS_COL_TRADE_DATE,
     .cell = [](const TradeInCurrency& row) { return TextItem(ShownDayNumber(ReadReplyDate(row.trade.tradeDate))); }},
    {.caption = IDS_COL_ORIGINAL_TRADE_DATE,
     .cell = [](const TradeInCurrency& row) { return TextItem(OriginalDateText(row.trade.originalDate)); }},
    {.caption = IDS_COL_SEQUENCE, .cell = [](const TradeInCurrency& row) { return TextItem(row.trade.termSeqNo); }},
    {.caption = IDS_COL_TRANSACTION_KIND,
     .cell = [](const TradeInCurrency& row) { return TextItem(row.trade.typeName); }},
    {.caption = IDS_COL_SHARES,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return NumberItem(row.trade.quantity); }},
    {.caption = IDS_COL_RT_PRICE,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return NumberItem(row.trade.price); }},
    {.caption = IDS_COL_RT_AMOUNT,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return MoneyItem(row.trade.amount, row.currency); }},
    {.caption = IDS_COL_FEE,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return MoneyItem(row.trade.fee, row.currency); }},
    {.caption = IDS_COL_TAX,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return MoneyItem(row.trade.tax, row.currency); }},
    {.caption = IDS_COL_RT_BORROWING_FEE,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return NumberItem(row.trade.borrowingFee); }},
    {.caption = IDS_COL_RT_OWN_FUNDS,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return NumberItem(row.trade.ownFunds); }},
    {.caption = IDS_COL_RT_LOAN,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return NumberItem(row.trade.loan); }},
    {.caption = IDS_COL_RT_INTEREST,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return NumberItem(row.trade.interest); }},
    {.caption = IDS_COL_RT_BOND_INTEREST,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return NumberItem(row.trade.bondInterest); }},
    {.caption = IDS_COL_RT_LENDING_FEE,
     .align = Align::Right,
     .cell = [](const TradeInCurrency& row) { return NumberItem(row.trade.lendingFee); }},
    {.caption = IDS_COL_SETTLEMENT_AMOUNT,
     .align = Align::Right,
     .cell =
         [](const TradeInCurrency& row) {
             // The colour needs a number, so a net amount without a value is coloured as 0 while
             // its text stays empty.
             CellItem cell = MoneyItem(row.trade.netAmount, row.currency);
             cell->SetTextColor(ProfitColor(row.trade.netAmount.value_or(0)));
             return cell;
         }},
};

// FillSummary shows three figures, each a label and its value, which fill these six columns as one
// line. A fourth figure would not fit beside them without another pair.
constexpr ListColumn kLabelColumn{.align = Align::Center, .width = 120};
constexpr ListColumn kValueColumn{.align = Align::Right, .width = 85};
constexpr ListColumn kSummaryColumns[] = {kLabelColumn, kValueColumn, kLabelColumn,
                                          kValueColumn, kLabelColumn, kValueColumn};

} // namespace

// The trades and both currency strings are taken by value and moved into the members. The profit
// and rate come from the row that was opened and are not worked out again from the trades.
CStockRealizedGainLossDlg::CStockRealizedGainLossDlg(CWnd* parent, std::vector<RealizedTrade> trades,
                                                     std::optional<double> profit, std::optional<double> rate,
                                                     CString currencyName, CString currency)
    : CDialog(kRealizedDetailForm, parent), m_trades(std::move(trades)), m_profit(profit), m_rate(rate),
      m_currencyName(std::move(currencyName)), m_currency(std::move(currency)), m_report(this, IDC_REPORT),
      m_summary(this, IDC_SUMMARY, kSummaryColumns)
{
    // The headings are set before OnInitDialog adds the first record, and from the same kColumns
    // that the records are built with, so cells and headings stay in step.
    m_report.InitHeader(ColumnLooks(kColumns));
}

// With no trades the grid is left without records, but the summary is still filled from the row's
// own figures.
void CStockRealizedGainLossDlg::OnInitDialog()
{
    // Each record gets its own copy of the trade together with the currency that its money cells
    // need.
    for (const RealizedTrade& trade : m_trades)
        m_report.AddRecord(
            std::make_unique<CTableRecord<TradeInCurrency>>(kColumns, TradeInCurrency{trade, m_currency}));
    // The records are added first, then shown, and the widths are fitted last, when the cell texts
    // are there to be measured.
    m_report.Populate();
    m_report.AdjustColWidth();
    FillSummary();
}

// The rate is cut to two decimals here, where the row it came from rounds it to one. A figure takes the colour of
// its own sign; the currency has none.
void CStockRealizedGainLossDlg::FillSummary()
{
    // The sign is passed apart from the text, since the text may be empty or already formatted. A
    // missing figure and the currency pass 0 and so take the colour of 0.
    const auto figure = [](UINT caption, const CString& value, double sign) {
        return SummaryFigure{LoadStringById(caption), COrderUtil::ConvertNumber(value), ProfitColor(sign)};
    };
    // The profit is written in the currency's money format and the rate is cut, not rounded: a
    // rate of 12.349 is cut to 12.34.
    ShowFigures(m_summary,
                {figure(IDS_COL_PROFIT_AND_LOSS, m_profit ? Format(MoneyFormatOf(m_currency), *m_profit) : CString(),
                        m_profit.value_or(0)),
                 figure(IDS_COL_PROFIT_RATE, m_rate ? TruncatedRateText(*m_rate) : CString(), m_rate.value_or(0)),
                 figure(IDS_COL_CURRENCY, m_currencyName, 0)});
}
