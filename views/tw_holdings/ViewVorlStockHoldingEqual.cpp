// The list of orders that offset the day's trades of an account.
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
    ConditionItem,
    OrderTypeItem,
    SymbolItem,
    HoldingPriceItem,
    AvailableItem,
    VolumeItem,
    PriceItem
};

using namespace ListColumns;

constexpr ColumnLook kColumns[] = {
    Control(CheckItem, IDS_COL_SELECT, Align::Left),
    Control(ButtonItem, IDS_COL_ACTION),
    DropDown(ConditionItem, IDS_COL_LIST_CONDITION),
    {.item = OrderTypeItem, .caption = IDS_COL_LIST_ORDER_TYPE, .sortable = false},
    Text(SymbolItem, IDS_COL_SYMBOL),
    Text(HoldingPriceItem, IDS_COL_LAST_PRICE),
    Text(AvailableItem, IDS_COL_OFFSETTABLE_VOLUME),
    Input(VolumeItem, IDS_COL_QUANTITY, Align::Center),
    Input(PriceItem, IDS_COL_PRICE_ORDERED, Align::Center),
};

constexpr Choice<TradeType> kTitles[] = {{IDS_TITLE_HOLDING_EQUAL, TradeType::RoundLot},
                                         {IDS_TITLE_HOLDING_EQUAL_FIXED_PRICE, TradeType::FixedPrice}};

constexpr HoldingListTraits kList{.form = IDD_HOLDING_EQUAL,
                                  .columns = kColumns,
                                  .items = {VolumeItem, PriceItem, ConditionItem},
                                  .tradeTypes = kRoundLotSessions,
                                  .titles = kTitles,
                                  .rememberedPrice = &TradeSetting::equalListPrice,
                                  .askHost = false,
                                  .makeRows = MakeEqualRows,
                                  .orderOfRow = EqualOrderOf};

class CStockHoldingEqualRec : public CHoldingListRec
{
public:
    explicit CStockHoldingEqualRec(const ListRow& row) : CHoldingListRec(row)
    {
        AddTickBox(IsOrderable());
        AddSendButton(EqualOrderOf(row.order));
        AddCondition();
        AddText(OrderTypeText()).SetTextColor(GetBSTextColor(row.order));
        AddSymbol();
        AddNumber(row.order.holding->price, kPriceFormat);
        AddQuantity(row.quantity);
        // More than this would open a position on the other side.
        AddVolumeCell(row.quantity).SetMaxValue(static_cast<double>(row.quantity));
        AddPriceCell();
    }
};

// Unless the notice starts a new stock trading day on that service.
bool IsStaleTradeDateNotice(const ServiceNotice& notice, const CString& serviceId)
{
    const auto isAhead = [&](TradeDateType type) {
        const std::optional<CTime> date = QVSGetTDate(serviceId, type);
        return date && notice.time < *date;
    };
    return notice.serviceId != serviceId || notice.marketKind != MarketKind::Stock || isAhead(TradeDateType::Stock) ||
           isAhead(TradeDateType::AfterClose);
}

class CViewVorlStockHoldingEqual : public CViewHoldingList
{
public:
    CViewVorlStockHoldingEqual() : CViewHoldingList(kList)
    {
        AddCheckAllCommand();
        AddUncheckAllCommand();
        // Yesterday's trades can no longer be offset.
        OnMessage(WM_SERVICE_NOTICE, [this](ServiceNoticeCode code, const ServiceNotice& notice) {
            CQvtViewInterface* host = GetQvtViewFace();
            if (code == ServiceNoticeCode::TradeDateChanged && host &&
                !IsStaleTradeDateNotice(notice, host->GetServiceName(*this)))
                ResetView();
        });
    }

private:
    std::unique_ptr<CStockTradeRec> MakeRecord(const ListRow& row, const CStockKey*) const override
    {
        return std::make_unique<CStockHoldingEqualRec>(row);
    }

    // An offset belongs to the day of the trade: placed ahead of the next session it would open a position.
    void SetOrderDate(COrder& order) const override
    {
        DealMgr()->GetOrderLastTDate(order);
        order.flags = (order.flags & ~OrderFlag::PreOrder) | OrderFlag::KeepsDate;
    }
};

const ViewClass<CViewVorlStockHoldingEqual> kClass{"CViewVorlStockHoldingEqual", kHoldingsFamily,
                                                   IDS_TITLE_HOLDING_EQUAL};

} // namespace
