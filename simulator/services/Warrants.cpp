// The warrant services: warrants that match a buy filter, from the simulated warrant market.
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "simulator/SampleWarrants.h"
#include "simulator/Service.h"

#include <cmath>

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
};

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

// The underlying as the customer holds it in the query's account: shares, average cost and the profit at the last
// price.
ReplyFields StockRow(const ServiceCall& call, const CString& underlying)
{
    std::int64_t shares = 0;
    double cost = 0;
    for (const Customer::Position& position : call.OpeningPositions()) {
        if (EqualsNoCase(position.symbol, underlying) && position.shares > 0) {
            cost = (cost * static_cast<double>(shares) + position.averagePrice * static_cast<double>(position.shares)) /
                   static_cast<double>(shares + position.shares);
            shares += position.shares;
        }
    }
    const double last = call.feed.GetPriceNow(underlying);
    return {{"STOCK", underlying},
            {"BaseID", SymbolCode(underlying)},
            {"AORDQTY0", shares},
            {"ORI_PRICE0", Decimals(cost)},
            {"NETPL", shares > 0 ? Decimals((last - cost) * static_cast<double>(shares)) : CString("0")}};
}

TSReply AnswerBuyQuery(const ServiceCall& call)
{
    CString underlying = Trim(call.Param(Underlying));
    const bool stockForm = call.request.GetParams().GetValues().size() >= kStockFormParams;
    if (stockForm && underlying.starts_with("."))
        underlying.clear();
    const bool calls = call.Param(CallOrPut) != "P";
    std::vector<ReplyFields> rows;
    for (const SampleWarrant& warrant : SampleWarrants()) {
        const SymbolInfo& info = warrant.info;
        if (warrant.call != calls || (!underlying.empty() && !EqualsNoCase(info.spotId, underlying)) ||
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
            !InRange(call, PriceFrom, PriceTo, price) || !InRange(call, LeverageFrom, LeverageTo, warrant.leverage))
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
        blocks += WriteRows({StockRow(call, underlying)}, "Data2");
    return {WriteResult(blocks)};
}

const CSimulatedService kBuyQuery{"eWBuyQuery", AnswerBuyQuery};

} // namespace
