/*
 * Works out the futures account's equity in one currency, for today or for the trade day before.
 * FuturesEquityOf first builds the cash balance from the previous balance, the money moved and the
 * day's fills, then values the holdings for floating gain, option value and margin. Today's
 * balance starts from the previous day's, which the function gets by calling itself. FillsOf,
 * HoldingsOf and PriceOf choose their source by the day, so both days go through the same sums.
 */
#include "simulator/FuturesEquity.h"

#include "platform/base/Numbers.h"
#include "platform/trade/TaifexProducts.h"
#include "platform/trade/TradeUtility.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/FuturesPast.h"
#include "simulator/FuturesWithdrawals.h"
#include "simulator/OpenPositions.h"
#include "simulator/OptionFigures.h"
#include "simulator/ReplyFiles.h"
#include "simulator/ReplyTemplate.h"
#include "simulator/SampleFolder.h"
#include "simulator/SamplePast.h"

#include <cmath>

namespace {

// The balances that the sample account had before the day before today, by currency.
struct OpeningBalance
{
    const char* currency;
    double balance;
};
constexpr OpeningBalance kOpeningBalances[] = {{"TWD", 4'200'000}, {"USD", 32'500}};

// The broker's margins by product, for each contract: a future's, or for an option seller the A value (less what
// the option is out of the money) and the B value that is its least. A stock future's margin is a part of what the
// contract is worth. A calendar spread of the same future pays its own margin for the pair.
struct ProductMargin
{
    const char* product;
    double original;
    double maintenance;
    double originalFloor = 0; // an option seller's B value
    double maintenanceFloor = 0;
};
// The futures leave the floors at 0; only the option row has them, and only SoldOptionMargin reads
// them.
constexpr ProductMargin kMargins[] = {
    {"TXF", 322'000, 247'000},
    {"MXF", 80'500, 61'750},
    {"GDF", 6'150, 4'750},
    {"TXO", 80'500, 61'750, 40'500, 31'000},
};
// Here the two numbers are fractions of the contract's worth, not amounts as in the other tables.
// The product is empty because the row serves all stock futures.
constexpr ProductMargin kStockFutureMargin = {"", 0.135, 0.1035};
constexpr ProductMargin kSpreadMargins[] = {{"TXF", 32'200, 24'700}, {"MXF", 8'050, 6'175}};

// One leg of what is held, or of a fill.
struct Leg
{
    CString symbol;
    KXP_BSType side = KXP_BSType::None;
    double price = 0;
};

struct Holding
{
    Leg first;
    Leg second; // no symbol for a single contract
    int lots = 0;
};

// Any side but Buy counts as sold.
double SignOf(KXP_BSType side)
{
    return side == KXP_BSType::Buy ? 1 : -1;
}

bool InCurrency(const ServiceCall& call, const CString& symbol, const CString& currency)
{
    return CurrencyOf(call, symbol) == currency;
}

std::vector<Holding> HoldingsOf(const ServiceCall& call, EquityDay day)
{
    std::vector<Holding> holdings;
    if (day == EquityDay::Today) {
        for (const KXP_TFX_QUERYOI_REC& position : FuturesPositionsOf(call))
            holdings.push_back({{position.symbol, position.side, position.priceAmount},
                                {position.symbol2, position.side2, position.priceAmount2},
                                position.quantity});
        return holdings;
    }
    if (call.AccountId() != Customer::kFuturesAccount)
        return holdings;
    for (const auto& [fill, lots] : WorkOutFuturesPast().open) {
        // Fills of today are 0 days back and were not yet held at the end of the previous day.
        if (TradeDaysBackOf(*fill) >= 1)
            holdings.push_back(
                {{fill->symbol, fill->side, fill->price}, {fill->symbol2, fill->side2, fill->price2}, lots});
    }
    return holdings;
}

// The fills of the trade day, each leg with its lots.
std::vector<std::pair<Leg, int>> FillsOf(const ServiceCall& call, EquityDay day)
{
    std::vector<std::pair<Leg, int>> legs;
    if (call.AccountId() != Customer::kFuturesAccount)
        return legs;
    const int daysBack = day == EquityDay::Today ? 0 : 1;
    for (const FuturesFill& fill : PastFuturesFills()) {
        // The day must match exactly here, whereas HoldingsOf takes older fills too: a fill of two
        // days back may still be held, but its cash is already part of the opening balance.
        if (TradeDaysBackOf(fill) != daysBack)
            continue;
        legs.push_back({{fill.symbol, fill.side, fill.price}, fill.quantity});
        if (*fill.symbol2 != '\0')
            legs.push_back({{fill.symbol2, fill.side2, fill.price2}, fill.quantity});
    }
    // The book's orders below count for today alone.
    if (day == EquityDay::Previous)
        return legs;
    for (const BookOrder* order : call.Orders()) {
        if (order->marketKind != MarketKind::FutOpt || order->accountId != Customer::kFuturesAccount ||
            order->matchedVolume <= 0)
            continue;
        const auto lots = static_cast<int>(order->matchedVolume);
        if (order->symbol2.empty()) {
            // One entry stands for all fills of the order, at their average: a lot at 20,000 and
            // one at 20,010 give 40,010 / 2 = 20,005. The test for matched volume above keeps the
            // divisor from being 0.
            legs.push_back({{order->symbol, order->side, order->MatchedAmount() / lots}, lots});
            continue;
        }
        // The fill's own price combines both legs, so each leg's price is taken separately to get
        // its worth.
        const auto [price, price2] = order->LegMatchPrices();
        legs.push_back({{order->symbol, order->side, price}, lots});
        legs.push_back({{order->symbol2, order->side2, price2}, lots});
    }
    return legs;
}

double PriceOf(const ServiceCall& call, const CString& symbol, EquityDay day)
{
    // Today's reference price is the settlement price of the day before.
    return day == EquityDay::Today ? call.feed.GetPriceNow(symbol)
                                   : call.feed.GetNumber(symbol, QuoteField::ReferencePrice);
}

// The withdrawals and deposits of the trade day that were not refused: a withdrawal takes its money at once.
double MoneyMovedOn(const ServiceCall& call, int date, const CString& currency)
{
    enum Field
    {
        TDate,
        WD,
        Amount,
        Currency,
        State
    };
    constexpr ViewFieldDef kFields[] = {
        {TDate, "TDate"}, {WD, "WD"}, {Amount, "Amount"}, {Currency, "Currency"}, {State, "State"}};
    constexpr const char* kWithdrawal = "1";
    constexpr const char* kRefused = "2";
    const ITSParam range{date, date};
    std::optional<CString> text = ReadReplyFile(SampleFolder(), "efQueryHisWithdraw", range);
    if (!text)
        return 0;
    // The file is a template, so it has to be rendered before it can be parsed. It gets the same
    // date range that it was read with.
    const CString rendered = RenderReply(std::move(*text), call.request.GetAccounts(),
                                         {call.feed, call.pageAddress, call.AccountId(), range});
    double moved = 0;
    for (const ReplyRow& row : CTradeViewParser::ParseXml(rendered, kFields).value_or(ReplyRows{})) {
        if (ToInt(row[TDate]) != date || row[Currency] != currency || row[State] == kRefused)
            continue;
        // A deposit of 50,000 and a withdrawal of 20,000 on the day move 30,000; anything not
        // marked as a withdrawal adds.
        moved += (row[WD] == kWithdrawal ? -1 : 1) * ToDouble(row[Amount]);
    }
    // The applications come on top of the file's rows and count as money taken out.
    return moved - FuturesApplicationsOn(call, date, currency);
}

// Null for a product that is not in the table; the callers then charge no margin. The pointer
// leads into the table and is not to be freed.
const ProductMargin* FindMargin(std::span<const ProductMargin> margins, const CString& product)
{
    const auto found = std::ranges::find(margins, product, &ProductMargin::product);
    return found == margins.end() ? nullptr : &*found;
}

bool IsStockFuture(const CString& product)
{
    const std::span<const ProductRow> products = TaifexProducts();
    const auto row = std::ranges::find(products, product, &ProductRow::code);
    // An underlying that starts with a digit is a stock's code, as in 2330. A product that the
    // list does not have is not a stock future.
    return row != products.end() && !row->underlying.empty() && std::isdigit(row->underlying.front());
}

// The underlying's price for an index option: that of the near month's future.
double UnderlyingPriceOf(const ServiceCall& call, const CString& product, EquityDay day)
{
    const std::span<const ProductRow> products = TaifexProducts();
    const auto row = std::ranges::find(products, product, &ProductRow::code);
    // An underlying of TXF is looked up as TXF1.TF.
    return row == products.end() ? 0 : PriceOf(call, row->underlying + "1.TF", day);
}

struct Margin
{
    double original = 0;
    double maintenance = 0;
};

// A sold option: the A value less what it is out of the money, and no less than the B value.
Margin SoldOptionMargin(const ServiceCall& call, const CString& symbol, EquityDay day)
{
    const CString product = ContractProductOf(SymbolCode(symbol));
    const ProductMargin* margin = FindMargin(kMargins, product);
    const std::optional<OptionTerms> terms = OptionTermsOf(SymbolCode(symbol));
    if (!margin || !terms)
        return {};
    const double underlying = UnderlyingPriceOf(call, product, day);
    // Positive when the option is out of the money. One in the money gives a negative number,
    // which the next line turns into 0, so its seller pays the full A value.
    const double points = terms->right == OptionRight::Call ? terms->strike - underlying : underlying - terms->strike;
    const double outOfTheMoney = std::max(points, 0.0) * ContractMultiplierOf(symbol);
    // A TXO call with a strike of 23,000 and the future at 22,500 is 500 points out, at 50 a point
    // 25,000: the margins are 55,500 and 36,750. At 1,000 points out they would fall to 30,500 and
    // 11,750, so the B values of 40,500 and 31,000 apply.
    return {std::max(margin->original - outOfTheMoney, margin->originalFloor),
            std::max(margin->maintenance - outOfTheMoney, margin->maintenanceFloor)};
}

Margin FutureMargin(const ServiceCall& call, const CString& symbol, EquityDay day)
{
    const CString product = ContractProductOf(SymbolCode(symbol));
    if (IsStockFuture(product)) {
        // This margin follows the price of the day asked for. At a price of 1,000 and a multiplier
        // of 2,000 the contract is worth 2,000,000, so the margins are 270,000 and 207,000.
        const double worth = PriceOf(call, symbol, day) * ContractMultiplierOf(symbol);
        return {HalfUpToDollar(worth * kStockFutureMargin.original),
                HalfUpToDollar(worth * kStockFutureMargin.maintenance)};
    }
    const ProductMargin* margin = FindMargin(kMargins, product);
    return margin ? Margin{margin->original, margin->maintenance} : Margin{};
}

// For each lot. A bought option pays none. Of a two-leg holding, a calendar spread pays the spread's margin, a
// spread of options that costs its premium none, and one that takes its premium the difference of its strikes.
Margin MarginOf(const ServiceCall& call, const Holding& holding, EquityDay day)
{
    // The first leg decides for the pair whether it is a spread of options or of futures.
    const bool option = IsOptionContract(holding.first.symbol);
    if (holding.second.symbol.empty()) {
        if (!option)
            return FutureMargin(call, holding.first.symbol, day);
        return holding.first.side == KXP_BSType::Sell ? SoldOptionMargin(call, holding.first.symbol, day) : Margin{};
    }
    if (!option) {
        const ProductMargin* margin = FindMargin(kSpreadMargins, ContractProductOf(SymbolCode(holding.first.symbol)));
        return margin ? Margin{margin->original, margin->maintenance} : Margin{};
    }
    const std::optional<OptionTerms> first = OptionTermsOf(SymbolCode(holding.first.symbol));
    const std::optional<OptionTerms> second = OptionTermsOf(SymbolCode(holding.second.symbol));
    if (!first || !second)
        return {};
    // The second leg is taken to be on the opposite side of the first; its own side is not read.
    const OptionTerms& bought = holding.first.side == KXP_BSType::Buy ? *first : *second;
    const OptionTerms& sold = holding.first.side == KXP_BSType::Buy ? *second : *first;
    // A call is worth more the lower its strike, a put the higher. Selling the 22,800 call and
    // buying the 23,000 one therefore takes in premium, and the margin is 200 points at 50, or
    // 10,000. Equal strikes count as taking none.
    const bool takesPremium =
        bought.right == OptionRight::Call ? sold.strike < bought.strike : sold.strike > bought.strike;
    if (!takesPremium)
        return {};
    const double width = std::abs(sold.strike - bought.strike) * ContractMultiplierOf(holding.first.symbol);
    return {width, width};
}

} // namespace

FuturesEquity FuturesEquityOf(const ServiceCall& call, const CString& currency, EquityDay day)
{
    FuturesEquity equity;
    const int date = SampleTradeDay(day == EquityDay::Today ? 0 : 1).GetDateNumber();
    const auto opening = std::ranges::find(kOpeningBalances, currency, &OpeningBalance::currency);
    const double openingBalance = opening == std::end(kOpeningBalances) ? 0 : opening->balance;
    // Other accounts get zeros throughout; the test stands before the call below, which would
    // otherwise work out the previous day for nothing.
    if (call.AccountId() != Customer::kFuturesAccount)
        return equity;
    // The call goes back one day only, since the previous day starts from the opening balance. A
    // currency without one starts at 0.
    equity.previousBalance =
        day == EquityDay::Today ? FuturesEquityOf(call, currency, EquityDay::Previous).balance : openingBalance;
    equity.moneyMoved = MoneyMovedOn(call, date, currency);

    for (const auto& [leg, lots] : FillsOf(call, day)) {
        if (!InCurrency(call, leg.symbol, currency))
            continue;
        const double worth = leg.price * ContractMultiplierOf(leg.symbol) * lots;
        // Trading an option moves its premium at once: buying 2 lots at 100 points, at 50 a point,
        // takes 10,000 and selling them brings 10,000. A future's fill moves no such cash; its
        // result comes in through offsetGain.
        if (IsOptionContract(leg.symbol))
            equity.premium -= SignOf(leg.side) * worth;
        equity.fees += FuturesFeeOn(leg.symbol, lots);
        equity.taxes += FuturesTaxOn(leg.symbol, worth);
    }
    // Rounded once over the sum of the fills, and before the balance uses it, so that the parts
    // shown add up to the balance.
    equity.premium = HalfUpToDollar(equity.premium);
    equity.offsetGain = FuturesOffsetGainOn(call, date, currency);
    equity.balance =
        equity.previousBalance + equity.moneyMoved + equity.premium - equity.fees - equity.taxes + equity.offsetGain;

    // A contract's bought and sold lots hold the margin of the larger side only.
    std::map<CString, std::pair<int, int>> futureLots; // bought, sold
    for (const Holding& holding : HoldingsOf(call, day)) {
        if (!InCurrency(call, holding.first.symbol, currency) || holding.lots <= 0)
            continue;
        for (const Leg* leg : {&holding.first, &holding.second}) {
            if (leg->symbol.empty())
                continue;
            const double worth = PriceOf(call, leg->symbol, day) * ContractMultiplierOf(leg->symbol) * holding.lots;
            // Options are valued at their whole market price, since their premium has already gone
            // through the balance. Both totals are kept positive, and the short one is subtracted
            // in the equity.
            if (IsOptionContract(leg->symbol)) {
                (leg->side == KXP_BSType::Buy ? equity.longOptions : equity.shortOptions) += worth;
            } else {
                const double points = PriceOf(call, leg->symbol, day) - leg->price;
                // Two lots bought at 22,000 and now at 22,100, with a multiplier of 200, float at
                // 100 * 200 * 2 = 40,000; sold, they would float at minus 40,000.
                equity.floating += SignOf(leg->side) * points * ContractMultiplierOf(leg->symbol) * holding.lots;
            }
        }
        if (holding.second.symbol.empty() && !IsOptionContract(holding.first.symbol)) {
            auto& [bought, sold] = futureLots[holding.first.symbol];
            (holding.first.side == KXP_BSType::Buy ? bought : sold) += holding.lots;
            // Single futures are set aside and get their margin after the loop, when both sides of
            // each contract are known. Charging them here as well would count them twice.
            continue;
        }
        const Margin margin = MarginOf(call, holding, day);
        equity.originalMargin += margin.original * holding.lots;
        equity.maintenanceMargin += margin.maintenance * holding.lots;
    }
    for (const auto& [symbol, lots] : futureLots) {
        const Margin margin = FutureMargin(call, symbol, day);
        // With 3 lots bought and 1 sold of the same TXF contract, the margin is that of 3 lots,
        // 966,000, and not of 4.
        const int larger = std::max(lots.first, lots.second);
        equity.originalMargin += margin.original * larger;
        equity.maintenanceMargin += margin.maintenance * larger;
    }
    // The three sums are rounded before they enter the equity, so that it equals the total of the
    // figures shown.
    equity.floating = HalfUpToDollar(equity.floating);
    equity.longOptions = HalfUpToDollar(equity.longOptions);
    equity.shortOptions = HalfUpToDollar(equity.shortOptions);
    equity.equity = equity.balance + equity.floating + equity.longOptions - equity.shortOptions;
    equity.available = equity.equity - equity.originalMargin;
    // Floating gains and the value of bought options are not paid out. With 500,000 available, a
    // gain of 40,000 and options worth 10,000, 450,000 can be withdrawn. A floating loss is not
    // subtracted again, because it has already lowered the equity. A shortfall gives 0.
    equity.withdrawable =
        std::max(0.0, CutToDollar(equity.available - std::max(equity.floating, 0.0) - equity.longOptions));
    return equity;
}
