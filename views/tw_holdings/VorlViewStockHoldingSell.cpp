// The list of orders that sell an account's holdings, on any of the boards.
#include "framework/view/ViewClass.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeBar.h"
#include "platform/trade/TradeFormatUtil.h"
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
    OddLastPriceItem,
    HeldItem,
    AvailableItem,
    VolumeItem,
    PriceItem,
    BidItem,
    AskItem,
    TotalVolumeItem,
    LastVolumeItem,
    OddBidItem,
    OddAskItem,
    OddTotalVolumeItem,
    OddLastVolumeItem,
    CostPriceItem
};

using namespace ListColumns;

// A figure to price the order by.
constexpr ColumnLook Reference(Item item, UINT caption)
{
    return {.item = item, .caption = caption, .align = Align::Right, .sortable = false};
}

constexpr ColumnLook kColumns[] = {
    Control(CheckItem, IDS_COL_SELECT, Align::Left),
    Control(ButtonItem, IDS_COL_ACTION),
    DropDown(TradeTypeItem, IDS_COL_LIST_TRADE_TYPE, false),
    DropDown(ConditionItem, IDS_COL_LIST_CONDITION),
    Text(OrderTypeItem, IDS_COL_ORDER_TYPE),
    Text(SymbolItem, IDS_COL_SYMBOL),
    Number(HoldingPriceItem, IDS_COL_LAST_PRICE),
    Number(OddLastPriceItem, IDS_COL_ODD_LOT_LAST_PRICE),
    Number(HeldItem, IDS_COL_TODAY_HOLDING),
    Number(AvailableItem, IDS_COL_AVAILABLE_VOLUME),
    Input(VolumeItem, IDS_COL_ORDER_VOLUME),
    Input(PriceItem, IDS_COL_ORDER_PRICE),
    Reference(BidItem, IDS_COL_BID),
    Reference(AskItem, IDS_COL_ASK),
    Reference(TotalVolumeItem, IDS_COL_TOTAL_VOLUME),
    Reference(LastVolumeItem, IDS_COL_LAST_VOLUME),
    Reference(OddBidItem, IDS_COL_BID),
    Reference(OddAskItem, IDS_COL_ASK),
    Reference(OddTotalVolumeItem, IDS_COL_ODD_LOT_TOTAL_VOLUME),
    Reference(OddLastVolumeItem, IDS_COL_ODD_LOT_LAST_VOLUME),
    Reference(CostPriceItem, IDS_COL_COST_PRICE),
};

constexpr Item kRoundLotItems[] = {HoldingPriceItem, BidItem, AskItem, TotalVolumeItem, LastVolumeItem};
constexpr Item kOddLotItems[] = {OddLastPriceItem, OddBidItem, OddAskItem, OddTotalVolumeItem, OddLastVolumeItem};

constexpr Choice<TradeType> kTradeTypes[] = {{IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
                                             {IDS_FILTER_SELL_FIXED_PRICE, TradeType::FixedPrice},
                                             {IDS_FILTER_INTRADAY_ODD_LOT, TradeType::IntradayOddLot},
                                             {IDS_FILTER_ODD_LOT, TradeType::OddLot}};

constexpr Choice<TradeType> kTitles[] = {{IDS_TITLE_HOLDING_SELL, TradeType::RoundLot},
                                         {IDS_TITLE_HOLDING_SELL_ODD_LOT, TradeType::OddLot},
                                         {IDS_TITLE_HOLDING_SELL_ODD_LOT, TradeType::IntradayOddLot},
                                         {IDS_TITLE_HOLDING_SELL_FIXED_PRICE, TradeType::FixedPrice}};

constexpr std::pair<TradeTab, TradeType> kTypeOfTab[] = {{TradeTab::Stock, TradeType::RoundLot},
                                                         {TradeTab::FixedPrice, TradeType::FixedPrice},
                                                         {TradeTab::OddLot, TradeType::OddLot},
                                                         {TradeTab::Emerging, TradeType::Emerging}};

constexpr HoldingListTraits kList{.form = IDD_HOLDING_SELL,
                                  .columns = kColumns,
                                  .items = {VolumeItem, PriceItem, ConditionItem, TradeTypeItem},
                                  .tradeTypes = kTradeTypes,
                                  .titles = kTitles,
                                  .rememberedPrice = &TradeSetting::sellListPrice,
                                  .makeRows = MakeSellRows,
                                  .orderOfRow = SellOrderOf};

// Sorts cash before margin, whatever the lender is called.
class COrderTypeCell : public CXTPReportRecordItemText
{
public:
    COrderTypeCell(CString text, OrderType type) : CXTPReportRecordItemText(std::move(text)), m_type(type) {}

    SortKey GetSortKey() const override { return static_cast<std::int64_t>(m_type); }

private:
    OrderType m_type;
};

class CVorlStockHoldingSellRec : public CHoldingListRec
{
public:
    CVorlStockHoldingSellRec(const ListRow& row, const CStockKey* quote) : CHoldingListRec(row)
    {
        using enum QuoteField;
        const COrder& order = row.order;
        const auto addQuote = [&](QuoteField field) {
            AddPlainNumber(quote ? quote->GetNumber(field) : 0)
                .SetCaption(quote ? quote->GetFieldString(field) : CString());
        };

        AddTickBox(IsOrderable());
        AddSendButton(order);
        if (IsOddLot(order.tradeType))
            AddText(CTradeFormatUtil::GetTradeTypeString(order.tradeType));
        else
            AddItem<CQvtRecItemComboTT>(order.tradeType);
        AddCondition(order.tradeType == TradeType::RoundLot);
        AddItem<COrderTypeCell>(OrderTypeText(), order.orderType);
        AddSymbol();
        AddPlainNumber(order.holding->price, kPriceFormat);
        addQuote(OddLotLastPrice);
        AddQuantity(row.held);
        // The emerging list mixes rows in lots with rows in shares.
        if (order.unitMode == UnitMode::Shares)
            AddNumber(std::to_string(row.quantity) + LoadStringById(IDS_UNIT_SHARES));
        else
            AddQuantity(row.quantity);
        AddVolumeCell(row.quantity);
        AddPriceCell();
        for (const QuoteField field : {BidPrice, AskPrice, TotalVolume, LastVolume, OddLotBidPrice, OddLotAskPrice,
                                       OddLotTotalVolume, OddLotLastVolume})
            addQuote(field);
        AddPlainNumber(IsMarginOrder(order.orderType) ? order.holding->marginCostPrice : order.holding->cashCostPrice,
                       kPriceFormat);
    }
};

class CVorlViewStockHoldingSell : public CViewHoldingList
{
public:
    CVorlViewStockHoldingSell() : CViewHoldingList(kList)
    {
        AddCheckAllCommand();
        m_checkMenu.AddCommand(IDS_MENU_CHECK_MARGIN, [this] { CheckOnly(OrderType::Margin); });
        m_checkMenu.AddCommand(IDS_MENU_CHECK_CASH, [this] { CheckOnly(OrderType::Cash); });
        AddUncheckAllCommand();
        AddMarketablePriceCommand([this](CStockTradeRec& record) { CheckAtMarketPrice(record); });
        OnMessage(WM_TRADE_TAB_CHANGED, [this] { FollowTradeTab(); });
    }

private:
    std::unique_ptr<CStockTradeRec> MakeRecord(const ListRow& row, const CStockKey* quote) const override
    {
        return std::make_unique<CVorlStockHoldingSellRec>(row, quote);
    }

    void FillTradeTypeCombo() override
    {
        const bool wasEmerging = GetListTradeType() == TradeType::Emerging;
        CViewHoldingList::FillTradeTypeCombo();
        CQvtViewInterface* host = GetQvtViewFace();
        const CTradeBar* bar = host ? host->GetTradeBar() : nullptr;
        if (bar && (bar->GetSupportTrade() & SupportFlag(DealKind::Emerging)))
            m_tradeTypes.AddString(LoadStringById(IDS_FILTER_EMERGING), TradeType::Emerging);
        const bool emerging = wasEmerging || (host && host->GetCurrentTradeTab() == TradeTab::Emerging);
        if (emerging && !m_tradeTypes.SelectData(TradeType::Emerging))
            m_tradeTypes.SetCurSel(0);
    }

    // The rows stay as they are, with their own trade type, until the next query.
    void FollowTradeTab()
    {
        for (const auto& [tab, type] : kTypeOfTab) {
            if (GetQvtViewFace() && GetQvtViewFace()->GetCurrentTradeTab() == tab && m_tradeTypes.SelectData(type))
                ArrangePriceControls();
        }
    }

    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        const bool oddLots = IsOddLot(GetListTradeType());
        std::vector<ColumnVisibility> columns;
        for (const Item item : kRoundLotItems)
            columns.push_back({item, !oddLots});
        for (const Item item : kOddLotItems)
            columns.push_back({item, oddLots});
        return columns;
    }

    // The odd-lot and fixed-price screens name the unit of the quantity, which must be that of the rows.
    void ArrangeColumns() override
    {
        CViewHoldingList::ArrangeColumns();
        const bool namesUnit = IsOddLot(GetViewTradeType()) || GetViewTradeType() == TradeType::FixedPrice;
        UINT caption = IDS_COL_ORDER_VOLUME;
        if (namesUnit && GetListTradeType() != TradeType::Emerging)
            caption = IsOddLot(GetListTradeType()) ? IDS_COL_ORDER_SHARES : IDS_COL_ORDER_LOTS;
        m_report.FindColumn(VolumeItem)->SetCaption(LoadStringById(caption));
    }

    double GetPickedPrice(const COrder& order) const override
    {
        const CStockKey* key = StockMgr()->GetPoolStockKey(order.symbol);
        const DealKind book = IsOddLot(order.tradeType) ? DealKind::IntradayOddLot : order.dealKind;
        return key ? COrderUtil::GetFitPriceForDeal(key, Side::Sell, book) : order.price;
    }

    void CheckOnly(OrderType type)
    {
        ForEachRow([&](CStockTradeRec& record) {
            m_report.CheckItem(record, CheckItem, record.GetOrder()->orderType == type);
        });
    }

    void CheckAtMarketPrice(CStockTradeRec& record)
    {
        const TradeType type = record.GetOrder()->tradeType;
        if (type == TradeType::FixedPrice || type == TradeType::Emerging)
            return;
        SetRecordPriceKind(record, PriceItem, PriceKind::Market);
        m_report.CheckItem(record, CheckItem, true);
    }
};

const ViewClass<CVorlViewStockHoldingSell> kClass{"CVorlViewStockHoldingSell", kHoldingsFamily, IDS_TITLE_HOLDING_SELL};

} // namespace
