#include "views/warrant_stock/CombinedRows.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace warr_stock {

namespace {

constexpr const char* kMarket = ".TW";
// Tab types above this are those below under the liquidity rule: 1 to 4 in the first generation's numbering.
constexpr int kPlainTypes = 4;
// In the second generation's numbering the liquidity rule buys from type 7 on and sells from type 9 on.
constexpr int kFirstLiquidityBuyType = 7;
constexpr int kFirstLiquiditySellType = 9;
constexpr int kScopeWithStock = 8;
constexpr int kIocMode = 1;
constexpr int kNoLotLimit = -1;
// An amount in units of 10,000 of a volume in shares.
constexpr double kAmountPerShareDollar = 0.0001;

PaneSettings CommonSettings(const WarrFilterInfo2& filter)
{
    return {.filter = filter,
            .type = filter.nTabType > kPlainTypes ? filter.nTabType - kPlainTypes : filter.nTabType,
            .withStock = filter.nQueryScope == kScopeWithStock,
            .condition = filter.nIocMode == kIocMode ? OrderCondition::StockIoc : OrderCondition::Rod};
}

} // namespace

BrokerLotCaps ParseBrokerLots(const CString& text)
{
    BrokerLotCaps caps;
    CString rest = text;
    for (;;) {
        CString piece = SplitFirstToken(rest, ";");
        const size_t mark = piece.find('_');
        const int id = mark == CString::npos ? 0 : ToInt(piece.substr(0, mark));
        const CString lots = mark == CString::npos ? CString() : piece.substr(mark + 1);
        caps.emplace(id, lots.empty() ? kNoLotLimit : ToInt(lots));
        if (id == 0)
            return caps;
    }
}

PaneSettings BuySettings(const WarrFilterInfo2& filter)
{
    PaneSettings settings = CommonSettings(filter);
    // Every underlying is asked for as the market alone.
    settings.underlying = filter.strUnderlying + kMarket;
    settings.depthRule = filter.nTabType2 >= kFirstLiquidityBuyType;
    settings.brokerLots = ParseBrokerLots(filter.strBrokerLots);
    return settings;
}

PaneSettings SellSettings(const WarrFilterInfo2& filter)
{
    PaneSettings settings = CommonSettings(filter);
    settings.underlying = filter.strUnderlying.empty() ? CString() : filter.strUnderlying + kMarket;
    // Type 9 sells calls under the liquidity rule as much as 10 to 12 do.
    settings.depthRule = filter.nTabType2 >= kFirstLiquiditySellType;
    return settings;
}

double CombinedRow::Amount() const
{
    if (const StockBuyRow* buy = Buy())
        return buy->amount;
    const COrder& order = Order();
    return static_cast<double>(order.volume) * order.price * kAmountPerShareDollar;
}

void TickSellRow(StockSellRow& row)
{
    row.ticked = row.checkable && row.order.price > 0 && row.order.volume > 0;
}

void CombinedEstimate::Add(const CombinedRow& row, bool ticked)
{
    if (!row.Warrant())
        return;
    if (row.Buy()) {
        if (ticked)
            m_buying += row.Amount();
        return;
    }
    m_sellRows = true;
    if (!row.Sell()->holdingGiven)
        return;
    m_sellHoldings = true;
    if (ticked)
        m_selling += row.Amount();
}

std::optional<double> CombinedEstimate::Selling() const
{
    if (m_sellRows && !m_sellHoldings)
        return std::nullopt;
    return m_selling;
}

} // namespace warr_stock
