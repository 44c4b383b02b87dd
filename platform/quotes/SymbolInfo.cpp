#include "platform/quotes/SymbolInfo.h"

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

CString MakeSymbolId(const CString& code, SymbolMarket market)
{
    for (const auto& [suffixMarket, suffix] : kSuffixes) {
        if (suffixMarket == market)
            return code + CString(suffix);
    }
    return code;
}
