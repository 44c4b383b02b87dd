/*
 * Refills a combo box with the default-price choices, emptying it first so that a second call
 * leaves no duplicates, and ties each caption to its DefaultPrice value.
 */
#include "platform/trade/TradeViewSetting.h"

#include "platform/trade/OrderCodes.h"
#include "platform/ui/Controls.h"

void CTradeViewSetting::InitOderCbn(CComboBox& combo)
{
    combo.ResetContent();
    combo.AddString("現價", DefaultPrice::Last);
    combo.AddString("賣價", DefaultPrice::Ask);
    combo.AddString("買價", DefaultPrice::Bid);
    combo.AddString("漲停", DefaultPrice::LimitUp);
    combo.AddString("跌停", DefaultPrice::LimitDown);
    combo.AddString("平盤", DefaultPrice::Reference);
    combo.AddString("市價", DefaultPrice::Market);
}
