#include "framework/controls/CurrencyCombo.h"

#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"

void CCurrencyCombo::FillWithAllItem(const CString& codes, Listed listed, const CString& allText)
{
    Fill(codes, listed);
    InsertItem(0, allText, 0);
    m_allItem = true;
    SetCurSel(0);
}

void CCurrencyCombo::Fill(const CString& codes, Listed listed)
{
    m_allItem = false;
    const std::vector<CString> list = Split(codes, ',');
    m_currencies = DealMgr()->GetSupportCurrency(DealMgr()->GetActServiceTSID());
    std::erase_if(m_currencies, [&](const CCurrencyInfo& currency) {
        const bool isListed = std::ranges::find(list, currency.id) != list.end();
        return isListed == (listed == Listed::AreLeftOut);
    });

    ResetContent();
    for (const CCurrencyInfo& currency : m_currencies)
        AddString(currency.name);
    SetCurSel(0);
}

const CCurrencyInfo* CCurrencyCombo::GetCurrency() const
{
    const int offset = m_allItem ? 1 : 0;
    return GetCurSel() < offset ? nullptr : &m_currencies.at(GetCurSel() - offset);
}
