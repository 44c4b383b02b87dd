#include "views/tw_holdings/VorlHoldingDetailReportRec.h"

#include "framework/lists/ProfitColor.h"
#include "framework/orders/OrderSetup.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "resources/tw_holdings/Strings.h"

using namespace DetailCell;

namespace {

constexpr const char* kWhole = "%.0f";
constexpr const char* kTwoDecimals = "%.2f";
constexpr const char* kNone = "--";
constexpr const char* kBlank = " ";
constexpr int kTextWidth = 48;

// The text stands in for the number when `absent`.
CellItem Figure(double value, const char* format, bool absent, const char* text)
{
    auto cell = std::make_unique<CReportRecordItemNumber>(value, format);
    if (absent)
        cell->SetCaption(text);
    return cell;
}

// The figures of a row of sums stand out.
CellItem Bold(CellItem cell)
{
    cell->SetBold(true);
    return cell;
}

// An empty cell on a row of sums.
CellItem SumBlank()
{
    return Bold(TextItem({}));
}

CellItem Date(int date)
{
    return std::make_unique<CXTPReportRecordItemDateTime>(COrderUtil::ConvertTime(date), TimeWriting::Day);
}

CellItem Colored(CellItem cell, std::optional<double> figure)
{
    cell->SetTextColor(ProfitColor(figure.value_or(0)));
    return cell;
}

// A figure without a value shows empty.
CellItem Figure(std::optional<double> value, const char* format)
{
    return NumberItem(value, format);
}

// A cash position has no rate and no interest.
bool IsCash(const DetailLine& line)
{
    return line.order->orderType == OrderType::Cash;
}

CellItem Kind(const DetailLine& line)
{
    return line.position ? TextItem(line.position->kindName) : Bold(TextItem(LoadStringById(line.label)));
}

CellItem Symbol(const DetailLine& line)
{
    if (!line.position)
        return SumBlank();
    return std::make_unique<CReportRecordItemProdID>(line.order->FormatSymbolString(), line.position->symbol);
}

CellItem TradeDate(const DetailLine& line)
{
    return line.position ? Date(ToInt(line.position->tradeDate)) : SumBlank();
}

CellItem OriginalTradeDate(const DetailLine& line)
{
    if (!line.position)
        return SumBlank();
    return line.position->originalTradeDate != 0 ? Date(line.position->originalTradeDate) : TextItem("-");
}

CellItem OrderNo(const DetailLine& line)
{
    return line.position ? TextItem(line.position->orderNo) : SumBlank();
}

CellItem OriginalVolume(const DetailLine& line)
{
    return line.position ? NumberItem(line.position->originalVolume) : SumBlank();
}

CellItem Volume(const DetailLine& line)
{
    if (!line.position)
        return Bold(Figure(line.sums->volume, kWhole));
    return NumberItem(line.position->volume);
}

CellItem Price(const DetailLine& line)
{
    if (!line.position) {
        const std::optional<double> average = line.sums->AveragePrice();
        return Bold(Figure(average.value_or(0), kTwoDecimals, !line.withAveragePrice || !average, ""));
    }
    return Figure(line.position->price, kTwoDecimals);
}

CellItem ReturnRate(const DetailLine& line)
{
    if (line.position) {
        const double percent = line.position->returnPercent.value_or(0);
        return Colored(Figure(percent, kTwoDecimals, percent == 0, kNone), percent);
    }
    const std::optional<double> percent = line.sums->ReturnPercent();
    CellItem cell = Colored(Figure(percent.value_or(0), kTwoDecimals, !percent, kNone), percent.value_or(0));
    return percent ? Bold(std::move(cell)) : std::move(cell);
}

// The position's, or the first of those that the sums are of.
const Position& PositionOf(const DetailLine& line)
{
    return line.position ? *line.position : *line.first;
}

// The profit and the net value are in the position's currency, written at the unit that it settles in.
const char* MoneyFormat(const DetailLine& line)
{
    return MoneyFormatOf(PositionOf(line).currency);
}

CellItem NetValue(const DetailLine& line)
{
    const char* format = MoneyFormat(line);
    return line.position ? Figure(line.position->amounts.netValue, format) : Bold(Figure(line.sums->netValue, format));
}

CellItem MaintenanceRate(const DetailLine& line)
{
    if (line.position) {
        if (IsCash(line))
            return Figure(0, kTwoDecimals, true, kNone);
        return Figure(line.position->maintenancePercent, kTwoDecimals);
    }
    const std::optional<double> percent = line.sums->MaintenancePercent();
    return Bold(Figure(percent.value_or(0), kTwoDecimals, percent.value_or(0) == 0, kBlank));
}

// On a position an amount of nothing, or one without a value, shows as none; on a row of sums it shows blank.
CellItem Amount(const DetailLine& line, std::optional<double> PositionAmounts::*amount)
{
    if (!line.position) {
        const double sum = ((*line.sums).*amount).value_or(0);
        return Bold(Figure(sum, kWhole, sum == 0, kBlank));
    }
    const double dollars = CutToDollar((line.position->amounts.*amount).value_or(0));
    return Figure(dollars, kWhole, dollars == 0, kNone);
}

CellItem OwnFunds(const DetailLine& line)
{
    return Amount(line, &PositionAmounts::ownFunds);
}

CellItem LoanOrCollateral(const DetailLine& line)
{
    return Amount(line, &PositionAmounts::loanOrCollateral);
}

CellItem Interest(const DetailLine& line)
{
    if (!line.position)
        return Amount(line, &PositionAmounts::interest);
    // A symbol's first row cuts the interest to whole dollars, where the rows below it round.
    const std::optional<double> interest = line.position->amounts.interest;
    if (IsCash(line))
        return Figure(0, kWhole, true, kNone);
    if (!interest)
        return TextItem({});
    return Figure(line.firstOfSymbol ? CutToDollar(*interest) : *interest, kWhole, false, kNone);
}

CellItem Blank(const DetailLine& line)
{
    return line.position ? TextItem({}) : SumBlank();
}

CellItem CurrencyName(const DetailLine& line)
{
    return TextItem(PositionOf(line).currencyName);
}

CellItem CurrencyCode(const DetailLine& line)
{
    return TextItem(PositionOf(line).currency);
}

// Cut to the dollar on a position.
std::optional<double> Dollars(std::optional<double> amount)
{
    return amount ? std::optional(CutToDollar(*amount)) : std::nullopt;
}

CellItem Cover(const DetailLine& line)
{
    return line.position ? NumberItem(Dollars(line.position->amounts.cover)) : Bold(NumberItem(line.sums->cover));
}

CellItem Debt(const DetailLine& line)
{
    return line.position ? NumberItem(Dollars(line.position->amounts.debt)) : Bold(NumberItem(line.sums->debt));
}

constexpr RecordColumn<DetailLine> Text(UINT caption, ItemMaker<DetailLine> cell, bool visible = true)
{
    return {.caption = caption, .width = kTextWidth, .visible = visible, .cell = cell};
}

constexpr RecordColumn<DetailLine> Number(UINT caption, ItemMaker<DetailLine> cell, bool visible = true)
{
    return {.caption = caption, .align = Align::Right, .visible = visible, .cell = cell};
}

constexpr RecordColumn<DetailLine> kColumns[] = {
    Text(IDS_COL_ORDER_TYPE, Kind),
    Text(IDS_COL_SYMBOL, Symbol),
    Number(IDS_COL_LAST_PRICE, LivePrice, false),
    Number(IDS_COL_LAST_PRICE, LastPrice),
    Text(IDS_COL_MATCH_DATE, TradeDate),
    Text(IDS_COL_ORIGINAL_TRADE_DATE, OriginalTradeDate),
    Text(IDS_COL_POSITION_ORDER_NO, OrderNo),
    Number(IDS_COL_ORIGINAL_VOLUME, OriginalVolume),
    Number(IDS_COL_HELD_VOLUME, Volume),
    Number(IDS_COL_MATCH_PRICE, Price),
    Number(IDS_COL_UNREALIZED_PROFIT, Profit),
    Number(IDS_COL_RETURN_RATE, ReturnRate),
    Number(IDS_COL_NET_VALUE, NetValue),
    Number(IDS_COL_MAINTENANCE_RATE, MaintenanceRate),
    Number(IDS_COL_OWN_FUNDS, OwnFunds),
    Number(IDS_COL_INTEREST, Interest),
    Number(IDS_COL_LOAN_OR_COLLATERAL, LoanOrCollateral),
    Text(IDS_COL_POSITION_REMARK, Blank, false),
    Number(IDS_COL_POSITION_DUE_DATE, Blank, false),
    {.caption = IDS_DETAIL, .width = kTextWidth, .visible = false, .sortable = false, .cell = DetailButton},
    Text(IDS_COL_CURRENCY, CurrencyName),
    Text(IDS_COL_CURRENCY, CurrencyCode, false),
    Text(IDS_DETAIL, Cover, false),
    Text(IDS_DETAIL, Debt, false),
};

COrder MakeOrder(const Position& position, OrderType kind, const TradeAccountRec* account)
{
    const SymbolAndName product = COrderUtil::ConvertSymbol(position.symbol, DealKind::Stock);
    COrder order{.tradeType = TradeType::AllStock,
                 .symbol = product.symbol,
                 .symbolName = product.name.empty() ? position.symbolName : product.name,
                 .orderType = kind,
                 .volume = position.volume.value_or(0),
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

namespace DetailCell {

CellItem LivePrice(const DetailLine& line)
{
    return line.position ? NumberItem(0.0, kTwoDecimals) : SumBlank();
}

CellItem LastPrice(const DetailLine& line)
{
    // A number even without a value, so that the quotes can set it.
    if (!line.position)
        return SumBlank();
    const std::optional<double> price = line.position->lastPrice;
    return Figure(price.value_or(0), kTwoDecimals, !price, "");
}

CellItem Profit(const DetailLine& line)
{
    const std::optional<double> profit = line.position ? line.position->amounts.profit : line.sums->profit;
    CellItem cell = Colored(Figure(profit, MoneyFormat(line)), profit);
    return line.position ? std::move(cell) : Bold(std::move(cell));
}

CellItem DetailButton(const DetailLine& line)
{
    return line.position ? std::make_unique<CQvtRecItemButton>(CellButton{RowCommand::Detail}) : SumBlank();
}

} // namespace DetailCell

CVorlHoldingDetailReportRec::CVorlHoldingDetailReportRec(const DetailLine& line)
{
    Show(line);
}

CVorlHoldingDetailReportRec::CVorlHoldingDetailReportRec(const SymbolPositions& groups, const TradeAccountRec* account)
{
    const Position& first = *groups.front().positions.front();
    const auto addChild = [&](const DetailLine& line) {
        AddChild(std::make_unique<CVorlHoldingDetailReportRec>(line));
    };
    const auto showPosition = [&](const Position& position, OrderType kind) {
        const COrder order = MakeOrder(position, kind, account);
        const DetailLine line{.position = &position, .order = &order, .firstOfSymbol = &position == &first};
        if (line.firstOfSymbol)
            Show(line);
        else
            addChild(line);
    };

    PositionSums total;
    for (const PositionGroup& group : groups) {
        PositionSums subtotal;
        for (const Position* position : group.positions) {
            showPosition(*position, group.kind);
            subtotal.Add(*position);
            total.Add(*position);
        }
        if (groups.size() > 1) {
            addChild(
                {.label = IDS_SUBTOTAL, .sums = &subtotal, .withAveragePrice = true, .first = group.positions.front()});
        }
    }
    addChild({.label = IDS_GRAND_TOTAL, .sums = &total, .withAveragePrice = groups.size() == 1, .first = &first});
}

void CVorlHoldingDetailReportRec::Show(const DetailLine& line)
{
    if (line.order)
        SetOrder(std::make_shared<COrder>(*line.order));
    AddCells(*this, kColumns, line);
}

std::span<const RecordColumn<DetailLine>> CVorlHoldingDetailReportRec::Columns()
{
    return kColumns;
}

int CVorlHoldingDetailReportRec::ItemOf(ItemMaker<DetailLine> cell)
{
    return ::ItemOf(kColumns, cell);
}
