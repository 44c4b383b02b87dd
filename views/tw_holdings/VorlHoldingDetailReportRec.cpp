#include "views/tw_holdings/VorlHoldingDetailReportRec.h"

#include "framework/lists/ProfitColor.h"
#include "framework/orders/OrderSetup.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_holdings/Strings.h"

using namespace DetailItem;

namespace {

constexpr const char* kWhole = "%.0f";
constexpr const char* kTwoDecimals = "%.2f";
constexpr const char* kNone = "--";
constexpr const char* kBlank = " ";

constexpr ColumnLook Text(Item item, UINT caption, bool visible = true)
{
    return {.item = item, .caption = caption, .width = 48, .visible = visible, .sortable = item != DetailButton};
}

constexpr ColumnLook Number(Item item, UINT caption, bool visible = true)
{
    return {.item = item, .caption = caption, .align = Align::Right, .visible = visible};
}

constexpr ColumnLook kColumns[] = {
    Text(Kind, IDS_COL_ORDER_TYPE),
    Text(Symbol, IDS_COL_SYMBOL),
    Number(LivePrice, IDS_COL_LAST_PRICE, false),
    Number(LastPrice, IDS_COL_LAST_PRICE),
    Text(TradeDate, IDS_COL_MATCH_DATE),
    Text(OriginalTradeDate, IDS_COL_ORIGINAL_TRADE_DATE),
    Text(OrderNo, IDS_COL_POSITION_ORDER_NO),
    Number(OriginalVolume, IDS_COL_ORIGINAL_VOLUME),
    Number(Volume, IDS_COL_HELD_VOLUME),
    Number(Price, IDS_COL_MATCH_PRICE),
    Number(Profit, IDS_COL_UNREALIZED_PROFIT),
    Number(ReturnRate, IDS_COL_RETURN_RATE),
    Number(NetValue, IDS_COL_NET_VALUE),
    Number(MaintenanceRate, IDS_COL_MAINTENANCE_RATE),
    Number(OwnFunds, IDS_COL_OWN_FUNDS),
    Number(Interest, IDS_COL_INTEREST),
    Number(LoanOrCollateral, IDS_COL_LOAN_OR_COLLATERAL),
    Text(Remark, IDS_COL_POSITION_REMARK, false),
    Number(DueDate, IDS_COL_POSITION_DUE_DATE, false),
    Text(DetailButton, IDS_DETAIL, false),
    Text(CurrencyName, IDS_COL_CURRENCY),
    Text(CurrencyCode, IDS_COL_CURRENCY, false),
    Text(Cover, IDS_DETAIL, false),
    Text(Debt, IDS_DETAIL, false),
};

COrder MakeOrder(const Position& position, OrderType kind, const TradeAccountRec* account)
{
    const SymbolAndName product = COrderUtil::ConvertSymbol(position.symbol, DealKind::Stock);
    COrder order{.tradeType = TradeType::AllStock,
                 .symbol = product.symbol,
                 .symbolName = product.name.empty() ? position.symbolName : product.name,
                 .orderType = kind,
                 .volume = position.volume,
                 .defaultText = position.ratio,
                 .textTag = position.payment};
    if (order.symbolName.empty())
        order.symbolName = order.symbol;
    EnsureOrderTSID(order);
    if (account)
        SetOrderAccount(order, *account);
    return order;
}

} // namespace

CVorlHoldingDetailReportRec::CVorlHoldingDetailReportRec(const SymbolPositions& groups, const TradeAccountRec* account)
{
    const Position& first = *groups.front().positions.front();
    PositionSums total;
    for (const PositionGroup& group : groups) {
        PositionSums subtotal;
        for (const Position* position : group.positions) {
            (position == &first ? *this : AddChildRow()).ShowPosition(*position, group.kind, account);
            subtotal.Add(*position);
            total.Add(*position);
        }
        if (groups.size() > 1)
            AddChildRow().ShowSums(IDS_SUBTOTAL, subtotal, true, *group.positions.front());
    }
    AddChildRow().ShowSums(IDS_GRAND_TOTAL, total, groups.size() == 1, first);
}

std::span<const ColumnLook> CVorlHoldingDetailReportRec::Columns()
{
    return kColumns;
}

CVorlHoldingDetailReportRec& CVorlHoldingDetailReportRec::AddChildRow()
{
    return static_cast<CVorlHoldingDetailReportRec&>(AddChild(std::make_unique<CVorlHoldingDetailReportRec>()));
}

void CVorlHoldingDetailReportRec::ShowPosition(const Position& position, OrderType kind, const TradeAccountRec* account)
{
    SetOrder(std::make_shared<COrder>(MakeOrder(position, kind, account)));
    const PositionAmounts& amounts = position.amounts;
    const bool cash = kind == OrderType::Cash;
    const double ownFunds = std::trunc(amounts.ownFunds);
    const double loan = std::trunc(amounts.loanOrCollateral);

    AddText(position.kindName);
    AddItem<CReportRecordItemProdID>(GetOrder()->FormatSymbolString(), position.symbol);
    AddNumber(0.0, kTwoDecimals);
    AddNumber(position.lastPrice, kTwoDecimals);
    AddDate(ToInt(position.tradeDate));
    if (position.originalTradeDate != 0)
        AddDate(position.originalTradeDate);
    else
        AddText("-");
    AddText(position.orderNo);
    AddNumber(static_cast<double>(position.originalVolume));
    AddNumber(static_cast<double>(position.volume));
    AddNumber(position.price, kTwoDecimals);
    AddNumber(amounts.profit, kWhole).SetTextColor(ProfitColor(amounts.profit));
    AddFigure(position.returnPercent, kTwoDecimals, position.returnPercent == 0, kNone);
    GetItem(ReturnRate)->SetTextColor(ProfitColor(position.returnPercent));
    AddNumber(amounts.netValue, kWhole);
    AddFigure(position.maintenancePercent, kTwoDecimals, cash, kNone);
    AddFigure(ownFunds, kWhole, ownFunds == 0, kNone);
    // A symbol's first row cuts the interest to whole dollars, where the rows below it round.
    AddFigure(GetParentRecord() ? amounts.interest : std::trunc(amounts.interest), kWhole, cash, kNone);
    AddFigure(loan, kWhole, loan == 0, kNone);
    AddText();
    AddText();
    AddItem<CQvtRecItemButton>(CellButton{RowCommand::Detail});
    AddText(position.currencyName);
    AddText(position.currency);
    AddNumber(std::trunc(amounts.cover));
    AddNumber(std::trunc(amounts.debt));
}

void CVorlHoldingDetailReportRec::ShowSums(UINT label, const PositionSums& sums, bool withAveragePrice,
                                           const Position& first)
{
    const std::optional<double> returnPercent = sums.ReturnPercent();

    AddText(LoadStringById(label));
    while (GetItemCount() < Volume)
        AddText();
    AddNumber(sums.volume, kWhole);
    AddFigure(sums.AveragePrice(), kTwoDecimals, !withAveragePrice, "");
    AddNumber(sums.profit, kWhole).SetTextColor(ProfitColor(sums.profit));
    AddFigure(returnPercent.value_or(0), kTwoDecimals, !returnPercent, kNone);
    GetItem(ReturnRate)->SetTextColor(ProfitColor(returnPercent.value_or(0)));
    AddNumber(sums.netValue, kWhole);
    AddFigure(sums.MaintenancePercent(), kTwoDecimals, sums.MaintenancePercent() == 0, kBlank);
    for (const double amount : {sums.ownFunds, sums.interest, sums.loanOrCollateral})
        AddFigure(amount, kWhole, amount == 0, kBlank);
    while (GetItemCount() < CurrencyName)
        AddText();
    AddText(first.currencyName);
    AddText(first.currency);
    AddNumber(sums.cover);
    AddNumber(sums.debt);

    for (int item = 0; item < GetItemCount(); ++item)
        GetItem(item)->SetBold(item != CurrencyName && item != CurrencyCode && (item != ReturnRate || returnPercent));
}

void CVorlHoldingDetailReportRec::AddDate(int date)
{
    AddItem<CXTPReportRecordItemDateTime>(COrderUtil::ConvertTime(date), "%Y/%m/%d");
}

void CVorlHoldingDetailReportRec::AddFigure(double value, const char* format, bool absent, const char* text)
{
    CReportRecordItemNumber& cell = AddNumber(value, format);
    if (absent)
        cell.SetCaption(text);
}
