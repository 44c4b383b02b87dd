#include "framework/orders/TradeTypeChoices.h"

#include "framework/controls/ComboChoices.h"
#include "platform/trade/TradeBar.h"
#include "resources/common/Strings.h"

CString GetOTText(TradeType type)
{
    constexpr TradeType kOtherBoard{3}; // takes no orders from us, but a reply may name it
    constexpr Choice<TradeType> kNames[] = {
        {IDS_TRADE_TYPE_ROUND_LOT, TradeType::RoundLot},
        {IDS_TRADE_TYPE_ODD_LOT, TradeType::OddLot},
        {IDS_TRADE_TYPE_FIXED_PRICE, TradeType::FixedPrice},
        {IDS_TRADE_TYPE_OTHER, kOtherBoard},
        {IDS_TRADE_TYPE_ALL_STOCK, TradeType::AllStock},
        {IDS_TRADE_TYPE_FUTURES, TradeType::Futures},
        {IDS_TRADE_TYPE_OPTIONS, TradeType::Option},
        {IDS_TRADE_TYPE_ALL_FUTURES, TradeType::AllFutures},
        {IDS_TRADE_TYPE_OPTION_COMBO, TradeType::OptionCombo},
        {IDS_TRADE_TYPE_EMERGING, TradeType::Emerging},
        {IDS_TRADE_TYPE_FUTURES_SPREAD, TradeType::FuturesSpread},
        {IDS_TRADE_TYPE_INTRADAY_ODD_LOT, TradeType::IntradayOddLot},
    };
    return ChoiceText<TradeType>(kNames, type);
}

void FillStockKindCombo(CComboBox& combo)
{
    constexpr Choice<TradeType> kChoices[] = {
        {IDS_FILTER_ALL_TRADE_TYPES, TradeType::AllStock}, {IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
        {IDS_FILTER_FIXED_PRICE, TradeType::FixedPrice},   {IDS_FILTER_INTRADAY_ODD_LOT, TradeType::IntradayOddLot},
        {IDS_FILTER_ODD_LOT, TradeType::OddLot},
    };
    FillCombo<TradeType>(combo, kChoices);
}

void RefillStockKindCombo(CComboBox& combo, const CTradeBar* bar)
{
    const TradeType chosen = combo.GetSelectedData<TradeType>().value_or(TradeType::AllStock);
    FillStockKindCombo(combo);
    if (bar && (bar->GetSupportTrade() & SupportFlag(DealKind::Emerging)) != 0)
        combo.AddString(LoadStringById(IDS_FILTER_EMERGING), TradeType::Emerging);
    combo.SelectData(chosen);
}

void FillFutOptKindCombo(CComboBox& combo, bool alternativeNames)
{
    const Choice<TradeType> choices[] = {
        {IDS_FILTER_ALL_TRADE_TYPES, TradeType::AllFutures},
        {alternativeNames ? IDS_FILTER_SINGLE_FUTURES : IDS_FILTER_FUTURES, TradeType::Futures},
        {IDS_FILTER_FUTURES_SPREAD, TradeType::FuturesSpread},
        {alternativeNames ? IDS_FILTER_SINGLE_OPTIONS : IDS_FILTER_OPTIONS, TradeType::Option},
        {IDS_FILTER_OPTION_COMBO, TradeType::OptionCombo},
    };
    FillCombo<TradeType>(combo, choices);
}
