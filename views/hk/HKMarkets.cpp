/*
 * Picks the Hong Kong markets out of the trade service's list, offers them in a combo and tests
 * records against the choice. Two numberings meet here: records carry the server's market number,
 * while lists and combos carry an id, which is that number plus kHKMarketIdBase. FillHKMarketCombo
 * loads the list, and PassesHKMarket and HKMarketName work on a list of that form.
 */
#include "views/hk/HKMarkets.h"

#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/proxy/HKQueries.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/TradeDate.h"
#include "resources/hk/Strings.h"

#include <algorithm>

namespace {

constexpr int kFirstHKMarketId = kHKMarketIdBase;

bool IsHKMarketId(int id)
{
    return id >= kFirstHKMarketId && id <= kHKAllMarketsId;
}

const HKMarket* FindMarket(const std::vector<HKMarket>& markets, int id)
{
    const auto found = std::ranges::find(markets, id, &HKMarket::id);
    return found == markets.end() ? nullptr : &*found;
}

// A number from outside may be anything; no real market id is beyond an int.
std::int64_t MarketIdOf(int marketNumber)
{
    return static_cast<std::int64_t>(marketNumber) + kHKMarketIdBase;
}

const HKMarket* FindMarketOfNumber(const std::vector<HKMarket>& markets, int marketNumber)
{
    const std::int64_t id = MarketIdOf(marketNumber);
    // The range is checked first, so the cast to int cannot change the value.
    return id < kFirstHKMarketId || id > kHKAllMarketsId ? nullptr : FindMarket(markets, static_cast<int>(id));
}

} // namespace

std::vector<HKMarket> ToHKMarkets(const std::vector<CMarketInfo>& markets)
{
    std::vector<HKMarket> result;
    for (const CMarketInfo& market : markets) {
        const int id = ToInt(market.id);
        if (!IsHKMarketId(id))
            continue;
        HKMarket& added = result.emplace_back(HKMarket{.id = id, .name = market.name});
        for (const CString& part : market.parts)
            added.parts.push_back(ToInt(part));
    }
    return result;
}

bool PassesHKMarket(const std::vector<HKMarket>& markets, int chosenId, int marketNumber, bool withParts)
{
    if (chosenId == kHKAllMarketsId)
        return true;
    const HKMarket* chosen = FindMarket(markets, chosenId);
    if (!chosen)
        return false;
    const std::int64_t id = MarketIdOf(marketNumber);
    // With a base of 100, market number 5 is id 105. It passes for the choice 105 and, when
    // withParts is set, for a choice that has 105 among its parts.
    return id == chosenId || (withParts && std::ranges::find(chosen->parts, id) != chosen->parts.end());
}

CString HKMarketName(const std::vector<HKMarket>& markets, int marketNumber)
{
    const HKMarket* market = FindMarketOfNumber(markets, marketNumber);
    return market ? market->name : CString();
}

void CHKMarketCombo::Fill(AllItem all)
{
    m_markets = FillHKMarketCombo(*this, all);
}

std::vector<HKMarket> FillHKMarketCombo(CComboBox& combo, CHKMarketCombo::AllItem all)
{
    using enum CHKMarketCombo::AllItem;
    // Read before ResetContent empties the combo, or the earlier choice would be lost.
    const int chosen = combo.GetSelectedData<int>().value_or(kHKAllMarketsId);
    std::vector<HKMarket> markets = ToHKMarkets(DealMgr()->GetSupportMarket(DealMgr()->GetActServiceTSID()));
    combo.ResetContent();
    if (all == Added)
        combo.AddString(LoadStringById(IDS_HK_ALL_MARKETS), kHKAllMarketsId);
    for (const HKMarket& market : markets) {
        // The screen's own item already stands for every market.
        if (all == FromList || market.id != kHKAllMarketsId)
            combo.AddString(market.name, market.id);
    }
    // The earlier choice may be missing from the new list; the first item then takes its place.
    if (!combo.SelectData(chosen))
        combo.SetCurSel(0);
    // An entry 199 that Added kept out of the combo is still in this list.
    return markets;
}

int HKTradeDate(const CString& serviceId)
{
    return QVSGetTDate(serviceId, TradeDateType::HongKong).value_or(Clock::Now()).GetDateNumber();
}
