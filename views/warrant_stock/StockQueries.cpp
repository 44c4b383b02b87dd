/*
 * Builds the text lists of the buy and the sell query. A text has meaning by its place alone, so
 * each builder sizes the list first and then fills it by index: the enums name the places worked
 * out here, and the buy query's table carries the filter's own texts across.
 */
#include "views/warrant_stock/StockQueries.h"

namespace warr_stock {

namespace {

// The places that the query fills itself; the others are the filter's texts as they stand.
enum BuyParam
{
    ParamUnderlying = 0,
    ParamCallOrPut = 10,
    ParamSide = 11,
    ParamWithStock = 25,
};
// One more than the highest place, ParamWithStock at 25; a new last place has to raise it.
constexpr int kBuyQueryParams = 26;

enum SellParam
{
    SellParamUnderlying = 0,
    SellParamCallOrPut = 3,
    SellParamWithStock = 4,
};
constexpr int kSellQueryParams = 5;

CString CallOrPut(bool puts)
{
    return puts ? "P" : "C";
}

CString Flag(bool set)
{
    return set ? "1" : "0";
}

} // namespace

ITSParam BuyQueryParams(const WarrFilterInfo& filter, const CString& underlying, bool puts, bool withStock)
{
    ITSParam params;
    params.SetCount(kBuyQueryParams);
    params.SetTextAt(ParamUnderlying, underlying);
    // Each filter text goes to the place of its own number, strParam13 to place 13. Places 2, 3
    // and 12 are neither here nor in BuyParam, so they stay as SetCount leaves them.
    const std::pair<int, const CString*> texts[] = {
        {1, &filter.strParam1},   {4, &filter.strParam4},   {5, &filter.strParam5},   {6, &filter.strParam6},
        {7, &filter.strParam7},   {8, &filter.strParam8},   {9, &filter.strParam9},   {13, &filter.strParam13},
        {14, &filter.strParam14}, {15, &filter.strParam15}, {16, &filter.strParam16}, {17, &filter.strParam17},
        {18, &filter.strParam18}, {19, &filter.strParam19}, {20, &filter.strParam20}, {21, &filter.strParam21},
        {22, &filter.strParam22}, {23, &filter.strParam23}, {24, &filter.strParam24}};
    for (const auto& [place, text] : texts)
        params.SetTextAt(static_cast<size_t>(place), *text);
    params.SetTextAt(ParamCallOrPut, CallOrPut(puts));
    params.SetTextAt(ParamSide, "B");
    params.SetTextAt(ParamWithStock, Flag(withStock));
    return params;
}

ITSParam SellQueryParams(const CString& underlying, bool puts, bool withStock)
{
    ITSParam params;
    params.SetCount(kSellQueryParams);
    params.SetTextAt(SellParamUnderlying, underlying);
    params.SetTextAt(SellParamCallOrPut, CallOrPut(puts));
    params.SetTextAt(SellParamWithStock, Flag(withStock));
    return params;
}

} // namespace warr_stock
