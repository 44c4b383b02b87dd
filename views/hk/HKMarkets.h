// The Hong Kong markets that a screen filters by: ids from 100, where 199 stands for every market.
#pragma once

#include "platform/trade/TradeService.h"
#include "platform/ui/Controls.h"

inline constexpr int kHKAllMarketsId = 199;

struct HKMarket
{
    int id = 0;
    CString name = {};
    std::vector<int> parts = {}; // the ids of its sub-markets
};

// The trade service's markets whose ids are Hong Kong ones, in its order.
std::vector<HKMarket> ToHKMarkets(const std::vector<CMarketInfo>& markets);

// Whether a record of that market number passes the choice. With `withParts`, the sub-markets of the chosen market
// pass too. A choice that is not in the list passes nothing.
bool PassesHKMarket(const std::vector<HKMarket>& markets, int chosenId, int marketNumber, bool withParts);

// The name of the market of that number; empty when the list lacks it.
CString HKMarketName(const std::vector<HKMarket>& markets, int marketNumber);

// The Hong Kong trade date of the service as yyyymmdd; today when the service does not say.
int HKTradeDate(const CString& serviceId);

// The market combo: first the item of every market (unless the list itself has one), then the list's markets.
class CHKMarketCombo : public CComboBox
{
public:
    enum class AllItem
    {
        Added,   // the screen adds its own item of every market
        FromList // only the list's entry 199 offers every market
    };

    using CComboBox::CComboBox;

    void Fill(AllItem all);
    int GetChosenId() const { return GetSelectedData<int>().value_or(kHKAllMarketsId); }
    const std::vector<HKMarket>& GetMarkets() const { return m_markets; }

private:
    std::vector<HKMarket> m_markets;
};

// Fills any combo as CHKMarketCombo fills itself, keeping the choice where it can; gives the markets listed.
std::vector<HKMarket> FillHKMarketCombo(CComboBox& combo, CHKMarketCombo::AllItem all);
