/*
 * Gives the three report dialogs their grid columns, their requests and their summary rows. The
 * base class runs the sequence: on opening it sets the title, shows the starting figures and sends
 * the derived class's request; on an answer it empties the grid, lets ParseReply add one record
 * per line, and refreshes the summary if the reply could be read. The derived classes keep their
 * totals as members between ParseReply, which sets them, and FillSummary, which shows them. The
 * column tables pair each caption with a function that makes the cell from a parsed record, so the
 * order of a table is the order on the screen.
 */
#include "views/tw_profit/TradeReportDlg.h"

#include "framework/lists/ProfitColor.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/ReplyReading.h"
#include "platform/report/ColumnTable.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"

namespace {

constexpr int kReportColumnWidth = 96;

constexpr ListColumn kLabelColumn{.align = Align::Center, .width = 120};
constexpr ListColumn kValueColumn{.align = Align::Right, .width = 85};
// Caption and value side by side, twice. The constructor cuts this down to two columns per figure,
// so a dialog with a third figure needs another pair here.
constexpr ListColumn kSummaryColumns[] = {kLabelColumn, kValueColumn, kLabelColumn, kValueColumn};

// Empty for a figure without a value.
CString WholeText(std::optional<std::int64_t> value)
{
    // The cast gives %lld exactly the type it expects, as std::int64_t need not be long long. A
    // missing value must not turn into 0 here: the empty text is what sets an unknown total apart
    // from a total of zero.
    return value ? COrderUtil::ConvertNumber(Format("%lld", static_cast<long long>(*value))) : CString();
}

CellItem Whole(std::optional<std::int64_t> value)
{
    return NumberItem(value);
}

// A buy in the colour of buying, anything else in that of selling.
CellItem SideColoured(const CString& text, bool buy)
{
    CellItem cell = TextItem(text);
    cell->SetTextColor(GetColor(buy ? PaletteColor::BuyFrame : PaletteColor::SellFrame));
    return cell;
}

using SettlementColumn = RecordColumn<SettlementTrade>;

// The type column takes its colour from the side, not from the kind: exactly "B" is a buy, and any
// other text, an empty one too, is coloured as a sale. The IDS_COL_SR_OTHER column has no field
// behind it and shows 0 for every trade.
const SettlementColumn kSettlementColumns[] = {
    {.caption = IDS_COL_SR_TRADE_DATE,
     .width = kReportColumnWidth,
     .cell = [](const SettlementTrade& t) { return TextItem(ShownDayNumber(t.tradeDate)); }},
    {.caption = IDS_COL_SR_TERM_SEQ,
     .width = kReportColumnWidth,
     .cell = [](const SettlementTrade& t) { return TextItem(t.termSeqNo); }},
    {.caption = IDS_COL_SR_TYPE,
     .width = kReportColumnWidth,
     .cell = [](const SettlementTrade& t) { return SideColoured(t.typeName, t.side == "B"); }},
    {.caption = IDS_COL_SR_SYMBOL,
     .width = kReportColumnWidth,
     .cell = [](const SettlementTrade& t) { return TextItem(COrderUtil::FormatSymbolString(t.stock, t.name)); }},
    {.caption = IDS_COL_SR_QUANTITY,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.quantity); }},
    {.caption = IDS_COL_SR_PRICE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return NumberItem(t.price, "%.2f"); }},
    {.caption = IDS_COL_SR_AMOUNT,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.amount); }},
    {.caption = IDS_COL_SR_FEE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.fee); }},
    {.caption = IDS_COL_SR_TAX,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.tax); }},
    {.caption = IDS_COL_SR_BORROWING_FEE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.borrowingFee); }},
    {.caption = IDS_COL_SR_OWN_FUNDS,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.ownFunds); }},
    {.caption = IDS_COL_SR_LOAN,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.loan); }},
    {.caption = IDS_COL_SR_INTEREST,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.interest); }},
    {.caption = IDS_COL_SR_OTHER,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade&) { return Whole(std::int64_t{0}); }},
    {.caption = IDS_COL_SR_LENDING_FEE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.lendingFee); }},
    {.caption = IDS_COL_SR_NET_AMOUNT,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const SettlementTrade& t) { return Whole(t.netAmount); }},
};

using DayTradeColumn = RecordColumn<DayTradeTrade>;

// A margin buy and the buy that closes a short are buys.
bool IsBuyKind(const CString& kind)
{
    // DayTradeTrade has no side field as SettlementTrade has, so the colour of the type column
    // rests on this code alone. Any other code, an empty one too, is coloured as a sale.
    return kind == "1" || kind == "M";
}

// The figures of these trades are doubles, so "%.0f" rounds them for display only. The record's
// wholeNetAmount, which goes into the total, has no column of its own.
const DayTradeColumn kDayTradeColumns[] = {
    {.caption = IDS_COL_SR_TERM_SEQ,
     .width = kReportColumnWidth,
     .cell = [](const DayTradeTrade& t) { return TextItem(t.termSeqNo); }},
    {.caption = IDS_COL_SR_TYPE,
     .width = kReportColumnWidth,
     .cell = [](const DayTradeTrade& t) { return SideColoured(t.typeName, IsBuyKind(t.kind)); }},
    {.caption = IDS_COL_SR_SYMBOL,
     .width = kReportColumnWidth,
     .cell = [](const DayTradeTrade& t) { return TextItem(COrderUtil::FormatSymbolString(t.stock, t.name)); }},
    {.caption = IDS_COL_DTD_QUANTITY,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const DayTradeTrade& t) { return NumberItem(t.quantity, "%.0f"); }},
    {.caption = IDS_COL_SR_PRICE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const DayTradeTrade& t) { return NumberItem(t.price, "%.2f"); }},
    {.caption = IDS_COL_SR_AMOUNT,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const DayTradeTrade& t) { return NumberItem(t.amount, "%.0f"); }},
    {.caption = IDS_COL_SR_FEE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const DayTradeTrade& t) { return NumberItem(t.fee, "%.0f"); }},
    {.caption = IDS_COL_SR_TAX,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const DayTradeTrade& t) { return NumberItem(t.tax, "%.0f"); }},
    {.caption = IDS_COL_SR_LENDING_FEE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const DayTradeTrade& t) { return NumberItem(t.lendingFee, "%.0f"); }},
    {.caption = IDS_COL_SR_BORROWING_FEE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const DayTradeTrade& t) { return NumberItem(t.borrowingFee, "%.0f"); }},
    {.caption = IDS_COL_SR_NET_AMOUNT,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell =
         [](const DayTradeTrade& t) {
             // The value is tested before it is read, since the server may give none. Only an
             // amount below zero changes colour; zero, a positive amount and an empty cell keep
             // the one that NumberItem gave them.
             CellItem cell = NumberItem(t.netAmount, "%.0f");
             if (t.netAmount && *t.netAmount < 0)
                 cell->SetTextColor(GetColor(PaletteColor::BuyFrame));
             return cell;
         }},
};

using AdjustmentColumn = RecordColumn<CostAdjustment>;

constexpr int kDateColumnWidth = 76;

// MakeAdjustmentTotal depends on this order: it takes entry 7 as the price and writes the quantity
// and the amount into the two items right after it. A column inserted before the price, or between
// these three, means changing that function as well.
const AdjustmentColumn kAdjustmentColumns[] = {
    {.caption = IDS_COL_UP_NUMBER,
     .width = kReportColumnWidth,
     .cell = [](const CostAdjustment& a) { return NumberItem(a.number); }},
    {.caption = IDS_COL_CA_STOCK,
     .width = kReportColumnWidth,
     .cell = [](const CostAdjustment& a) { return TextItem(a.stock); }},
    {.caption = IDS_COL_UP_STOCK,
     .width = kReportColumnWidth,
     .cell = [](const CostAdjustment& a) { return TextItem(a.name); }},
    {.caption = IDS_COL_CA_TYPE,
     .width = kReportColumnWidth,
     .cell = [](const CostAdjustment& a) { return TextItem(a.type); }},
    {.caption = IDS_COL_SR_TRADE_DATE,
     .width = kDateColumnWidth,
     .cell = [](const CostAdjustment& a) { return TextItem(a.tradeDate); }},
    {.caption = IDS_COL_ORIGINAL_TRADE_DATE,
     .width = kDateColumnWidth,
     .cell = [](const CostAdjustment& a) { return TextItem(a.originalDate); }},
    {.caption = IDS_COL_LOT_TERM_SEQ_NO,
     .width = kReportColumnWidth,
     .cell = [](const CostAdjustment& a) { return TextItem(a.termSeqNo); }},
    {.caption = IDS_COL_CA_PRICE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return NumberItem(a.price, "%.2f"); }},
    {.caption = IDS_COL_CA_QUANTITY,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return Whole(a.quantity); }},
    {.caption = IDS_COL_CA_AMOUNT,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return NumberItem(a.amount, "%.2f"); }},
    {.caption = IDS_COL_CA_FEE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return NumberItem(a.fee, "%.2f"); }},
    {.caption = IDS_COL_CA_INTEREST,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return Whole(a.interest); }},
    {.caption = IDS_COL_CA_SOLD_AMOUNT,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return NumberItem(a.soldAmount, "%.2f"); }},
    {.caption = IDS_COL_CA_SOLD_FEE,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return NumberItem(a.soldFee, "%.2f"); }},
    {.caption = IDS_COL_CA_TAX,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return NumberItem(a.tax, "%.2f"); }},
    {.caption = IDS_COL_CA_BOND_INTEREST,
     .width = kReportColumnWidth,
     .align = Align::Right,
     .cell = [](const CostAdjustment& a) { return Whole(a.bondInterest); }},
};

// The adjusted figures of the lot, under the price, quantity and amount of the lines.
std::unique_ptr<CStockTradeRec> MakeAdjustmentTotal(const CostAdjustmentTotal& total)
{
    // Entry 7 of the table, counted from 0, is the price column. Its item number tells how far the
    // total row has to be padded before its first figure.
    const int priceItem = ItemOf(kAdjustmentColumns, kAdjustmentColumns[7].cell);
    auto record = std::make_unique<CStockTradeRec>();
    record->KeepAtBottom();
    record->AddText(LoadStringById(IDS_CA_TOTAL)).SetBold(true);
    // The items of a record are filled from left to right, so the gap needs empty cells. With the
    // price at item 7, the caption takes item 0, six empty cells take items 1 to 6, and the price
    // lands in its own column.
    while (record->GetItemCount() < priceItem)
        record->AddText();
    record->AddFigure(total.price, "%.2f").SetBold(true);
    record->AddFigure(WholeAsFigure(total.quantity)).SetBold(true);
    // The total's amount is held as a whole number, unlike the amounts of the lines. It takes
    // their two decimals so that the column reads alike, and its own decimals are therefore always
    // 00.
    record->AddFigure(WholeAsFigure(total.amount), "%.2f").SetBold(true);
    // Fills the row up to one item per column, as the records of the lines have. With the price at
    // item 7 ten items are there by now, and the sixteen columns take six more empty cells.
    while (record->GetItemCount() < static_cast<int>(std::size(kAdjustmentColumns)))
        record->AddText();
    return record;
}

} // namespace

// The account is copied, so the opener's record need not outlive the dialog; a null pointer leaves
// m_account empty. The number of figures picks the summary's columns: 2 gives all four, 1 gives
// the first caption and value, and 0 gives none. The minimum keeps a larger number from reaching
// past the end of kSummaryColumns.
CTradeReportDlg::CTradeReportDlg(const Form& form, CWnd* parent, const CString& title, const ColumnLooks& columns,
                                 const TradeAccountRec* account, std::size_t figures)
    : CQueryDialog(form, parent), m_report(this, IDC_REPORT), m_title(title),
      m_account(account ? std::optional(*account) : std::nullopt),
      m_summary(this, IDC_SUMMARY, std::span(kSummaryColumns).first(std::min(2 * figures, std::size(kSummaryColumns))))
{
    m_report.InitHeader(columns);
}

// The summary and the request wait for this point because both come from virtual methods of the
// derived class, which a call from the base constructor would not reach. FillSummary runs ahead of
// the query, so it has to cope with members that still hold their initial values.
void CTradeReportDlg::OnInitDialog()
{
    SetWindowText(m_title);
    FillSummary();
    // Without the account of its opener's answer the dialog asks nothing.
    if (m_account)
        StartQuery(MakeRequest(), m_account->accountId, m_account->secondId);
}

void CTradeReportDlg::OnQueryResult(const ITSResult& result)
{
    // ParseReply only appends, so the rows of an earlier answer have to go first. Populate and the
    // fitting of the columns follow the parsing, when the new records are in place.
    m_report.RemoveAllRecords();
    const bool parsed = ParseReply(result.GetReplyText());
    m_report.Populate();
    m_report.AdjustColWidth();
    // After a reply that could not be read, the totals in the members are still those from before,
    // so the summary is left alone while the grid already stands empty.
    if (parsed)
        FillSummary();
}

// The text is shown as it comes, and the sign is used for nothing but the colour. A caller without
// a value therefore passes an empty text together with 0.
void CTradeReportDlg::ShowSummary(const std::vector<SummaryValue>& values)
{
    std::vector<SummaryFigure> figures;
    for (const SummaryValue& value : values)
        figures.push_back({LoadStringById(value.caption), value.text, ProfitColor(value.sign)});
    ShowFigures(m_summary, figures);
}

// The 2 at the end makes room for the profit and the rate, the two figures that FillSummary
// passes; the two have to change together.
CStockRtTransSubReportDlg::CStockRtTransSubReportDlg(CWnd* parent, const TradeAccountRec* account, CString termSeqNo)
    : CTradeReportDlg(kTradeReportForm, parent, "交易明細", kSettlementColumns, account, 2),
      m_termSeqNo(std::move(termSeqNo))
{}

std::shared_ptr<ITSRequest> CStockRtTransSubReportDlg::MakeRequest() const
{
    // The request names only the trade. The account is not among its parameters: OnInitDialog
    // hands it to StartQuery.
    return KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), "eRtTransEx1001", {m_termSeqNo});
}

bool CStockRtTransSubReportDlg::ParseReply(const CString& text)
{
    // Nothing is added or stored until the whole reply has been read, which keeps the promise that
    // a failure leaves the grid empty and the summary as it was. A reply that reads well but holds
    // no trades is a success and resets the sum.
    const std::optional<std::vector<SettlementTrade>> trades = ParseSettlementTrades(text);
    if (!trades)
        return false;
    for (const SettlementTrade& trade : *trades)
        m_report.AddRecord(std::make_unique<CTableRecord<SettlementTrade>>(kSettlementColumns, trade));
    // Has to be set before returning true, since OnQueryResult then calls FillSummary, which reads
    // it.
    m_sum = SumSettlement(*trades);
    return true;
}

// A rate without trades that opened the position is shown as 0.00%; without a total, or with an opening trade short
// of its net amount, there is no rate to show.
void CStockRtTransSubReportDlg::FillSummary()
{
    // Before the first answer the total is 0, no opening trade lacks its amount and the rate has
    // no value, so the dialog opens with 0.00%. When an opening trade lacks its net amount, the
    // total of the others is still shown and only the rate's cell stays empty.
    const bool rated = m_sum.total && !m_sum.baseShort;
    const double rate = m_sum.rate.value_or(0);
    // The rate is already in per cent: 1.5 is shown as "1.50%". A rate that is not shown passes 0
    // as its sign.
    ShowSummary({{IDS_SUMMARY_PROFIT, WholeText(m_sum.total), static_cast<double>(m_sum.total.value_or(0))},
                 {IDS_SUMMARY_SR_RATE, rated ? Format("%.2f%%", rate) : CString(), rated ? rate : 0}});
}

CStockRtTransDayTradeDlg::CStockRtTransDayTradeDlg(CWnd* parent, const TradeAccountRec* account, CString stock,
                                                   CString kind)
    : CTradeReportDlg(kTradeReportForm, parent, "當沖交割明細", kDayTradeColumns, account, 1),
      m_stock(std::move(stock)), m_kind(std::move(kind))
{}

std::shared_ptr<ITSRequest> CStockRtTransDayTradeDlg::MakeRequest() const
{
    return KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), "eSettlementAmountNowTradeDetail", {"D", m_stock, m_kind});
}

bool CStockRtTransDayTradeDlg::ParseReply(const CString& text)
{
    const std::optional<std::vector<DayTradeTrade>> trades = ParseDayTradeTrades(text);
    if (!trades)
        return false;
    for (const DayTradeTrade& trade : *trades)
        m_report.AddRecord(std::make_unique<CTableRecord<DayTradeTrade>>(kDayTradeColumns, trade));
    // A missing total is kept apart from 0: trades that give no net amounts leave the summary's
    // value empty, while an answer without trades counts as 0.
    m_total = SumDayTradeTrades(*trades);
    return true;
}

void CStockRtTransDayTradeDlg::FillSummary()
{
    ShowSummary({{IDS_SUMMARY_PROFIT, WholeText(m_total), static_cast<double>(m_total.value_or(0))}});
}

// Takes the account by reference, not by pointer, so this dialog always has one and always sends
// its query on opening. With 0 figures the summary gets no columns, which fits the empty
// FillSummary.
CUnrealizedProfitCostAdjustDlg::CUnrealizedProfitCostAdjustDlg(CWnd* parent, const TradeAccountRec& account,
                                                               CString stock, CString tradeDate, CString termSeqNo)
    : CTradeReportDlg(kCostAdjustmentForm, parent, "成本調整明細", kAdjustmentColumns, &account, 0),
      m_stock(std::move(stock)), m_tradeDate(std::move(tradeDate)), m_termSeqNo(std::move(termSeqNo))
{}

std::shared_ptr<ITSRequest> CUnrealizedProfitCostAdjustDlg::MakeRequest() const
{
    return KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), "eCostAdjustmentDetails",
                                   {m_stock, m_tradeDate, m_termSeqNo});
}

// Without the line of adjusted figures there is no total to show, and no row stands in for one.
bool CUnrealizedProfitCostAdjustDlg::ParseReply(const CString& text)
{
    const std::optional<CostAdjustments> adjustments = ParseCostAdjustments(text);
    if (!adjustments)
        return false;
    for (const CostAdjustment& line : adjustments->lines)
        m_report.AddRecord(std::make_unique<CTableRecord<CostAdjustment>>(kAdjustmentColumns, line));
    // The adjusted figures are a record of another type, so they cannot go through the column
    // table like the lines; their row is built by hand to match the same columns. Lines without a
    // total still count as a reply that was read.
    if (adjustments->total)
        m_report.AddRecord(MakeAdjustmentTotal(*adjustments->total));
    return true;
}
