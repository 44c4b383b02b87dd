#include "views/tw_holdings/VorlStockHoldingRec.h"

#include "framework/report/LinkItems.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/HoldingItems.h"
#include "views/tw_holdings/Holdings.h"

using namespace HoldingItem;

namespace {

constexpr int kQuantityWidth = 40;
constexpr int kNameWidth = 120;

constexpr ColumnLook Quantity(Item item, UINT caption, bool visible = true)
{
    return {.item = item, .caption = caption, .width = kQuantityWidth, .align = Align::Right, .visible = visible};
}

constexpr ColumnLook kColumns[] = {
    {.item = Symbol, .caption = IDS_COL_SYMBOL, .width = kNameWidth},
    {.item = SellButton, .caption = IDS_COL_HOLDING_ORDER, .width = 38, .visible = false, .sortable = false},
    {.item = Underlying, .caption = IDS_COL_UNDERLYING},
    Quantity(CashYesterday, IDS_COL_YESTERDAY_HOLDING),
    Quantity(CashBuyOrdered, IDS_COL_TODAY_ORDERED),
    Quantity(CashBought, IDS_COL_TODAY_MATCHED),
    Quantity(CashSellOrdered, IDS_COL_TODAY_ORDERED),
    Quantity(CashSold, IDS_COL_TODAY_MATCHED),
    Quantity(CashOrderable, IDS_COL_ORDERABLE),
    Quantity(CashToday, IDS_COL_TODAY_HOLDING),
    Quantity(BorrowedSellable, IDS_COL_BORROWED),
    Quantity(Transferred, IDS_COL_TRANSFERRED),
    Quantity(Earmarked, IDS_COL_EARMARKED),
    Quantity(SellFirstSellable, IDS_COL_SELL_FIRST),
    Quantity(BorrowedSpare, IDS_COL_BORROWED, false),
    Quantity(BorrowedYesterday, IDS_COL_BORROWED),
    Quantity(BorrowedToday, IDS_COL_BORROWED),
    Quantity(LentSpare, IDS_COL_LOAN_BALANCE, false),
    Quantity(LentBalance, IDS_COL_LOAN_BALANCE),
    Quantity(LentYesterday, IDS_COL_BORROWED),
    Quantity(LentToday, IDS_COL_LENT_TODAY),
    Quantity(Cost, IDS_COL_HOLDING_COST, false),
    Quantity(MarginYesterday, IDS_COL_YESTERDAY_HOLDING),
    Quantity(MarginBuyOrdered, IDS_COL_TODAY_ORDERED),
    Quantity(MarginBought, IDS_COL_TODAY_MATCHED),
    Quantity(MarginSellOrdered, IDS_COL_TODAY_ORDERED),
    Quantity(MarginSold, IDS_COL_TODAY_MATCHED),
    Quantity(MarginOrderable, IDS_COL_ORDERABLE),
    Quantity(MarginToday, IDS_COL_TODAY_HOLDING),
    Quantity(MarginRepaid, IDS_COL_REPAID),
    Quantity(MarginAdjusted, IDS_COL_ADJUSTED),
    Quantity(ShortYesterday, IDS_COL_YESTERDAY_HOLDING),
    Quantity(ShortBuyOrdered, IDS_COL_TODAY_ORDERED),
    Quantity(ShortBought, IDS_COL_TODAY_MATCHED),
    Quantity(ShortSellOrdered, IDS_COL_TODAY_ORDERED),
    Quantity(ShortSold, IDS_COL_TODAY_MATCHED),
    Quantity(ShortOrderable, IDS_COL_ORDERABLE),
    Quantity(ShortToday, IDS_COL_TODAY_HOLDING),
    Quantity(ShortRepaid, IDS_COL_REPAID),
    Quantity(ShortAdjusted, IDS_COL_ADJUSTED),
    Quantity(CreditDayTrade, IDS_CREDIT_DAY_TRADE),
    Quantity(OddYesterday, IDS_COL_YESTERDAY_HOLDING),
    Quantity(OddBuyOrdered, IDS_COL_TODAY_ORDERED),
    Quantity(OddBought, IDS_COL_TODAY_MATCHED),
    Quantity(OddSellOrdered, IDS_COL_TODAY_ORDERED),
    Quantity(OddSold, IDS_COL_TODAY_MATCHED),
    Quantity(OddOrderable, IDS_COL_ORDERABLE),
    Quantity(OddToday, IDS_COL_TODAY_HOLDING),
    {.item = Price, .caption = IDS_COL_HOLDING_PRICE, .width = 64, .align = Align::Right},
    {.item = MarketValue, .caption = IDS_COL_MARKET_VALUE, .width = 64, .align = Align::Right},
    {.item = Profit, .caption = IDS_COL_PROFIT, .width = 64, .align = Align::Right},
    {.item = Currency, .caption = IDS_COL_CURRENCY},
};

constexpr TreeReportHeaderField kGroups[] = {
    {IDS_COL_CASH_POSITION, CashYesterday, BorrowedSellable},
    {IDS_COL_TODAY_BUY, CashBuyOrdered, CashBought},
    {IDS_COL_TODAY_SELL, CashSellOrdered, CashSold},
    {IDS_COL_BORROWED, BorrowedSpare, BorrowedToday},
    {IDS_COL_LENT, LentSpare, LentToday},
    {IDS_COL_MARGIN_POSITION, MarginYesterday, MarginToday},
    {IDS_COL_TODAY_BUY, MarginBuyOrdered, MarginBought},
    {IDS_COL_TODAY_SELL, MarginSellOrdered, MarginSold},
    {IDS_COL_SHORT_POSITION, ShortYesterday, ShortToday},
    {IDS_COL_TODAY_BUY, ShortBuyOrdered, ShortBought},
    {IDS_COL_TODAY_SELL, ShortSellOrdered, ShortSold},
    {IDS_COL_ODD_LOT_POSITION, OddYesterday, OddToday},
    {IDS_COL_TODAY_BUY, OddBuyOrdered, OddBought},
    {IDS_COL_TODAY_SELL, OddSellOrdered, OddSold},
};

// The lines are positions in IDS_HOLDING_TWO_LINE_CAPTIONS.
struct CaptionLines
{
    Item item;
    size_t first;
    size_t second;
};

constexpr CaptionLines kCaptionLines[] = {
    {BorrowedYesterday, 0, 2}, {BorrowedToday, 1, 2},    {LentYesterday, 3, 5},
    {LentToday, 4, 5},         {BorrowedSellable, 6, 7}, {SellFirstSellable, 8, 9},
};

struct OptionalColumn
{
    Item item;
    double (*figure)(const StockHolding&);
};

constexpr OptionalColumn kOptionalColumns[] = {
    {Transferred, [](const StockHolding& holding) { return holding.transferred; }},
    {Earmarked, [](const StockHolding& holding) { return holding.earmarked; }},
    {MarginRepaid, [](const StockHolding& holding) { return holding.marginChanges.repaidShares; }},
    {MarginAdjusted, [](const StockHolding& holding) { return holding.marginChanges.adjustedShares; }},
    {ShortRepaid, [](const StockHolding& holding) { return holding.shortChanges.repaidShares; }},
    {ShortAdjusted, [](const StockHolding& holding) { return holding.shortChanges.adjustedShares; }},
    {LentBalance, [](const StockHolding& holding) { return holding.lentBalance; }},
    {LentToday, [](const StockHolding& holding) { return holding.lentToday; }},
    {LentYesterday, [](const StockHolding& holding) { return holding.lentYesterday; }},
    {BorrowedYesterday, [](const StockHolding& holding) { return holding.borrowedYesterday; }},
    {BorrowedToday, [](const StockHolding& holding) { return holding.borrowedToday; }},
    {BorrowedSellable, [](const StockHolding& holding) { return holding.borrowedSellable; }},
    {SellFirstSellable, [](const StockHolding& holding) { return holding.sellFirstSellable; }},
};

bool HasRoundLots(const StockHolding& holding)
{
    return holding.cash.yesterday != 0 || holding.margin.yesterday != 0 || holding.shortSale.yesterday != 0 ||
           holding.margin.bought != 0 || holding.shortSale.sold != 0;
}

CString UnderlyingName(const CString& symbol)
{
    const CString underlying = UnderlyingOf(symbol);
    return underlying.empty() ? "(--)" : COrderUtil::ConvertSymbol(underlying, DealKind::Stock).name;
}

} // namespace

CVorlStockHoldingRec::CVorlStockHoldingRec(const COrder& order)
{
    const StockHolding& holding = *order.holding;
    const bool tradable = order.tradeType != TradeType::None;

    AddItem<CMultiLineProdIDItem>(order.FormatSymbolString(), order.symbol).SetLink(tradable);
    if (HasRoundLots(holding))
        AddItem<CQvtRecItemButton>(CellButton{kRowButton, LoadStringById(IDS_SIDE_SELL), kSellColor});
    else
        AddText();
    AddText(UnderlyingName(order.symbol));

    AddBlock(holding.cash, {tradable, holding.AllowsDayTrade(), holding.AllowsSellFirst()});
    AddItem<CMultiLineNumberItem>(holding.borrowedSellable).SetLink(true);
    AddLots(holding.transferred);
    AddNumber(holding.earmarked);
    AddItem<CMultiLineNumberItem>(holding.sellFirstSellable).SetLink(true);

    AddText();
    AddLots(holding.borrowedYesterday);
    AddLots(holding.borrowedToday);
    AddText();
    AddLots(holding.lentBalance);
    AddLots(holding.lentYesterday);
    AddLots(holding.lentToday);
    AddNumber(0.0);

    // Whichever of the day's margin purchases and short sales is the larger still has something to offset.
    const std::int64_t unmatched = holding.margin.bought - holding.shortSale.sold;
    AddCreditBlock(holding.margin, {.yesterday = tradable, .bought = tradable && unmatched > 0}, holding.marginChanges);
    AddCreditBlock(holding.shortSale, {.yesterday = tradable, .sold = tradable && unmatched < 0}, holding.shortChanges);
    AddNumber(holding.creditDayTrade);
    AddBlock(holding.oddLot, {.yesterday = tradable});

    AddItem<CUnderlinedItem<CXTPReportRecordItemNumber>>(holding.price, "%.2f").SetLink(tradable);
    for (const double amount : {holding.marketValue, holding.profit})
        AddNumber(order.currency == "TWD" ? CTradeUtility::Truncing(amount, 0) : amount, "%.2f");
    AddText(order.currencyName);
    SetOrder(std::make_shared<COrder>(order));
}

void CVorlStockHoldingRec::AddBlock(const PositionBlock& block, BlockLinks links)
{
    AddQuantity(block.yesterday, links.yesterday);
    AddQuantity(block.buyOrdered);
    AddQuantity(block.bought, links.bought);
    AddQuantity(block.sellOrdered);
    AddQuantity(block.sold, links.sold);
    AddQuantity(block.orderable, true);
    AddQuantity(block.today);
}

void CVorlStockHoldingRec::AddCreditBlock(PositionBlock block, BlockLinks links, const CreditChanges& changes)
{
    block.today = std::max<std::int64_t>(block.today, 0);
    AddBlock(block, links);
    AddLots(changes.repaidLots);
    AddLots(changes.adjustedLots);
}

void CVorlStockHoldingRec::AddQuantity(std::int64_t quantity, bool link)
{
    AddItem<CMultiLineNumberItem>(static_cast<double>(quantity)).SetLink(link);
}

// Whole lots, whichever way they went.
void CVorlStockHoldingRec::AddLots(double lots)
{
    AddNumber(std::abs(std::trunc(lots)));
}

std::span<const ColumnLook> CVorlStockHoldingRec::Columns()
{
    return kColumns;
}

std::span<const TreeReportHeaderField> CVorlStockHoldingRec::ColumnGroups()
{
    return kGroups;
}

std::optional<CString> CVorlStockHoldingRec::TwoLineCaption(int item)
{
    if (item == MarketValue || item == Profit)
        return LoadStringById(kColumns[item].caption) + '\n' + LoadStringById(IDS_COL_ESTIMATED_NOTE);
    const std::vector<CString> parts = Split(LoadStringById(IDS_HOLDING_TWO_LINE_CAPTIONS), ';');
    for (const CaptionLines& lines : kCaptionLines) {
        if (lines.item == item && lines.second < parts.size())
            return parts[lines.first] + '\n' + parts[lines.second];
    }
    return std::nullopt;
}

std::vector<ColumnVisibility> CVorlStockHoldingRec::OptionalColumns(const std::vector<const COrder*>& holdings)
{
    std::vector<ColumnVisibility> columns;
    for (const OptionalColumn& column : kOptionalColumns) {
        const auto hasFigure = [&](const COrder* order) { return column.figure(*order->holding) != 0; };
        columns.push_back({column.item, std::ranges::any_of(holdings, hasFigure)});
    }
    return columns;
}
