// Fills the controls through which a screen offers the trading preferences.
#pragma once

class CComboBox;

class CTradeViewSetting
{
public:
    // Replaces the items with the default-price choices; the item data is a DefaultPrice.
    static void InitOderCbn(CComboBox& combo);
};
