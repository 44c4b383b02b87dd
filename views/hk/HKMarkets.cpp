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
    return id == chosenId || (withParts && std::ranges::find(chosen->parts, id) != chosen->parts.end());
}

CString HKMarketName(const std::vector<HKMarket>& markets, int marketNumber)
{
    const HKMarket* market = FindMarketOfNumber(markets, marketNumber);
    return market ? market->name : CString();
}

void CHKMarketCombo::Fill(AllItem all)
{
    const int chosen = GetChosenId();
    m_markets = ToHKMarkets(DealMgr()->GetSupportMarket(DealMgr()->GetActServiceTSID()));
    ResetContent();
    if (all == AllItem::Added)
        AddString(LoadStringById(IDS_HK_ALL_MARKETS), kHKAllMarketsId);
    for (const HKMarket& market : m_markets) {
        // The screen's own item already stands for every market.
        if (all == AllItem::FromList || market.id != kHKAllMarketsId)
            AddString(market.name, market.id);
    }
    if (!SelectData(chosen))
        SetCurSel(0);
}

int HKTradeDate(const CString& serviceId)
{
    return QVSGetTDate(serviceId, TradeDateType::HongKong).value_or(Clock::Now()).GetDateNumber();
}
