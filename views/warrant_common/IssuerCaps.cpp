/*
 * Turns the limit text into a map of caps and books amounts against it. The used totals live in
 * that map, so they add up only while the same map is passed on.
 */
#include "views/warrant_common/IssuerCaps.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

IssuerCaps ParseIssuerCaps(const CString& text)
{
    IssuerCaps caps;
    CString rest = text;
    while (!rest.empty()) {
        const CString token = SplitFirstToken(rest, ";");
        const size_t dash = token.find('-');
        const int issuer = dash == CString::npos ? 0 : ToInt(token.substr(0, dash));
        const double limit = ToDouble(dash == CString::npos ? token : token.substr(dash + 1));
        caps.try_emplace(issuer, IssuerCap{.limit = limit});
    }
    return caps;
}

std::optional<double> LookupIssuerCap(const IssuerCaps& caps, int issuer)
{
    const auto found = caps.find(issuer);
    if (found == caps.end())
        return std::nullopt;
    return found->second.limit;
}

bool AddIssuerAmount(IssuerCaps& caps, int issuer, double amount, double& room)
{
    const auto found = caps.find(issuer);
    if (found == caps.end()) {
        room = 0;
        return true;
    }
    IssuerCap& cap = found->second;
    // Exact equality works because the overflow branch below sets `used` to the limit itself. With
    // limit 100 and used 80, an amount of 30 gives room 20 and false; the next call stops here and
    // leaves `room` untouched.
    if (cap.used == cap.limit)
        return false;
    if (cap.used + amount > cap.limit) {
        room = cap.limit - cap.used;
        cap.used = cap.limit;
        return false;
    }
    cap.used += amount;
    return true;
}
