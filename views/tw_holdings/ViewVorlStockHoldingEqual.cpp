// The list of orders that offset the day's trades of an account.
#include "framework/view/ViewClass.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/report/FigureItem.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/HoldingListRec.h"
#include "views/tw_holdings/ViewHoldingList.h"

namespace {

using namespace ListColumns;
using namespace ListCell;

CellItem OffsetButton(const ListLine& line)
{
    return SendButton(line, EqualOrderOf(line.row.order));
}

CellItem SideOrderType(const ListLine& line)
{
    CellItem cell = OrderTypeText(line);
    cell->SetTextColor(CStockTradeRec::GetBSTextColor(line.row.order));
    return cell;
}

// More than this would open a position on the other side.
CellItem OffsetVolume(const ListLine& line)
{
    auto cell = std::make_unique<CVolumeCell>(static_cast<double>(line.row.quantity));
    cell->SetMaxValue(static_cast<double>(line.row.quantity));
    return cell;
}

constexpr ListColumn kColumns[] = {
    Control(IDS_COL_SELECT, TickBoxIfOrderable, Align::Left),
    Control(IDS_COL_ACTION, OffsetButton),
    DropDown(IDS_COL_LIST_CONDITION, Condition),
    {.caption = IDS_COL_LIST_ORDER_TYPE, .sortable = false, .cell = SideOrderType},
    Text(IDS_COL_SYMBOL, Symbol),
    Text(IDS_COL_LAST_PRICE, [](const ListLine& line) { return NumberItem(line.row.holdingPrice, kPriceFormat); }),
    Text(IDS_COL_OFFSETTABLE_VOLUME, Available),
    Input(IDS_COL_QUANTITY, OffsetVolume, Align::Center),
    Input(IDS_COL_PRICE_ORDERED, Price, Align::Center),
};

constexpr Choice<TradeType> kTitles[] = {{IDS_TITLE_HOLDING_EQUAL, TradeType::RoundLot},
                                         {IDS_TITLE_HOLDING_EQUAL_FIXED_PRICE, TradeType::FixedPrice}};

const HoldingListTraits kList{
    .form = IDD_HOLDING_EQUAL,
    .columns = kColumns,
    .items = {ItemOf(kColumns, &OffsetVolume), ItemOf(kColumns, &Price), ItemOf(kColumns, &Condition)},
    .tradeTypes = kRoundLotSessions,
    .titles = kTitles,
    .rememberedPrice = &TradeSetting::equalListPrice,
    .askHost = false,
    .makeRows = MakeEqualRows,
    .orderOfRow = EqualOrderOf};

class CStockHoldingEqualRec : public CHoldingListRec
{
public:
    explicit CStockHoldingEqualRec(const ListLine& line) : CHoldingListRec(kColumns, line) {}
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
    std::unique_ptr<CStockTradeRec> MakeRecord(const ListLine& line) const override
    {
        return std::make_unique<CStockHoldingEqualRec>(line);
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
