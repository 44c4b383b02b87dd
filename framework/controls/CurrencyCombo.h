// A combo of the trade service's currencies, narrowed by a configured list of their codes.
#pragma once

#include "platform/trade/TradeService.h"
#include "platform/ui/Controls.h"

class CCurrencyCombo : public CComboBox
{
public:
    enum class Listed
    {
        AreOffered,
        AreLeftOut
    };

    using CComboBox::CComboBox;

    // In the service's order, with the first selected. The codes are separated by commas.
    void Fill(const CString& codes, Listed listed);
    // As Fill, after a first item that stands for every currency.
    void FillWithAllItem(const CString& codes, Listed listed, const CString& allText);
    // Null while there is none to choose, and for the item of every currency.
    const CCurrencyInfo* GetCurrency() const;

private:
    std::vector<CCurrencyInfo> m_currencies;
    bool m_allItem = false;
};
