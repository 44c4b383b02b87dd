/*
 * Files orders and fills by symbol and position class, pairs the buys of each entry with its
 * sells, and works out fees, tax, profit and open gain. CEstimateBook takes records in through
 * AddOrder and AddFill, which both reach their entry through EntryOf. An entry from Find can go to
 * PairOrders, and the Pairing that comes back feeds HasEstimate and MakeEstimate. MakeEstimate
 * ends in UpdateGain, which can also run alone when only the live price moves. EstimateTotals
 * keeps running sums, so an estimate has to leave them with Remove before it changes and return
 * with Add afterwards.
 */
#include "views/tw_margin/Estimate.h"

#include "framework/lists/StockCurrency.h"
#include "platform/base/Percent.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeService.h"
#include "platform/trade/TradeUtility.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// A rate is shown in percent, cut to two places.
constexpr int kRateDecimals = 2;

// Whatever is not a buy is treated as a sell by the callers here, a side of None included.
bool IsBuy(Side side)
{
    return side == Side::Buy;
}

bool IsEstimatedBoard(TradeType type)
{
    return type == TradeType::RoundLot || type == TradeType::FixedPrice || type == TradeType::ThirdBoard;
}

bool PassesFilter(const COrder& record, const CString& symbolFilter)
{
    return symbolFilter.empty() || symbolFilter == record.symbol;
}

int RowTypeOf(const EstimateEntry& entry, Side openSide)
{
    constexpr int kOpeningBuy = 3;
    constexpr int kOpeningSell = 4;
    int rowType = static_cast<int>(entry.orderType);
    if (entry.positionClass == PositionClass::Opening)
        rowType = IsBuy(openSide) ? kOpeningBuy : kOpeningSell;
    // The entry keeps the order type of its first record. When that was a buy marked
    // DayTradeShort, the row is shown as cash, and GetCloseOrderType then answers Cash for it too.
    if (IsBuy(entry.side) && entry.orderType == OrderType::DayTradeShort)
        rowType = static_cast<int>(OrderType::Cash);
    return rowType;
}

// The estimate cuts every tax and fee, to the dollar or to the cent of the stock's currency.
double CutTax(const CString& currency, double rate, double amount, double ratio = 1)
{
    return Tax(ChargedIn(TaxRule{.rate = rate, .ratio = ratio, .rounding = MoneyRounding::TowardZero}, currency),
               amount);
}

// What a stock's traded amount is brought to: the dollar, or the cent of another currency.
double CutAmount(const CString& currency, double amount)
{
    return ToMoney(amount, MoneyRounding::TowardZero, MoneyUnitOf(currency));
}

// The tax of a sale of that amount: the exchange's rate of the symbol's kind on the trade date, lower for funds and
// warrants than for shares and none while a relief is in force; a day trade of cash shares pays the user's ratio in
// per mille. A fund or a warrant pays its own rate on a day trade too, which is already below a share's day-trade rate.
double SaleTax(bool dayTrade, const SaleOf& sale, double amount, const EstimateSettings& settings)
{
    // The ratio is itself the per mille figure: a ratio of 1.5 on a sale of 101,000 Taiwan dollars
    // makes 151.5, cut to 151.
    if (dayTrade && sale.kind == SymbolKind::Stock)
        return CutTax(sale.currency, kWholePerPerMille, amount, settings.dayTradeTaxRatio);
    const SymbolInfo symbol{.id = sale.symbol, .kind = sale.kind, .currency = sale.currency};
    return CutTax(sale.currency, SaleTax(TaxAndFee{}, symbol, sale.tradeDate).rate, amount);
}

double LendingFee(const CString& currency, double amount, const EstimateSettings& settings)
{
    return CutTax(currency, settings.lendingRate, amount);
}

} // namespace

// The class follows from side and type together: a margin buy and a short sale are both Opening,
// while a margin sell and a short buy are both Closing. DayTradeShort is not listed, so it falls
// to Other and pairs with cash trades.
PositionClass GetPositionClass(Side side, OrderType type)
{
    switch (type) {
    case OrderType::AgencyMargin:
    case OrderType::OwnMargin:
    case OrderType::Margin:
        return IsBuy(side) ? PositionClass::Opening : PositionClass::Closing;
    case OrderType::AgencyShort:
    case OrderType::OwnShort:
    case OrderType::Short:
        return IsBuy(side) ? PositionClass::Closing : PositionClass::Opening;
    default:
        return PositionClass::Other;
    }
}

// A margin buy is closed by a short sale and a short sale by a margin buy, not by the reverse
// trade of the same type. Both are Opening, so the fill of the closing order lands in the entry it
// is meant to close; a margin sell would be filed under Closing and pair with nothing there.
OrderType GetCloseOrderType(int rowType)
{
    switch (static_cast<OrderType>(rowType)) {
    case OrderType::AgencyMargin:
    case OrderType::OwnMargin:
    case OrderType::Margin:
        return OrderType::AgencyShort;
    case OrderType::AgencyShort:
    case OrderType::OwnShort:
    case OrderType::Short:
        return OrderType::AgencyMargin;
    default:
        return OrderType::Cash;
    }
}

namespace {

// The texts, then the code, each after a dash: made for every record of a reply, so without a format to read.
CString DashedKey(std::initializer_list<const CString*> texts, int code)
{
    constexpr char kDash = '-';
    CString key;
    for (const CString* text : texts)
        key.append(*text).push_back(kDash);
    return key.append(std::to_string(code));
}

} // namespace

// Order type and side enter only through the class. A margin buy and a short sale of symbol S both
// give S-1 and meet in one entry, while a cash trade of S gives S-0.
CString MakeEntryKey(const COrder& order)
{
    return DashedKey({&order.symbol}, static_cast<int>(GetPositionClass(order.side, order.orderType)));
}

CString MakeOrderKey(const COrder& order)
{
    return DashedKey({&order.orderNo}, static_cast<int>(order.tradeType));
}

// One order can fill in several parts, so the fill's own id is in the key; without it each part
// would replace the one before.
CString MakeFillKey(const COrder& order)
{
    return DashedKey({&order.orderNo, &order.fillId}, static_cast<int>(order.tradeType));
}

Pairing PairOrders(const EstimateEntry& entry)
{
    // One fill without figures holds back the whole entry, since totals made of the others would
    // look complete and be wrong. The quantities stay 0, so MakeEstimate skips the paired figures.
    if (!entry.fillsWithoutFigures.empty())
        return {.figuresGiven = false};
    std::int64_t buyQuantity = 0;
    std::int64_t sellQuantity = 0;
    double buyAmount = 0;
    double sellAmount = 0;
    // Each fill is cut before it is added, not the sum afterwards: two fills of 100.6 Taiwan
    // dollars count as 200, not 201.
    const auto cut = [&](double amount) { return CutAmount(entry.currency, amount); };
    for (const auto& [key, fill] : entry.fills) {
        if (IsBuy(fill.side)) {
            buyQuantity += fill.volume;
            buyAmount += cut(fill.amount);
        } else {
            sellQuantity += fill.volume;
            sellAmount += cut(fill.amount);
        }
    }

    Pairing pairing;
    // The side with fewer shares is paired in full at its own amount; the larger side gives up the
    // same number of shares at its average price, and the rest stays open. Buys of 1,000 shares
    // for 100,000 and sells of 3,000 for 330,000 average 110 on the sell side, so 110,000 is
    // paired against 100,000 and 2,000 shares stay open for 220,000.
    if (buyQuantity < sellQuantity) {
        pairing.openSide = Side::Sell;
        pairing.openQuantity = sellQuantity - buyQuantity;
        // Only fewer than no buys leave no sells to divide by; no figure is to come of nothing.
        const double sellAverage = sellQuantity < 1 ? 0 : sellAmount / static_cast<double>(sellQuantity);
        pairing.pairedSellAmount = cut(static_cast<double>(buyQuantity) * sellAverage);
        pairing.pairedBuyAmount = buyAmount;
        pairing.pairedQuantity = buyQuantity;
        pairing.openAmount = sellAmount - pairing.pairedSellAmount;
    } else {
        pairing.openSide = Side::Buy;
        pairing.openQuantity = buyQuantity - sellQuantity;
        // With no buys there are no sells either in this branch, so the stand-by average of 1.0 is
        // multiplied by 0 shares and reaches no figure.
        const double buyAverage = buyQuantity < 1 ? 1.0 : buyAmount / static_cast<double>(buyQuantity);
        pairing.pairedBuyAmount = cut(static_cast<double>(sellQuantity) * buyAverage);
        pairing.pairedSellAmount = sellAmount;
        pairing.pairedQuantity = sellQuantity;
        pairing.openAmount = buyAmount - pairing.pairedBuyAmount;
        // With everything paired, quantity times average can fall just under the true sum and be
        // cut by a whole unit. The exact buy amount is put back, so no leftover amount is shown as
        // open.
        if (pairing.openQuantity == 0) {
            pairing.openAmount = 0;
            pairing.pairedBuyAmount = buyAmount;
        }
    }

    // Counts what is still waiting on the side opposite the open one, so that shares already on
    // order to close can be told from the rest. An order of 5,000 with 2,000 matched and 1,000
    // cancelled adds 2,000. The floor of 0 keeps a record whose matched and cancelled shares
    // exceed its volume from lowering the sum.
    for (const auto& [key, order] : entry.orders) {
        if (IsBuy(order.side) != IsBuy(pairing.openSide))
            pairing.workingQuantity +=
                std::max<std::int64_t>(0, order.volume - order.matchedVolume - order.cancelledVolume);
    }
    return pairing;
}

bool HasEstimate(const EstimateEntry& entry, const Pairing& pairing)
{
    if (entry.positionClass == PositionClass::Closing)
        return false;
    // A bought or fully paired entry passes here. So does one whose fills lack figures, because
    // its Pairing keeps the default buy side and an open quantity of 0.
    if (pairing.openSide != Side::Sell || pairing.openQuantity <= 0)
        return true;
    if (!entry.dayTrade.dayTrade)
        return false;
    // That the stock may be day-traded makes no day trade of a sale from inventory: only a sale made as one is
    // bought back. A short sale is a credit trade, which the credit terms alone allow to close today.
    return entry.positionClass == PositionClass::Opening || std::ranges::any_of(entry.fills, [](const auto& fill) {
               return !IsBuy(fill.second.side) && IsDayTradeSale(fill.second.orderType);
           });
}

double EstimateFee(const EstimateSettings& settings, double amount, const CString& currency)
{
    return Fee(ChargedIn(FeeRule{.rate = kTenthOfBrokerageFeeRate,
                                 .ratio = settings.feeRatio,
                                 .minimum = static_cast<double>(settings.minimumFee),
                                 .rounding = MoneyRounding::TowardZero},
                         currency),
               amount);
}

Estimate MakeEstimate(const EstimateEntry& entry, const Pairing& pairing, double livePrice,
                      const EstimateSettings& settings)
{
    Estimate estimate{.key = entry.key,
                      .symbol = entry.symbol,
                      .positionClass = entry.positionClass,
                      .rowType = RowTypeOf(entry, pairing.openSide),
                      .dayTrade = entry.dayTrade,
                      .sale = {entry.symbol, entry.kind, entry.currency, entry.tradeDate},
                      .pairing = pairing};
    const CString& currency = entry.currency;
    const auto fee = [&](double amount) { return EstimateFee(settings, amount, currency); };

    // The opening fee is part of the cost of bought shares only. For sold shares the cost is the
    // bare proceeds, and UpdateGain takes their opening fee off separately; a change to one place
    // needs the matching change in the other, or the fee counts twice or not at all.
    estimate.openCost = IsBuy(pairing.openSide) ? pairing.openAmount + fee(pairing.openAmount) : pairing.openAmount;
    estimate.openAveragePrice =
        pairing.openQuantity < 1 ? 0 : pairing.openAmount / static_cast<double>(pairing.openQuantity);

    if (pairing.pairedQuantity > 0) {
        const auto paired = static_cast<double>(pairing.pairedQuantity);
        estimate.buyFee = fee(pairing.pairedBuyAmount);
        estimate.buyAveragePrice = pairing.pairedBuyAmount / paired;
        estimate.sellFee = fee(pairing.pairedSellAmount);
        estimate.sellAveragePrice = pairing.pairedSellAmount / paired;
        // Only cash trades get the day-trade tax ratio. A credit entry may carry the day-trade
        // flag as well, but pays the ordinary sale tax and, when Opening, the lending fee.
        const bool cashDayTrade = entry.dayTrade.dayTrade && entry.positionClass == PositionClass::Other;
        estimate.tax = SaleTax(cashDayTrade, estimate.sale, pairing.pairedSellAmount, settings);
        estimate.lendingFee = entry.positionClass == PositionClass::Opening
                                  ? LendingFee(currency, pairing.pairedSellAmount, settings)
                                  : 0;
        // Paired sells of 105,000 against buys of 100,000, with fees of 142 and 149, a tax of 157
        // and no lending fee, leave 4,552. The base is 100,142, so the rate is 4.54 per cent after
        // the cut.
        estimate.profit = pairing.pairedSellAmount - pairing.pairedBuyAmount - estimate.buyFee - estimate.sellFee -
                          estimate.tax - estimate.lendingFee;
        estimate.base = estimate.buyFee + pairing.pairedBuyAmount;
        if (estimate.base > 0)
            estimate.rate = CTradeUtility::Truncing(estimate.profit * kPercentPerWhole / estimate.base, kRateDecimals);
    }
    // Comes last because the gain is worked out from the open cost, pairing, class and sale terms
    // set above.
    UpdateGain(estimate, livePrice, settings);
    return estimate;
}

void EstimateTotals::Add(const Estimate& estimate)
{
    EstimateSums* sums = currencies.Find(estimate.sale.currency);
    if (!sums)
        return;
    ++sums->estimates;
    if (!estimate.pairing.figuresGiven)
        ++sums->withoutFigures;
    // UpdateGain writes a gain even for an entry with nothing open, so the open quantity decides
    // whether it counts.
    if (estimate.pairing.openQuantity > 0)
        sums->gains += estimate.gain;
    if (estimate.pairing.pairedQuantity > 0)
        sums->profits += estimate.profit;
}

// Takes off exactly what Add put on, so the estimate must still hold the gain, profit and
// quantities it was added with. Running UpdateGain first would subtract the new gain and leave the
// difference in the sums.
void EstimateTotals::Remove(const Estimate& estimate)
{
    EstimateSums* sums = currencies.Find(estimate.sale.currency);
    if (!sums)
        return;
    --sums->estimates;
    if (!estimate.pairing.figuresGiven)
        --sums->withoutFigures;
    if (estimate.pairing.openQuantity > 0)
        sums->gains -= estimate.gain;
    if (estimate.pairing.pairedQuantity > 0)
        sums->profits -= estimate.profit;
}

// Changes only the live price, the gain and its rate; the paired profit stays as it was. It can be
// run again for each new price, because nothing it writes is read back as input.
void UpdateGain(Estimate& estimate, double livePrice, const EstimateSettings& settings)
{
    estimate.livePrice = livePrice;
    const double marketValue = static_cast<double>(estimate.pairing.openQuantity) * livePrice;
    const double cost = estimate.openCost;
    const double amount = estimate.pairing.openAmount;
    const bool buy = IsBuy(estimate.pairing.openSide);

    // Closing pays a fee and a sale its tax; an open short sale still owes the fee and the tax of its opening.
    const SaleOf& sale = estimate.sale;
    const auto fee = [&](double value) { return EstimateFee(settings, value, sale.currency); };
    if (estimate.positionClass == PositionClass::Opening) {
        // Bought shares are valued as if sold now: tax, closing fee and lending fee all go by the
        // market value. With 2,000 shares costing 200,285 and a price of 105, the gain is 9,715
        // before those charges. For sold shares the sale has already happened, so tax and lending
        // fee go by its amount, and only the buy-back fee by the market value.
        if (buy)
            estimate.gain = marketValue - cost - SaleTax(false, sale, marketValue, settings) - fee(marketValue) -
                            LendingFee(sale.currency, marketValue, settings);
        else
            estimate.gain = cost - marketValue - SaleTax(false, sale, amount, settings) - fee(marketValue) -
                            fee(amount) - LendingFee(sale.currency, amount, settings);
    } else if (buy) {
        estimate.gain =
            marketValue - cost - SaleTax(estimate.dayTrade.dayTrade, sale, marketValue, settings) - fee(marketValue);
    } else {
        estimate.gain = cost - marketValue - SaleTax(estimate.dayTrade.dayTrade, sale, amount, settings) -
                        fee(marketValue) - fee(amount);
    }
    // A cost of 0 would divide by zero; the rate then keeps the value it had.
    if (cost != 0)
        estimate.gainRate = CTradeUtility::Truncing(estimate.gain * kPercentPerWhole / cost, kRateDecimals);
}

std::optional<CString> CEstimateBook::AddOrder(const COrder& order, const CString& symbolFilter)
{
    if (order.dealKind != DealKind::Stock || !IsEstimatedBoard(order.tradeType) ||
        order.state != OrderState::Accepted || order.orderNo.empty() ||
        order.orderType == OrderType::DayTradeSellFirst || !PassesFilter(order, symbolFilter))
        return std::nullopt;
    EstimateEntry& entry = EntryOf(order);
    // A later report of the same order replaces the earlier one, so its matched and cancelled
    // shares are the latest received and are not added up.
    entry.orders.insert_or_assign(MakeOrderKey(order), order);
    return entry.key;
}

std::optional<CString> CEstimateBook::AddFill(const COrder& fill, const CString& symbolFilter, bool figuresGiven)
{
    if (fill.dealKind != DealKind::Stock || !IsEstimatedBoard(fill.tradeType) || !PassesFilter(fill, symbolFilter))
        return std::nullopt;
    EstimateEntry& entry = EntryOf(fill);
    // The fill and its mark share this key. When a fill first comes without figures and later with
    // them, the record is replaced, the mark is erased and the entry can pair again.
    const CString key = MakeFillKey(fill);
    entry.fills.insert_or_assign(key, fill);
    // Shares bought or sold for nothing or less were not: the fill's amount is as good as none.
    if (figuresGiven && (fill.volume <= 0 || fill.amount > 0))
        entry.fillsWithoutFigures.erase(key);
    else
        entry.fillsWithoutFigures.insert(key);
    return entry.key;
}

// Finds the entry of a record or makes it. Entries are map nodes, so the reference stays valid
// while others are added, until Clear.
EstimateEntry& CEstimateBook::EntryOf(const COrder& record)
{
    const CString key = MakeEntryKey(record);
    const auto [place, added] = m_entries.try_emplace(key);
    EstimateEntry& entry = place->second;
    // These values are taken once, from the first record, and later records do not refresh them.
    // The day-trade terms and symbol kinds must therefore be set before the first record arrives;
    // entries made earlier keep the defaults.
    if (added) {
        entry.key = key;
        entry.symbol = record.symbol;
        entry.orderType = record.orderType;
        entry.side = record.side;
        entry.positionClass = GetPositionClass(record.side, record.orderType);
        entry.currency = StockCurrencyOf(record);
        entry.tradeDate = record.tradeDate.IsSet() ? record.tradeDate.GetDateNumber() : 0;
        if (m_dayTradeTerms)
            entry.dayTrade = m_dayTradeTerms(record.symbol, entry.positionClass);
        if (m_symbolKinds)
            entry.kind = m_symbolKinds(record.symbol);
    }
    return entry;
}

const EstimateEntry* CEstimateBook::Find(const CString& key) const
{
    const auto place = m_entries.find(key);
    return place == m_entries.end() ? nullptr : &place->second;
}

// Returns copies, which later records do not change. They come in the order of the fill keys as
// text, not by match time.
std::optional<CEstimateBook::Fills> CEstimateBook::GetStockFills(const CString& key) const
{
    const EstimateEntry* entry = Find(key);
    if (!entry)
        return std::nullopt;
    Fills fills;
    for (const auto& [fillKey, fill] : entry->fills)
        (IsBuy(fill.side) ? fills.buys : fills.sells).push_back(fill);
    return fills;
}

DayTradeOption EntryDayTrade(const std::optional<DayTradeOptions>& options, PositionClass positionClass)
{
    if (!options)
        return {};
    return OptionOf(*options,
                    positionClass == PositionClass::Other ? DayTradeCategory::Cash : DayTradeCategory::Credit);
}
