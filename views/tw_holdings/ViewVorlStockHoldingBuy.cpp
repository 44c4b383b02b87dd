// The list of orders that buy back what an account has sold short.
#include "framework/view/ViewClass.h"
#include "platform/proxy/HoldingQuery.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/HoldingListRec.h"
#include "views/tw_holdings/ViewHoldingList.h"

namespace {

using namespace ListColumns;
using namespace ListCell;

CellItem BuyButton(const ListLine& line)
{
    return SendButton(line, BuyOrderOf(line.row.order));
}

CellItem TradeTypePicker(const ListLine& line)
{
    if (!line.IsOrderable())
        return TextItem({});
    return std::make_unique<CQvtRecItemComboTT>(line.row.order.tradeType);
}

constexpr ListColumn kColumns[] = {
    Control(IDS_COL_SELECT, TickBox, Align::Left),
    Control(IDS_COL_ACTION, BuyButton),
    DropDown(IDS_COL_LIST_TRADE_TYPE, TradeTypePicker, false),
    DropDown(IDS_COL_LIST_CONDITION, Condition),
    Text(IDS_COL_ORDER_TYPE, OrderTypeText),
    Text(IDS_COL_SYMBOL, Symbol),
    Number(IDS_COL_LAST_PRICE, HoldingPrice),
    Number(IDS_COL_TODAY_HOLDING, [](const ListLine& line) { return PlainNumber(static_cast<double>(line.row.held)); }),
    Number(IDS_COL_AVAILABLE_VOLUME, Available),
    Input(IDS_COL_ORDER_VOLUME, Volume),
    Input(IDS_COL_ORDER_PRICE, Price),
};

const int kPriceItem = ItemOf(kColumns, &Price);

constexpr Choice<TradeType> kTitles[] = {{IDS_TITLE_HOLDING_BUY, TradeType::RoundLot},
                                         {IDS_TITLE_HOLDING_BUY_FIXED_PRICE, TradeType::FixedPrice}};

const HoldingListTraits kList{
    .form = IDD_HOLDING_BUY,
    .columns = kColumns,
    .items = {ItemOf(kColumns, &Volume), kPriceItem, ItemOf(kColumns, &Condition), ItemOf(kColumns, &TradeTypePicker)},
    .tradeTypes = kRoundLotSessions,
    .titles = kTitles,
    .rememberedPrice = &TradeSetting::buyListPrice,
    .makeRows = MakeBuyRows,
    .orderOfRow = BuyOrderOf};

class CVorlStockHoldingBuyRec : public CHoldingListRec
{
public:
    explicit CVorlStockHoldingBuyRec(const ListLine& line) : CHoldingListRec(kColumns, line) {}
};

class CViewVorlStockHoldingBuy : public CViewHoldingList
{
public:
    CViewVorlStockHoldingBuy() : CViewHoldingList(kList)
    {
        AddCheckAllCommand();
        AddUncheckAllCommand();
        AddMarketablePriceCommand([](CStockTradeRec& record) { SetRecordQuotePrice(record, kPriceItem, true); });
    }

private:
    std::unique_ptr<CStockTradeRec> MakeRecord(const ListLine& line) const override
    {
        return std::make_unique<CVorlStockHoldingBuyRec>(line);
    }
};

const ViewClass<CViewVorlStockHoldingBuy> kClass{"CViewVorlStockHoldingBuy", kHoldingsFamily, IDS_TITLE_HOLDING_BUY};

} // namespace
