// The warrant services: warrants that match a buy filter, from the simulated warrant market; what the customer holds
// of them and of their underlyings, to sell; and the positions of a futures account, summed for each trade.
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "simulator/OpenPositions.h"
#include "simulator/SampleWarrants.h"
#include "simulator/Service.h"

#include <cmath>
#include <map>

namespace {

// Places of the buy query's parameters.
enum BuyParam
{
    Underlying = 0,
    Issuers = 1,
    RemainDayFrom = 4,
    RemainDayTo = 5,
    PremiumFrom = 6,
    PremiumTo = 7,
    OutstandingFrom = 8,
    OutstandingTo = 9,
    CallOrPut = 10,
    ImpliedVolFrom = 13,
    ImpliedVolTo = 14,
    PriceFrom = 15,
    PriceTo = 16,
    LeverageFrom = 21,
    LeverageTo = 22,
    // Of the 26-text form only: "1" asks for the underlying stock itself as a second block.
    WithStock = 25,
    // Of the folders' 30-text form, which asks for calls and puts together with "A": each kind's leverage bounds.
    CallLeverageFrom = 26,
    CallLeverageTo = 27,
    PutLeverageFrom = 28,
    PutLeverageTo = 29,
};

// The folders' form names every underlying "ALL".
constexpr std::size_t kFolderFormParams = 30;
constexpr const char* kEveryUnderlying = "ALL";
constexpr const char* kBothKinds = "A";

// The longer form of the query names the underlying with its market, and only the market when it means all.
constexpr std::size_t kStockFormParams = 26;

constexpr double kPercent = 100;

// A blank bound lets everything through.
bool InRange(const ServiceCall& call, BuyParam from, BuyParam to, double value)
{
    const CString low = Trim(call.Param(from));
    const CString high = Trim(call.Param(to));
    return (low.empty() || value >= ToDouble(low)) && (high.empty() || value <= ToDouble(high));
}

bool IssuerWanted(const CString& issuers, int issuer)
{
    if (Trim(issuers).empty())
        return true;
    for (const char separator : {',', ';'}) {
        for (const CString& id : Split(issuers, separator)) {
            if (ToInt(Trim(id)) == issuer)
                return true;
        }
    }
    return false;
}

CString Decimals(double value)
{
    return FormatDecimals(value, 2);
}

// Places of the sell query's parameters. The fifth, when it is sent, asks for the stock holdings too.
enum SellParam
{
    SellUnderlying = 0,
    SellCallOrPut = 3,
    SellWithStocks = 4,
};

constexpr const char* kWarrantBlock = "Data1";
constexpr const char* kStockBlock = "Data2";

const SampleWarrant* FindSampleWarrant(const CString& id)
{
    static const std::map<CString, const SampleWarrant*> byId = [] {
        std::map<CString, const SampleWarrant*> map;
        for (const SampleWarrant& warrant : SampleWarrants())
            map.emplace(warrant.info.id, &warrant);
        return map;
    }();
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

// What an account holds of one symbol, all its trades together, less what its working sell orders hold back.
struct Holding
{
    SymbolInfo symbol;
    std::int64_t shares = 0;    // held
    std::int64_t available = 0; // less what working sell orders hold back
    double cost = 0;
    double profit = 0;

    double AveragePrice() const { return cost / static_cast<double>(shares); }
};

std::vector<Holding> HoldingsOf(const ServiceCall& call, const CString& accountId)
{
    std::vector<Holding> holdings;
    for (const OpenPosition& position : OpenPositionsOf(call, accountId)) {
        if (position.kind != OrderType::Cash)
            continue;
        auto found =
            std::ranges::find(holdings, position.symbol.id, [](const Holding& held) { return held.symbol.id; });
        if (found == holdings.end())
            found = holdings.insert(holdings.end(), Holding{.symbol = position.symbol});
        found->shares += position.shares;
        found->available += position.shares;
        found->cost += position.price * static_cast<double>(position.shares);
        found->profit += position.profit;
    }
    for (const BookOrder* order : call.book.GetOrders(accountId)) {
        if (order->side != KXP_BSType::Sell || order->marketKind != MarketKind::Stock)
            continue;
        const auto found =
            std::ranges::find(holdings, order->symbol, [](const Holding& held) { return held.symbol.id; });
        if (found != holdings.end())
            found->available -= std::min(found->available, order->OpenVolume());
    }
    return holdings;
}

bool SameUnderlying(const CString& wanted, const CString& symbol)
{
    return Trim(wanted).empty() || EqualsNoCase(SymbolCode(Trim(wanted)), SymbolCode(symbol));
}

ReplyFields WarrantHoldingRow(const ServiceCall& call, const CString& accountId, const Holding& holding, bool put)
{
    const SymbolInfo& info = holding.symbol;
    const SampleWarrant* sample = FindSampleWarrant(info.id);
    const double spot = call.feed.GetPriceNow(info.spotId);
    const double bid = call.feed.GetNumber(info.id, QuoteField::BidPrice);
    const double ask = call.feed.GetNumber(info.id, QuoteField::AskPrice);
    const int remainDays = static_cast<int>(
        std::lround(static_cast<double>(info.expiry.GetTime() - Clock::Now().GetTime()) / CTime::kSecondsPerDay));
    const auto known = [sample](double SampleWarrant::*field, int decimals) {
        return sample ? FormatDecimals(sample->*field, decimals) : CString();
    };
    CString moneyness;
    if (sample && spot > 0)
        moneyness = Decimals((put ? sample->strike - spot : spot - sample->strike) / sample->strike * kPercent);
    return {{"STOCK", info.id},
            {"BaseID", info.spotId},
            {"WBid", Decimals(bid)},
            {"WAsk", Decimals(ask)},
            {"IOM", moneyness},
            {"BARatio", Decimals(bid > 0 ? (ask - bid) / bid * kPercent : 0)},
            {"ImpVolalitity", known(&SampleWarrant::impliedVolatility, 2)},
            {"ValidLeverRatio", known(&SampleWarrant::leverage, 2)},
            {"RemainDay", info.expiry.GetTime() > 0 ? Format("%d", remainDays) : CString()},
            {"XPrice", known(&SampleWarrant::strike, 2)},
            {"Kind", put ? "P" : "C"},
            {"AORDQTY0", holding.available / info.lotSize},
            {"ORI_PRICE0", Decimals(holding.AveragePrice())},
            {"NETPL", FormatDecimals(holding.profit, 0)},
            {"Account", accountId},
            {"QUNIT", info.lotSize},
            {"PRICE_RATE", known(&SampleWarrant::ratio, 3)}};
}

ReplyFields StockHoldingRow(const Holding& holding)
{
    return {{"STOCK", holding.symbol.id},
            {"BaseID", holding.symbol.id},
            {"AORDQTY0", holding.available / holding.symbol.lotSize},
            {"ORI_PRICE0", Decimals(holding.AveragePrice())},
            {"NETPL", FormatDecimals(holding.profit, 0)}};
}

// The underlying itself, with what the query's account holds of it (nothing, when it holds none).
std::vector<ReplyFields> HeldStockRows(const ServiceCall& call, const CString& underlying)
{
    for (const Holding& holding : HoldingsOf(call, call.AccountId())) {
        if (holding.symbol.kind == SymbolKind::Stock && EqualsNoCase(holding.symbol.id, underlying))
            return {StockHoldingRow(holding)};
    }
    return {{{"STOCK", underlying}, {"BaseID", underlying}, {"AORDQTY0", 0}, {"ORI_PRICE0", "0.00"}, {"NETPL", "0"}}};
}

TSReply AnswerBuyQuery(const ServiceCall& call)
{
    CString underlying = Trim(call.Param(Underlying));
    const bool stockForm = call.request.GetParams().GetValues().size() >= kStockFormParams;
    if (stockForm && underlying.starts_with("."))
        underlying.clear();
    const bool folderForm = call.request.GetParams().GetValues().size() >= kFolderFormParams;
    if (folderForm && EqualsNoCase(underlying, kEveryUnderlying))
        underlying.clear();
    const bool bothKinds = folderForm && call.Param(CallOrPut) == kBothKinds;
    const bool calls = call.Param(CallOrPut) != "P";
    std::vector<ReplyFields> rows;
    for (const SampleWarrant& warrant : SampleWarrants()) {
        const SymbolInfo& info = warrant.info;
        if ((!bothKinds && warrant.call != calls) || (!underlying.empty() && !EqualsNoCase(info.spotId, underlying)) ||
            !IssuerWanted(call.Param(Issuers), warrant.issuer))
            continue;
        const double spot = call.feed.GetPriceNow(info.spotId);
        const double price = call.feed.GetPriceNow(info.id);
        const double bid = call.feed.GetNumber(info.id, QuoteField::BidPrice);
        const double ask = call.feed.GetNumber(info.id, QuoteField::AskPrice);
        const int remainDays = static_cast<int>(
            std::lround(static_cast<double>(info.expiry.GetTime() - Clock::Now().GetTime()) / CTime::kSecondsPerDay));
        if (!InRange(call, RemainDayFrom, RemainDayTo, remainDays) ||
            !InRange(call, PremiumFrom, PremiumTo, warrant.premiumPercent) ||
            !InRange(call, OutstandingFrom, OutstandingTo, warrant.outstandingPercent) ||
            !InRange(call, ImpliedVolFrom, ImpliedVolTo, warrant.impliedVolatility) ||
            !InRange(call, PriceFrom, PriceTo, price))
            continue;
        const bool leverageIn = !bothKinds     ? InRange(call, LeverageFrom, LeverageTo, warrant.leverage)
                                : warrant.call ? InRange(call, CallLeverageFrom, CallLeverageTo, warrant.leverage)
                                               : InRange(call, PutLeverageFrom, PutLeverageTo, warrant.leverage);
        if (!leverageIn)
            continue;
        const double moneyness = (warrant.call ? spot - warrant.strike : warrant.strike - spot) / warrant.strike;
        rows.push_back({{"ID", SymbolCode(info.id)},
                        {"BaseID", info.spotId},
                        {"WBid", Decimals(bid)},
                        {"WAsk", Decimals(ask)},
                        {"IOM", Decimals(moneyness * kPercent)},
                        {"BARatio", Decimals(bid > 0 ? (ask - bid) / bid * kPercent : 0)},
                        {"ImpVolalitity", Decimals(warrant.impliedVolatility)},
                        {"ValidLeverRatio", Decimals(warrant.leverage)},
                        {"RemainDay", remainDays},
                        {"XPrice", Decimals(warrant.strike)},
                        {"BrokerID", warrant.issuer},
                        {"Ratio", FormatDecimals(warrant.ratio, 3)},
                        {"OutstandingRate", Decimals(warrant.outstandingPercent)}});
    }
    CString blocks = WriteRows(rows, "Data1");
    if (stockForm && call.Param(WithStock) == "1" && !underlying.empty())
        blocks += WriteRows(HeldStockRows(call, underlying), kStockBlock);
    return {WriteResult(blocks)};
}

// Whole trading units only: an odd lot is sold elsewhere.
TSReply AnswerSellQuery(const ServiceCall& call)
{
    const CString underlying = call.Param(SellUnderlying);
    const bool puts = call.Param(SellCallOrPut) == "P";
    const bool fiveTexts = call.request.GetParams().GetValues().size() > SellWithStocks;
    const bool withStocks = fiveTexts && call.Param(SellWithStocks) == "1";
    // The five texts without stocks list calls and puts alike: the screens that ask so tell them apart by the kind
    // of each row, whatever the third text says.
    const bool bothKinds = fiveTexts && call.Param(SellWithStocks) == "0";
    std::vector<ReplyFields> warrants;
    std::vector<ReplyFields> stocks;
    for (const KXP_ACCOUNT_INFO& account : call.request.GetAccounts()) {
        for (const Holding& holding : HoldingsOf(call, account.accountId)) {
            const SymbolInfo& info = holding.symbol;
            if (holding.available < info.lotSize)
                continue;
            if (info.kind == SymbolKind::Warrant) {
                const bool put = SymbolCode(info.id).ends_with('P');
                if ((bothKinds || put == puts) && SameUnderlying(underlying, info.spotId))
                    warrants.push_back(WarrantHoldingRow(call, account.accountId, holding, put));
            } else if (withStocks && info.kind == SymbolKind::Stock && SameUnderlying(underlying, info.id)) {
                stocks.push_back(StockHoldingRow(holding));
            }
        }
    }
    CString blocks = WriteRows(warrants, kWarrantBlock);
    if (withStocks)
        blocks += WriteRows(stocks, kStockBlock);
    return {WriteResult(blocks)};
}

// The exchange's contract sizes of the products that the customer trades.
int ContractMultiplier(const SymbolInfo& contract)
{
    constexpr std::pair<const char*, int> kMultipliers[] = {{"TXF", 200}, {"MXF", 50}, {"TXO", 50}, {"GDF", 10}};
    for (const auto& [product, multiplier] : kMultipliers) {
        if (SymbolCode(contract.id).starts_with(product))
            return multiplier;
    }
    constexpr int kStockFutureShares = 2000;
    return contract.spotId.empty() ? 1 : kStockFutureShares;
}

CString Branch(CString accountId)
{
    return SplitFirstToken(accountId, "-");
}

// One row a trade of a one-leg position; the screens sum them by contract and side themselves.
TSReply AnswerFuturesPositions(const ServiceCall& call)
{
    std::vector<ReplyFields> rows;
    for (const KXP_TFX_QUERYOI_REC& position : FuturesPositionsOf(call)) {
        if (!position.symbol2.empty())
            continue;
        const std::optional<SymbolInfo> contract = call.feed.FindSymbol(position.symbol);
        if (!contract)
            continue;
        const bool bought = position.side == KXP_BSType::Buy;
        const double last = call.feed.GetPriceNow(position.symbol);
        const double gain = (bought ? last - position.priceAmount : position.priceAmount - last) *
                            ContractMultiplier(*contract) * position.quantity;
        rows.push_back({{"Account", call.AccountId()},
                        {"AID", call.AccountId()},
                        {"BHNO", Branch(call.AccountId())},
                        {"TDate", position.openDate},
                        {"OrderNo", position.reference.positionKey},
                        {"OrderNo2", ""},
                        {"ProductType", contract->kind == SymbolKind::Option ? "O" : "F"},
                        {"CommID", SymbolCode(position.symbol)},
                        {"CommName", contract->name},
                        {"CommLongName", contract->longName},
                        {"BS", bought ? "B" : "S"},
                        {"Qty", position.quantity},
                        {"AvgPrice", Decimals(position.priceAmount)},
                        {"Gain", FormatDecimals(gain, 0)},
                        {"RefPrice", Decimals(last)},
                        {"Deposit", ""},
                        {"Currency", position.currency}});
    }
    return {WriteResult(WriteRows(rows))};
}

const CSimulatedService kBuyQuery{"eWBuyQuery", AnswerBuyQuery};
const CSimulatedService kSellQuery{"eWSellQuery", AnswerSellQuery};
const CSimulatedService kFuturesPositions{"efQueryFutSumOfPosition", AnswerFuturesPositions};

} // namespace
