/*
 * Translates a choice into the filter record of the expert screens and exchanges that record with
 * them by message. The class name decides throughout: it tells whether a screen belongs here,
 * which side its filter takes and which message carries it. MakeExpertFilter fills the record,
 * SendExpertFilter delivers it and FrontExpertFilter reads one back.
 */
#include "host/core/ExpertFilterTabs.h"

namespace {

constexpr const char* kBuyScreen = "CViewVorlWarrExpertBuy";
constexpr const char* kSellScreen = "CViewVorlWarrExpertSell";
// The same numbers as the panel's kinds, which Follow relies on when it looks up a front tab's
// nKind in its box.
constexpr int kBuyCalls = 1;
constexpr int kBuyPuts = 2;
constexpr int kSellCalls = 3;
constexpr int kSellPuts = 4;

} // namespace

bool TakesExpertFilters(const CString& className)
{
    return className == kBuyScreen || className == kSellScreen;
}

bool SellsExpertFilters(const CString& className)
{
    return className == kSellScreen;
}

std::optional<warr_expert::WarrFilterInfo> FrontExpertFilter(HWND view)
{
    warr_expert::WarrFilterInfo front;
    // The screen fills the record through the pointer; a result of 0 means that it had no filter
    // to give.
    if (SendMessage(view, WM_WARR_EXPERT_FRONT_FILTER, &front) == 0)
        return std::nullopt;
    return front;
}

warr_expert::WarrFilterInfo MakeExpertFilter(const CString& className, const ExpertFilterChoice& choice)
{
    const bool selling = className == kSellScreen;
    warr_expert::WarrFilterInfo filter;
    filter.strAccount = choice.account;
    filter.strIssuers = choice.issuers;
    filter.strdiffPRatioE = choice.spreadHigh;
    filter.strUnderlying = choice.underlying;
    filter.strUnderlyingName = choice.underlyingName;
    // Any class but the selling one counts as buying: puts give 4 on the selling screen and 2
    // elsewhere.
    filter.nKind = selling ? (choice.puts ? kSellPuts : kSellCalls) : (choice.puts ? kBuyPuts : kBuyCalls);
    // The one level count of the choice applies to both sides of the book.
    filter.nAskLevels = choice.levels;
    filter.nBidLevels = choice.levels;
    filter.nSingleCap = choice.singleCap;
    filter.nTotalCap = choice.totalCap;
    return filter;
}

bool SendExpertFilter(HWND view, const CString& className, const warr_expert::WarrFilterInfo& filter)
{
    if (className == kBuyScreen) {
        SendMessage(view, WM_WARR_EXPERT_BUY_OPEN, kWarrantHostTag, filter);
        return true;
    }
    if (className == kSellScreen) {
        SendMessage(view, WM_WARR_EXPERT_SELL_OPEN, kWarrantHostTag, filter);
        return true;
    }
    return false;
}
