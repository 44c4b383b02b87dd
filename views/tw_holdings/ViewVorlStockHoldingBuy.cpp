// The list of orders that buy back what an account has sold short.
#include "framework/view/ViewClass.h"
#include "platform/proxy/HoldingQuery.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/HoldingListRec.h"
#include "views/tw_holdings/ViewHoldingList.h"

namespace {

enum Item
{
    CheckItem,
    ButtonItem,
    TradeTypeItem,
    ConditionItem,
    OrderTypeItem,
    SymbolItem,
    HoldingPriceItem,
    HeldItem,
    AvailableItem,
    VolumeItem,
    PriceItem
};

using namespace ListColumns;

constexpr ColumnLook kColumns[] = {
    Control(CheckItem, IDS_COL_SELECT, Align::Left),
    Control(ButtonItem, IDS_COL_ACTION),
    DropDown(TradeTypeItem, IDS_COL_LIST_TRADE_TYPE, false),
    DropDown(ConditionItem, IDS_COL_LIST_CONDITION),
    Text(OrderTypeItem, IDS_COL_ORDER_TYPE),
    Text(SymbolItem, IDS_COL_SYMBOL),
    Number(HoldingPriceItem, IDS_COL_LAST_PRICE),
    Number(HeldItem, IDS_COL_TODAY_HOLDING),
    Number(AvailableItem, IDS_COL_AVAILABLE_VOLUME),
    Input(VolumeItem, IDS_COL_ORDER_VOLUME),
    Input(PriceItem, IDS_COL_ORDER_PRICE),
};

constexpr Choice<TradeType> kTitles[] = {{IDS_TITLE_HOLDING_BUY, TradeType::RoundLot},
                                         {IDS_TITLE_HOLDING_BUY_FIXED_PRICE, TradeType::FixedPrice}};

constexpr HoldingListTraits kList{.form = IDD_HOLDING_BUY,
                                  .columns = kColumns,
                                  .items = {VolumeItem, PriceItem, ConditionItem, TradeTypeItem},
                                  .tradeTypes = kRoundLotSessions,
                                  .titles = kTitles,
                                  .rememberedPrice = &TradeSetting::buyListPrice,
                                  .makeRows = MakeBuyRows,
                                  .orderOfRow = BuyOrderOf};

class CVorlStockHoldingBuyRec : public CHoldingListRec
{
public:
    explicit CVorlStockHoldingBuyRec(const ListRow& row) : CHoldingListRec(row)
    {
        AddTickBox(true);
        AddSendButton(BuyOrderOf(row.order));
        if (IsOrderable())
            AddItem<CQvtRecItemComboTT>(row.order.tradeType);
        else
            AddText();
        AddCondition();
        AddText(OrderTypeText());
        AddSymbol();
        AddPlainNumber(row.order.holding->price, kPriceFormat);
        AddPlainNumber(static_cast<double>(row.held));
        AddQuantity(row.quantity);
        AddVolumeCell(row.quantity);
        AddPriceCell();
    }
};

class CViewVorlStockHoldingBuy : public CViewHoldingList
{
public:
    CViewVorlStockHoldingBuy() : CViewHoldingList(kList)
    {
        AddCheckAllCommand();
        AddUncheckAllCommand();
        AddMarketablePriceCommand([](CStockTradeRec& record) { SetRecordQuotePrice(record, PriceItem, true); });
    }

private:
    std::unique_ptr<CStockTradeRec> MakeRecord(const ListRow& row, const CStockKey*) const override
    {
        return std::make_unique<CVorlStockHoldingBuyRec>(row);
    }
};

const ViewClass<CViewVorlStockHoldingBuy> kClass{"CViewVorlStockHoldingBuy", kHoldingsFamily, IDS_TITLE_HOLDING_BUY};

} // namespace
