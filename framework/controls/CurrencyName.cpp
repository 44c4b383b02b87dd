#include "framework/controls/CurrencyName.h"

#include "platform/trade/DealMgr.h"

#include <optional>

namespace {

struct CurrencySign
{
    const char* sign;
    const char* code;
};

constexpr CurrencySign kCurrencySigns[] = {
    {"NT$", "TWD"}, {"US$", "USD"}, {"CN$", "CNY"}, {"HK$", "HKD"}, {"JP$", "JPY"}};

std::optional<CString> ServiceName(const CString& code)
{
    for (const CCurrencyInfo& currency : DealMgr()->GetSupportCurrency(DealMgr()->GetActServiceTSID())) {
        if (currency.id == code)
            return currency.name;
    }
    return std::nullopt;
}

} // namespace

CString CurrencyCode(const CString& text)
{
    for (const CurrencySign& currency : kCurrencySigns) {
        if (text == currency.sign)
            return currency.code;
    }
    return text;
}

bool SameCurrency(const CString& one, const CString& other)
{
    return CurrencyCode(one) == CurrencyCode(other);
}

CString CurrencyName(const CString& text)
{
    if (std::optional<CString> name = ServiceName(text))
        return *name;
    return ServiceName(CurrencyCode(text)).value_or(text);
}
