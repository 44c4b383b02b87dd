#include "framework/controls/CurrencyName.h"

#include "platform/trade/DealMgr.h"

CString CurrencyName(const CString& code)
{
    for (const CCurrencyInfo& currency : DealMgr()->GetSupportCurrency(DealMgr()->GetActServiceTSID())) {
        if (currency.id == code)
            return currency.name;
    }
    return code;
}
