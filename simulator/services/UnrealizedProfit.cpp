#include "simulator/services/UnrealizedProfit.h"

#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TradeService.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Bills.h"
#include "simulator/Customer.h"
#include "simulator/OpenPositions.h"
#include "simulator/SamplePast.h"

#include <algorithm>

namespace {

constexpr int kPriceDecimals = 2;
constexpr int kStepDecimals = 4; // the steps are counted in ten-thousandths

// The match price that the customer has set for a lot in place of the traded one, by account, trade date, trade
// number and stock.
struct CustomMatchPrices
{
    std::map<CString, double> prices;
};

CString LotKey(const CString& accountId, const CString& date, const CString& termSeqNo, const CString& stock)
{
    return Format("%s|%s|%s|%s", accountId, date, termSeqNo, stock);
}

CString CurrencyName(const CString& code)
{
    if (code == "CNY")
        return "人民幣";
    return code == "USD" ? "美元" : "台幣";
}

CString ProfitKindCode(const OpenPosition& position)
{
    if (position.kind == OrderType::Margin)
        return "3";
    return position.kind == OrderType::Short ? "4" : "0";
}

// Of a sale today.
double TaxRateOf(const OpenPosition& position, const TaxAndFee& rates)
{
    return SaleTax(rates, position.symbol, SampleTradeDay(0).GetDateNumber()).rate;
}

// Only shares bought for cash can be given a match price of the customer's own.
bool TakesCustomPrice(const OpenPosition& position)
{
    return position.kind == OrderType::Cash;
}

// The cost and profit of a cash lot as if it had been bought at the customer's price.
void ApplyCustomPrice(OpenPosition& position, double price)
{
    const bool twd = position.symbol.currency == "TWD";
    const auto cut = [&](double amount) { return CTradeUtility::Truncing(amount, twd ? 0 : kPriceDecimals); };
    position.price = price;
    const double outlay = cut(price * static_cast<double>(position.shares)) + HeldBuyingFee(position);
    position.profit += position.outlay - outlay;
    position.outlay = outlay;
}

// The price at which closing the position would make nothing: for a long one its outlay, loan and interest over
// what a sale brings in a share; for a short one its collateral over what a buy costs a share.
double ExactBreakEven(const OpenPosition& position, const TaxAndFee& rates)
{
    const auto shares = static_cast<double>(std::max<std::int64_t>(position.shares, 1));
    if (position.kind == OrderType::Short)
        return position.loanOrCollateral / (shares * (1 + rates.feeRate));
    const double owed = position.kind == OrderType::Margin ? position.loanOrCollateral : 0;
    return (position.outlay + owed + position.interest) / (shares * (1 - rates.feeRate - TaxRateOf(position, rates)));
}

// What closing the position at that price would leave over, with every charge as it would be billed, the minimum
// fee included: a sale's net less what a long position owes, or a short's collateral less what buying back costs.
double LeftOnClosing(const OpenPosition& position, double price, int today)
{
    const CString& currency = position.symbol.currency;
    const double amount =
        ToMoney(price * static_cast<double>(position.shares), MoneyRounding::TowardZero, MoneyUnitOf(currency));
    const double fee = BrokerageFeeOn(amount, currency);
    if (position.kind == OrderType::Short)
        return position.loanOrCollateral - amount - fee;
    const double owed = position.kind == OrderType::Margin ? position.loanOrCollateral : 0;
    return amount - fee - SaleTaxOn(amount, position.symbol, today) - position.outlay - owed - position.interest;
}

// A price that can be traded: the lowest on the exchange's steps at which closing a long position loses nothing, or
// the highest one for a short, so that the price is rounded up for a long and down for a short, never to the
// nearest. The exact figure without the minimum fee and the cuts of the bill is only where the search starts; it is
// first brought to the steps' own precision, so that a price on a step stays there.
double BreakEvenPrice(const OpenPosition& position, const TaxAndFee& rates)
{
    constexpr int kMostSteps = 1000; // a bound on the search, far beyond what the fee's minimum can move it
    const double exact = CTradeUtility::Rounding(ExactBreakEven(position, rates), kStepDecimals);
    const int today = SampleTradeDay(0).GetDateNumber();
    if (exact <= 0 || position.shares <= 0)
        return exact;
    const bool isShort = position.kind == OrderType::Short;
    const auto covers = [&](double price) { return LeftOnClosing(position, price, today) >= 0; };
    // Up for a long position until a price covers, then down while the step below still does; the other way for a
    // short.
    const auto safer = [&](double price) {
        return isShort ? NextPriceDown(position.symbol, price, today) : NextPriceUp(position.symbol, price, today);
    };
    const auto bolder = [&](double price) {
        return isShort ? NextPriceUp(position.symbol, price, today) : NextPriceDown(position.symbol, price, today);
    };
    double price = IsOnPriceStep(position.symbol, exact, today) ? exact : safer(exact);
    for (int step = 0; step < kMostSteps && !covers(price); ++step) {
        const double next = safer(price);
        if (next == price || next <= 0)
            break;
        price = next;
    }
    for (int step = 0; step < kMostSteps; ++step) {
        const double next = bolder(price);
        if (next == price || next <= 0 || !covers(next))
            break;
        price = next;
    }
    return price;
}

ReplyFields ProfitRow(int sequence, const OpenPosition& position, bool customised)
{
    const TaxAndFee rates = Customer::Rates();
    const bool isShort = position.kind == OrderType::Short;
    const double cost = position.outlay;
    return {
        {"SEQ", sequence},
        {"TDATE", position.tradeDate},
        {"OTDATE", position.tradeDate},
        {"TERMSEQNO", position.orderNo},
        {"STOCK", SymbolCode(position.symbol.id)},
        {"SNAME", position.symbol.name},
        {"OTYPE", ProfitKindCode(position)},
        {"QTY0", position.originalShares},
        {"QTY", position.originalShares},
        {"RQTY", position.shares},
        {"ORI_PRICE", position.price},
        {"PRICE", position.price},
        {"SF_PRICE", position.lastPrice},
        {"RLPRICE", BreakEvenPrice(position, rates)},
        {"COST", cost},
        {"ASSET_REAL", position.marketValue},
        {"SF_PNL", position.profit},
        {"SF_MARK", customised ? "Y" : "N"},
        {"PNL_RATE", cost > 0 ? CTradeUtility::Rounding(position.profit / cost * kPercentPerWhole, kPriceDecimals) : 0},
        {"CRDBAMT", position.loanOrCollateral},
        {"CRSFAMT", isShort ? position.ownFunds : 0},
        {"CRDBINT", position.interest},
        {"INSU_FEE", 0},
        {"FEERATE", rates.feeRate},
        {"TAXRATE", TaxRateOf(position, rates)},
        {"DLFEE_RATE", 0},
        {"SW_SETPRICE", TakesCustomPrice(position) ? "Y" : "N"},
        {"QUNIT", std::max(position.symbol.lotSize, 1)},
        {"CURRENCY", position.symbol.currency},
        {"CURR_NAME", CurrencyName(position.symbol.currency)}};
}

// The lots of one stock and kind are asked for by "S" for a short, or by "A" and the kind.
bool MatchesSelector(const OpenPosition& position, const CString& selector)
{
    if (selector.empty())
        return true;
    if (selector == "S")
        return false; // the sample book holds no such short
    return selector.size() > 1 && selector.front() == 'A' && selector.substr(1) == ProfitKindCode(position);
}

// Sets or clears the customer's match prices of the listed lots: "I" sets, "D" clears.
TSReply AnswerCustomPrices(const ServiceCall& call)
{
    const std::vector<CString> actions = Split(call.Param(0), ',');
    const std::vector<CString> dates = Split(call.Param(1), ',');
    const std::vector<CString> termSeqNos = Split(call.Param(2), ',');
    const std::vector<CString> stocks = Split(call.Param(3), ',');
    const std::vector<CString> prices = Split(call.Param(4), ',');
    const auto count = static_cast<std::size_t>(std::max(ToInt(call.Param(5)), 0));
    if (count == 0 || actions.size() < count || dates.size() < count || termSeqNos.size() < count ||
        stocks.size() < count || prices.size() < count)
        return ErrorReply(ResultCode::BadRequest);
    auto& kept = call.State<CustomMatchPrices>().prices;
    for (std::size_t lot = 0; lot < count; ++lot) {
        const CString key = LotKey(call.AccountId(), dates[lot], termSeqNos[lot], stocks[lot]);
        const double price = ToDouble(prices[lot]);
        if (actions[lot] == "I" && price > 0)
            kept[key] = price;
        else if (actions[lot] == "D")
            kept.erase(key);
    }
    return {WriteResult(WriteRows({}, "Data1"))};
}

// The purchase of the lot, the sale of the part that is no longer held, and the line of the lot's adjusted
// figures, which names the stock only by its name.
TSReply AnswerCostAdjustments(const ServiceCall& call)
{
    const CString stock = call.Param(0);
    const int tradeDate = ToInt(call.Param(1));
    const CString termSeqNo = call.Param(2);
    std::vector<ReplyFields> rows;
    for (const OpenPosition& position : OpenPositionsOf(call, call.AccountId())) {
        if (SymbolCode(position.symbol.id) != stock || position.tradeDate != tradeDate ||
            position.orderNo != termSeqNo || !TakesCustomPrice(position))
            continue;
        const auto amountOf = [&](std::int64_t shares) {
            return CTradeUtility::Truncing(position.price * static_cast<double>(shares), 0);
        };
        const auto feeOf = [&](double amount) { return BrokerageFeeOn(amount, position.symbol.currency); };
        const double bought = amountOf(position.originalShares);
        rows.push_back({{"SEQ", rows.size() + 1},
                        {"STOCK", stock},
                        {"SNAME", position.symbol.name},
                        {"TRTYPE", "買進"},
                        {"TDATE", position.tradeDate},
                        {"OTDATE", "--"},
                        {"MTHSEQ2", position.orderNo},
                        {"ORI_PRICE", position.price},
                        {"ORI_QTY", position.originalShares},
                        {"ORI_AMT", bought},
                        {"ORI_FEE", feeOf(bought)},
                        {"ORI_BINT", 0}});
        const auto addSale = [&](int date, std::int64_t sold, double soldAmount) {
            rows.push_back({{"SEQ", rows.size() + 1},
                            {"STOCK", stock},
                            {"SNAME", position.symbol.name},
                            {"TRTYPE", "賣出沖銷"},
                            {"TDATE", date},
                            {"OTDATE", position.tradeDate},
                            {"MTHSEQ2", position.orderNo},
                            {"ORI_PRICE", position.price},
                            {"ORI_QTY", -sold},
                            {"ORI_AMT", -amountOf(sold)},
                            {"SAMT", soldAmount},
                            {"SFEE", feeOf(soldAmount)},
                            {"TAX", SaleTaxOn(soldAmount, position.symbol, date)}});
        };
        if (position.soldBefore > 0) {
            for (const Customer::Position& opening : Customer::OpeningPositions(call.AccountId())) {
                if (opening.symbol != position.symbol.id || opening.orderType != position.kind)
                    continue;
                for (const BookOrder& sale : PastClosesOf(opening))
                    addSale(sale.tradeDate, sale.matchedVolume, CTradeUtility::Truncing(sale.MatchedAmount(), 0));
                break;
            }
        }
        if (const std::int64_t sold = position.originalShares - position.soldBefore - position.shares; sold > 0)
            addSale(SampleTradeDay(0).GetDateNumber(), sold,
                    CTradeUtility::Truncing(position.lastPrice * static_cast<double>(sold), 0));
        rows.push_back({{"SEQ", rows.size() + 1},
                        {"SNAME", position.symbol.name},
                        {"ORI_PRICE", position.price},
                        {"ORI_QTY", position.shares},
                        {"ORI_AMT", position.outlay}});
        break;
    }
    return {WriteResult(WriteRows(rows, "Data1"))};
}

const CSimulatedService kService{"eCustomInventoryMatchPrice", AnswerCustomPrices};
const CSimulatedService kCostAdjustments{"eCostAdjustmentDetails", AnswerCostAdjustments};

} // namespace

TSReply AnswerUnrealizedProfit(const ServiceCall& call)
{
    const bool lots = call.Param(0) == "1001";
    const CString code = call.Param(1);
    const CString filter = call.Param(lots ? 2 : 3);
    const auto& kept = call.State<CustomMatchPrices>().prices;
    std::vector<ReplyFields> rows;
    int sequence = 0;
    for (OpenPosition position : OpenPositionsOf(call, call.AccountId())) {
        if (!code.empty() && SymbolCode(position.symbol.id) != code)
            continue;
        if (lots ? !MatchesSelector(position, filter) : !filter.empty() && filter != ProfitKindCode(position))
            continue;
        const auto custom = kept.find(LotKey(call.AccountId(), Format("%d", position.tradeDate), position.orderNo,
                                             SymbolCode(position.symbol.id)));
        const bool customised = custom != kept.end() && TakesCustomPrice(position);
        if (customised)
            ApplyCustomPrice(position, custom->second);
        rows.push_back(ProfitRow(++sequence, position, customised));
    }
    return {WriteResult(WriteRows(rows, "Data1"))};
}
