/*
 * Builds each screen family's filter from the same account, underlying and name, then adds the
 * tab's kind, which each family keeps in a field of its own.
 */
#include "tests/support/WarrantFilters.h"

#include "simulator/Customer.h"

namespace {

CString UnderlyingName(const CString& underlying)
{
    // Any underlying that is not empty gets this one name, so "2317" would too.
    return underlying.empty() ? CString() : CString("台積電");
}

// The by-stock and the expert filters name the account and the underlying alike.
template <class Filter>
Filter HostFilter(const CString& underlying)
{
    // Filter must have these three members under these names; what is not set here keeps the
    // type's default.
    Filter filter;
    filter.strAccount = Customer::kMainAccount;
    filter.strUnderlying = underlying;
    filter.strUnderlyingName = UnderlyingName(underlying);
    return filter;
}

} // namespace

CWarrantArgv AgentFilter(WarrantTabKind kind, const CString& underlying)
{
    return {.account = Customer::kMainAccount,
            .underlying = underlying,
            .underlyingName = UnderlyingName(underlying),
            .tabKind = static_cast<int>(kind)};
}

warr_stock::WarrFilterInfo WarrStockFilter(int tabType, const CString& underlying)
{
    auto filter = HostFilter<warr_stock::WarrFilterInfo>(underlying);
    filter.nTabType = tabType;
    return filter;
}

warr_expert::WarrFilterInfo ExpertFilter(int kind, const CString& underlying)
{
    auto filter = HostFilter<warr_expert::WarrFilterInfo>(underlying);
    filter.nKind = kind;
    return filter;
}
