#include "framework/pages/SignCenter.h"

#include "platform/base/Text.h"

namespace {

// Each list is a count, followed by the accounts as "group|id,group|id".
enum Param
{
    StockList = 0,
    FuturesList = 2,
    SpareList = 4,
    Function = 16
};

} // namespace

ITSParam MakeSignCenterParams(SignFunction function, MarketKind market, const std::vector<TradeAccountRec>& accounts)
{
    ITSParam params;
    const auto setList = [&](Param list, const std::vector<CString>& entries) {
        params.SetTextAt(list, std::to_string(entries.size()));
        params.SetTextAt(list + 1, Join(entries, ","));
    };
    for (const Param list : {StockList, FuturesList, SpareList})
        setList(list, {});

    std::vector<CString> entries;
    for (const TradeAccountRec& account : accounts)
        entries.push_back(account.filterText + '|' + account.accountId);
    setList(market == MarketKind::FutOpt ? FuturesList : StockList, entries);
    params.SetTextAt(Function, std::to_string(static_cast<int>(function)));
    return params;
}
