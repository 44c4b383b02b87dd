/*
 * Converts between a symbol id and its code and market, with one suffix table for both directions.
 * Suffixes match in upper case only, which is why LookUpSymbol raises its text first.
 */
#include "platform/quotes/SymbolInfo.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::pair<SymbolMarket, std::string_view> kSuffixes[] = {
    {SymbolMarket::Listed, ".TW"},
    {SymbolMarket::Emerging, ".TE"},
    {SymbolMarket::FutOpt, ".TF"},
    {SymbolMarket::HongKong, ".HK"},
};

} // namespace

CString SymbolCode(const CString& id)
{
    for (const auto& [market, suffix] : kSuffixes) {
        if (id.ends_with(suffix))
            return id.substr(0, id.size() - suffix.size());
    }
    return id;
}

CString HongKongCode(const CString& code)
{
    constexpr std::size_t kListedDigits = 4;
    if (code.empty() || !std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; }))
        return code;
    // For "0000" no other digit is found, so the minimum picks the last zero, which is padded back
    // to "0000". "00700" is cut to "700" and padded to "0700".
    const std::size_t first = std::min(code.find_first_not_of('0'), code.size() - 1);
    const CString digits = code.substr(first);
    return digits.size() < kListedDigits ? CString(kListedDigits - digits.size(), '0') + digits : digits;
}

SymbolMarket MarketOfId(const CString& id)
{
    for (const auto& [market, suffix] : kSuffixes) {
        if (id.ends_with(suffix))
            return market;
    }
    return SymbolMarket::Any;
}

CString MakeSymbolId(const CString& code, SymbolMarket market)
{
    for (const auto& [suffixMarket, suffix] : kSuffixes) {
        if (suffixMarket == market)
            return code + CString(suffix);
    }
    // Any has no suffix in the table, so its code comes back unchanged.
    return code;
}
