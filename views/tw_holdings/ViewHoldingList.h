// The base of the buy, equal and sell lists, which turn an account's holdings into ready-made orders.
#pragma once

#include "framework/controls/ComboChoices.h"
#include "framework/report/ViewOrderList.h"
#include "resources/common/Strings.h"
#include "views/tw_holdings/HoldingListRec.h"

// What sets one list apart from the others.
struct HoldingListTraits
{
    UINT form;
    std::span<const ListColumn> columns;
    OrderItems items;
    std::span<const Choice<TradeType>> tradeTypes;
    // By view data, which is the trade type that the list opens with; the first is for any other.
    std::span<const Choice<TradeType>> titles;
    DefaultPrice TradeSetting::*rememberedPrice;
    bool askHost = true; // see WatchRequery

    std::vector<ListRow> (*makeRows)(const std::vector<Holding>& holdings);
    COrder (*orderOfRow)(COrder row);
};

// For a list of round lots.
inline constexpr Choice<TradeType> kRoundLotSessions[] = {{IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
                                                          {IDS_FILTER_FIXED_PRICE, TradeType::FixedPrice}};

class CViewHoldingList : public CViewOrderList
{
public:
    // The traits must outlast the view.
    explicit CViewHoldingList(const HoldingListTraits& traits);

    void SetViewData(DWORD data) override;

protected:
    virtual std::unique_ptr<CStockTradeRec> MakeRecord(const ListLine& line) const = 0;
    virtual void FillTradeTypeCombo();
    // Fits the columns to the list's trade type.
    virtual void ArrangeColumns();

    void SetUpView() override;
    void OnTradeTypeChanged() override;

    TradeType GetViewTradeType() const { return static_cast<TradeType>(GetViewData()); }
    // At a fixed price and on the emerging market, the limits and the book of the exchange do not apply.
    bool IsDefaultPriceAllowed() const;
    // Fits the price picker and the default price to the list's trade type.
    void ArrangePriceControls();
    // Adds the item of the check menu that gives every row a price at which it fills at once.
    void AddMarketablePriceCommand(std::function<void(CStockTradeRec&)> reprice);
    void ForEachRow(const std::function<void(CStockTradeRec&)>& action);

private:
    bool MakeRequest() override;
    bool MakeResult(const ITSResult& result) override;
    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override;

    void InitDefaultPriceCombo();
    DefaultPrice TakeDefaultPrice();
    void BuildRows(const std::vector<Holding>& holdings, DefaultPrice price);

    const HoldingListTraits& m_list;
    CComboBox m_defaultPrices;
};
