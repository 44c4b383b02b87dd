/*
 * Shows the lots behind one position in a grid with a closing total, and in the layout with custom
 * prices lets the user send or clear match prices for them. Opening the dialog asks for the lots,
 * and the answer fills m_lots, the grid and the state of the buttons. Both kinds of request come
 * back through the same handlers, so m_request records which one is under way, and one request
 * runs at a time. Sending prices ends in a new query of the lots whether it succeeds or fails, so
 * the grid shows what the server holds and not what was typed.
 */
#include "views/tw_profit/UnrealizedProfitDlg.h"

#include "framework/controls/ViewMessage.h"
#include "framework/lists/ProfitColor.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/report/ColumnTable.h"
#include "platform/report/EditItems.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"
#include "views/tw_profit/TradeReportDlg.h"
#include "views/tw_profit/UnrealizedProfit.h"

namespace {

constexpr int kPriceDecimals = 2;

// A time-out and an error are told as such: an empty grid after them would say that there are no lots.
constexpr RequestCycleTraits kLotCycle{.timeoutMilliseconds = kDialogTimeoutMilliseconds,
                                       .wording = ServerErrorWording::CodeThenMessage};

// A kind that is not known here shows its code as it came.
CString KindText(const CString& kind)
{
    if (kind == kKindCash)
        return LoadStringById(IDS_KIND_CASH);
    if (kind == kKindMarginPurchase)
        return LoadStringById(IDS_KIND_MARGIN);
    if (kind == kKindShortSale)
        return LoadStringById(IDS_KIND_SHORT);
    return kind == kKindShort ? LoadStringById(IDS_KIND_DAY_TRADE_SHORT) : kind;
}

// A whole amount, empty without a value.
CString AmountText(std::optional<double> amount)
{
    return amount ? Format("%.f", *amount) : CString();
}

// The colour goes by the value itself and not by the rounded text; a missing value is coloured as
// 0.
CellItem SignedNumber(std::optional<double> value, const char* format)
{
    CellItem cell = NumberItem(value, format);
    cell->SetTextColor(ProfitColor(value.value_or(0)));
    return cell;
}

// A lot that takes no custom price gets the cell too, but disabled, so that the columns line up in
// every row.
CellItem CustomPriceCell(const UnrealizedLot& lot)
{
    auto cell = std::make_unique<CQvtRecItemEdit>();
    cell->SetDP(kPriceDecimals);
    cell->Enable(lot.takesCustomPrice);
    return cell;
}

using LotColumn = RecordColumn<UnrealizedLot>;

// Kept under its own name because SendPrices finds the column's place through this cell function.
// Another column using the same function would make that search ambiguous.
constexpr LotColumn kCustomPriceColumn{
    .caption = IDS_COL_LOT_CUSTOM_PRICE, .align = Align::Right, .cell = CustomPriceCell};

// The adjustments that make up a cost are kept for shares bought for cash.
CellItem CostAdjustmentButton(const UnrealizedLot& lot)
{
    if (lot.kind != kKindCash)
        return TextItem({});
    return std::make_unique<CQvtRecItemButton>(
        CellButton{.command = RowCommand::Detail, .text = LoadStringById(IDS_COL_UP_DETAIL)});
}

// MakeTotalRecord fills its cells by position and counts on this order: quantity at 7, cost at 10,
// market value at 11, profit at 12 and rate at 13, counted from 0. A column added, moved or
// removed here needs the same change there.
const LotColumn kCommonColumns[] = {
    {.caption = IDS_COL_UP_NUMBER,
     .cell = [](const UnrealizedLot& lot) { return NumberItem(static_cast<double>(lot.number)); }},
    ButtonColumn(IDS_COL_UP_DETAIL, &CostAdjustmentButton),
    {.caption = IDS_COL_LOT_TRADE_DATE,
     .cell = [](const UnrealizedLot& lot) { return TextItem(ShownDayNumber(ReadReplyDate(lot.tradeDate))); }},
    {.caption = IDS_COL_ORIGINAL_TRADE_DATE,
     .cell =
         [](const UnrealizedLot& lot) {
             return TextItem(lot.originalDate != 0 ? ShownDayNumber(lot.originalDate) : CString("-"));
         }},
    {.caption = IDS_COL_LOT_TERM_SEQ_NO, .cell = [](const UnrealizedLot& lot) { return TextItem(lot.termSeqNo); }},
    {.caption = IDS_COL_UP_STOCK,
     .cell = [](const UnrealizedLot& lot) { return TextItem(COrderUtil::FormatSymbolString(lot.stock, lot.name)); }},
    {.caption = IDS_COL_UP_KIND, .cell = [](const UnrealizedLot& lot) { return TextItem(KindText(lot.kind)); }},
    {.caption = IDS_COL_UP_QUANTITY,
     .align = Align::Right,
     .cell = [](const UnrealizedLot& lot) { return NumberItem(lot.quantity); }},
    {.caption = IDS_COL_LOT_MATCH_PRICE,
     .align = Align::Right,
     .cell = [](const UnrealizedLot& lot) { return NumberItem(lot.matchPrice, "%.2f"); }},
    {.caption = IDS_COL_UP_PRICE,
     .align = Align::Right,
     .cell = [](const UnrealizedLot& lot) { return NumberItem(lot.price, "%.2f"); }},
    {.caption = IDS_COL_UP_COST,
     .align = Align::Right,
     .cell = [](const UnrealizedLot& lot) { return NumberItem(AmountText(lot.cost)); }},
    {.caption = IDS_COL_UP_MARKET_VALUE,
     .align = Align::Right,
     .cell = [](const UnrealizedLot& lot) { return NumberItem(AmountText(lot.marketValue)); }},
    {.caption = IDS_COL_UP_PROFIT,
     .align = Align::Right,
     .cell = [](const UnrealizedLot& lot) { return SignedNumber(lot.profit, "%.f"); }},
    {.caption = IDS_COL_UP_RATE,
     .align = Align::Right,
     .cell = [](const UnrealizedLot& lot) { return SignedNumber(LotProfitRate(lot.profit, lot.cost), "%.1f"); }},
    {.caption = IDS_COL_UP_BREAK_EVEN,
     .align = Align::Right,
     .cell = [](const UnrealizedLot& lot) { return NumberItem(lot.breakEven, "%.2f"); }},
};

// The marked price reads 0.00 for a lot that is not customised; it is empty only for a customised
// lot whose price is missing.
const LotColumn kCustomColumns[] = {
    kCustomPriceColumn,
    {.caption = IDS_COL_LOT_MARKED_PRICE,
     .align = Align::Right,
     .cell =
         [](const UnrealizedLot& lot) {
             return NumberItem(lot.customised ? lot.price : std::optional<double>(0), "%.2f");
         }},
};

const LotColumn kCurrencyColumns[] = {
    {.caption = IDS_COL_CURRENCY, .cell = [](const UnrealizedLot& lot) { return TextItem(lot.currencyName); }},
    {.caption = IDS_COL_CURRENCY,
     .visible = false,
     .cell = [](const UnrealizedLot& lot) { return TextItem(lot.currency); }},
};

// The custom columns go in after the common ones, so the places that the total line relies on are
// the same in both layouts.
std::vector<LotColumn> JoinColumns(bool customPrices)
{
    std::vector<LotColumn> columns(std::begin(kCommonColumns), std::end(kCommonColumns));
    if (customPrices)
        columns.insert(columns.end(), std::begin(kCustomColumns), std::end(kCustomColumns));
    columns.insert(columns.end(), std::begin(kCurrencyColumns), std::end(kCurrencyColumns));
    return columns;
}

// The lists are static because a span owns nothing: over a local vector it would dangle on return.
// Each list is built once, at the first call.
std::span<const LotColumn> ColumnsOf(CUnrealizedProfitDlg::Layout layout)
{
    static const std::vector<LotColumn> kCustomLayout = JoinColumns(true);
    static const std::vector<LotColumn> kPlainLayout = JoinColumns(false);
    return layout == CUnrealizedProfitDlg::Layout::CustomPrices ? kCustomLayout : kPlainLayout;
}

using CLotRec = CTableRecord<UnrealizedLot>;

// Builds the line cell by cell in step with kCommonColumns. Items 1 to 6 stay blank, as do 8 and
// 9, since prices are not summed.
std::unique_ptr<CStockTradeRec> MakeTotalRecord(const UnrealizedLotTotals& totals, const CString& currencyName,
                                                std::size_t columnCount)
{
    auto record = std::make_unique<CStockTradeRec>();
    record->KeepAtBottom();
    record->AddText(Format("%s(%s)", LoadStringById(IDS_TOTAL), currencyName)).SetBold(true);
    for (int item = 1; item < 7; ++item)
        record->AddText();
    record->AddFigure(totals.quantity.Value()).SetBold(true);
    record->AddText();
    record->AddText();
    record->AddNumber(AmountText(totals.cost.Value())).SetBold(true);
    record->AddNumber(AmountText(totals.marketValue.Value())).SetBold(true);
    auto& profit = record->AddNumber(AmountText(totals.profit.Value()));
    profit.SetBold(true);
    profit.SetTextColor(ProfitColor(totals.profit.Value().value_or(0)));
    // Coloured by the lots' own rates, whatever the rate of the sums.
    auto& rate = record->AddFigure(LotProfitRate(totals.profit.Value(), totals.cost.Value()), "%.1f");
    rate.SetBold(true);
    rate.SetTextColor(ProfitColor(totals.replyRates.Value().value_or(0)));
    // Pads the line to the width of the layout, 17 columns plain or 19 with custom prices, so the
    // caller must pass the count of the same layout as the lots.
    while (static_cast<std::size_t>(record->GetItemCount()) < columnCount)
        record->AddText();
    return record;
}

} // namespace

CUnrealizedProfitDlg::CUnrealizedProfitDlg(CWnd* parent, CString accountId, CString secondId, CString stock,
                                           CString kind, Layout layout)
    : CQueryDialog(kUnrealizedDetailForm, parent, kLotCycle), m_accountId(std::move(accountId)),
      m_secondId(std::move(secondId)), m_stock(std::move(stock)), m_kind(std::move(kind)), m_layout(layout),
      m_report(this, IDC_REPORT), m_setPrices(this, IDC_SET_PRICES), m_clearPrices(this, IDC_CLEAR_PRICES)
{
    // The header and the rows must both come from ColumnsOf(m_layout), or the cells would stand
    // under the wrong captions.
    m_report.InitHeader(ColumnLooks(ColumnsOf(m_layout)));
    OnCommand(IDC_SET_PRICES, [this] { SendPrices(PriceAction::Set); });
    OnCommand(IDC_CLEAR_PRICES, [this] { SendPrices(PriceAction::Clear); });
    OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) {
        // The cast fails for the total line, which is a plain CStockTradeRec, so a notice from it
        // is dropped. The kind is tested as in CostAdjustmentButton.
        const auto* lot = dynamic_cast<const CLotRec*>(notify.record);
        if (!lot || notify.command != RowCommand::Detail || lot->GetRow().kind != kKindCash)
            return;
        const TradeAccountRec account{.accountId = m_accountId, .secondId = m_secondId};
        CUnrealizedProfitCostAdjustDlg dialog(this, account, lot->GetRow().stock, lot->GetRow().tradeDate,
                                              lot->GetRow().termSeqNo);
        dialog.DoModal();
    });
}

void CUnrealizedProfitDlg::OnInitDialog()
{
    const bool custom = m_layout == Layout::CustomPrices;
    m_setPrices.ShowWindow(custom);
    m_clearPrices.ShowWindow(custom);
    QueryLots();
}

void CUnrealizedProfitDlg::QueryLots()
{
    // Set before the query starts, because the handlers of the answer and of a failure go by it.
    m_request = Request::Lots;
    // A short is asked for by its own letter, the other kinds after an "A".
    const CString selector = m_kind == kKindShort ? m_kind : "A" + m_kind;
    const ITSParam params{"1001", m_stock, selector, "", "D"};
    if (!StartQuery(KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), "eUnrelidPrfitLoss", params), m_accountId,
                    m_secondId))
        SetQueryState(false);
}

void CUnrealizedProfitDlg::SendPrices(PriceAction action)
{
    // A second request would overwrite m_request while the first answer is still on its way. The
    // plain layout has no price column to read from.
    if (IsQuerying() || m_layout != Layout::CustomPrices)
        return;
    const int priceItem = ItemOf(ColumnsOf(m_layout), kCustomPriceColumn.cell);
    std::vector<TypedLotPrice> typed;
    for (const auto& record : m_report.GetRecords()) {
        const auto* lot = dynamic_cast<const CLotRec*>(record.get());
        const auto* cell = lot ? lot->GetItem<CQvtRecItemEdit>(priceItem) : nullptr;
        // Lots without a typed price go along with an empty text, since clearing concerns them
        // too; BuildPriceParams picks by the action. The pointers lead into the grid's records, so
        // the list must be used up before those are removed.
        if (cell)
            typed.push_back({&lot->GetRow(), cell->IsEmpty() ? CString() : cell->GetCaption()});
    }
    const std::optional<std::vector<CString>> params = BuildPriceParams(action, typed);
    // Leaves before m_request changes, so with nothing to send the dialog stays as it was.
    if (!params)
        return;
    m_request = Request::Prices;
    ITSParam request;
    for (std::size_t place = 0; place < params->size(); ++place)
        request.SetTextAt(place, (*params)[place]);
    // If the request cannot be started, the lots are loaded afresh, which also sets m_request back
    // to the lots.
    if (!StartQuery(KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), "eCustomInventoryMatchPrice", request),
                    m_accountId, m_secondId))
        QueryLots();
}

void CUnrealizedProfitDlg::OnQueryResult(const ITSResult& result)
{
    // The records go first for both kinds of request, as ShowLots only adds to the grid. Prices
    // typed but not sent are lost with them.
    m_report.RemoveAllRecords();
    m_report.Populate();
    // Whatever the server said of the prices, the lots are asked for again to show them.
    if (m_request == Request::Prices)
        return QueryLots();
    std::optional<std::vector<UnrealizedLot>> lots = ParseUnrealizedLots(result.GetReplyText());
    // A reply that cannot be read leaves an empty list, so no lots of an earlier answer remain.
    m_lots = lots ? std::move(*lots) : std::vector<UnrealizedLot>{};
    ShowLots();
    // Must follow the change of m_lots, from which SetQueryState decides whether the price buttons
    // can be used.
    SetQueryState(false);
    // Moving the list out leaves the optional itself with a value, so this still tells a reply
    // that was read and held no lot from one that could not be read.
    if (lots && m_lots.empty())
        ShowViewMessageId(this, IDS_NO_DATA);
}

void CUnrealizedProfitDlg::OnQueryFailed()
{
    // A failure does not prove that the server left the prices unchanged, so the lots are read
    // again. QueryLots changes m_request, so if that query fails as well this does nothing and no
    // endless loop arises.
    if (m_request == Request::Prices)
        QueryLots();
}

void CUnrealizedProfitDlg::ShowLots()
{
    const std::span<const LotColumn> columns = ColumnsOf(m_layout);
    for (const UnrealizedLot& lot : m_lots)
        m_report.AddRecord(std::make_unique<CLotRec>(columns, lot));
    // The test also guards back(), which is undefined on an empty list. The last lot gives the
    // currency name for the total's caption.
    if (!m_lots.empty())
        m_report.AddRecord(MakeTotalRecord(SumLots(m_lots), m_lots.back().currencyName, columns.size()));
    m_report.Populate();
    m_report.ExpandAll();
    m_report.AdjustColWidth();
}

void CUnrealizedProfitDlg::SetQueryState(bool querying)
{
    // One lot that takes a custom price is enough to enable both buttons; with no lots the test is
    // false and they stay disabled.
    const bool settable = std::ranges::any_of(m_lots, &UnrealizedLot::takesCustomPrice);
    m_setPrices.EnableWindow(!querying && settable);
    m_clearPrices.EnableWindow(!querying && settable);
}

CUnrealizedProfitHelpDlg::CUnrealizedProfitHelpDlg(CWnd* parent) : CDialog(kUnrealizedHelpForm, parent) {}
