// An account's margin positions: their maintenance rates, the account's rate, what a margin call would ask for, and
// the positions in detail. All follow the order book, as the holdings do.
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/Collateral.h"
#include "simulator/OpenPositions.h"
#include "simulator/services/UnrealizedProfit.h"

#include <cmath>

namespace {

// Margin purchases and short sales are picked from the account's open positions, joined with the
// value pledged for each, and measured as cover against debt. One service answers by mode: rates
// by position or by stock, the account's single rate, positions in detail, or unrealized profit
// handed on to another function. The other takes a trial rate and works out what is lacking for
// each kind. Both go through the same position list and the same cover rule, so their rates agree.
constexpr int kMarginPurchase = 3;
constexpr int kShortSale = 4;
constexpr int kMonthsToRepay = 6;

struct Cover
{
    double cover = 0; // what stands for the debt
    double debt = 0;
};

// A margin purchase or short sale, and the value of what has been pledged for it.
struct CreditPosition : OpenPosition
{
    double pledged = 0;
};

bool IsCredit(const OpenPosition& position)
{
    return position.kind == OrderType::Margin || position.kind == OrderType::Short;
}

// What has been pledged for a position stands for its debt beside the shares bought or the money held.
Cover CoverOf(const CreditPosition& position)
{
    // Only credit positions come here, so what is not a margin purchase is a short sale. A
    // purchase owes the loan and is covered by the shares; a short sale owes the shares at market
    // value and is covered by the money held.
    if (position.kind == OrderType::Margin)
        return {position.marketValue + position.pledged, position.loanOrCollateral};
    return {position.loanOrCollateral + position.ownFunds + position.pledged, position.marketValue};
}

int Rate(const Cover& cover)
{
    // The fraction is cut off, not rounded: a cover of 100,000 on a debt of 60,000 gives 166, so a
    // rate never looks better than it is. Without debt the rate is 0.
    return cover.debt > 0 ? static_cast<int>(TruncateToInt64(cover.cover / cover.debt * kPercentPerWhole)) : 0;
}

// The day by which a margin position has to be repaid: six months on, or the last day of a shorter month, so that a
// position bought on the 31st is repaid on a day that exists.
int RepayDate(int tradeDate)
{
    const std::optional<CTime> traded = CTime::FromNumbers(tradeDate);
    // A trade date that cannot be read as a date gives 0.
    return traded ? traded->AddMonths(kMonthsToRepay).GetDateNumber() : 0;
}

// An empty code takes all stocks. Several pledges for one order add up, and they are matched by
// order number, which has to happen before Combine clears that number.
std::vector<CreditPosition> CreditPositions(const ServiceCall& call, const CString& code)
{
    std::map<CString, double> pledged;
    for (const Pledge& pledge : PledgesOf(call))
        pledged[pledge.orderNo] += pledge.value;
    std::vector<CreditPosition> positions;
    for (const OpenPosition& position : OpenPositionsOf(call, call.AccountId())) {
        if (IsCredit(position) && (code.empty() || SymbolCode(position.symbol.id) == code)) {
            const auto pledge = pledged.find(position.orderNo);
            positions.push_back({position, pledge == pledged.end() ? 0 : pledge->second});
        }
    }
    return positions;
}

// Whatever is not margin is coded as a short sale, so cash positions have to be filtered out
// first.
int KindCode(const OpenPosition& position)
{
    return position.kind == OrderType::Margin ? kMarginPurchase : kShortSale;
}

// One row a trade, or with `perStock` one a stock and kind.
std::vector<CreditPosition> Combine(std::vector<CreditPosition> positions, bool perStock)
{
    if (!perStock)
        return positions;
    std::vector<CreditPosition> combined;
    for (const CreditPosition& position : positions) {
        // Purchases and short sales of one stock stay apart, since their cover and debt are made
        // up differently. Rows keep the order in which each pair first appeared.
        const auto same = std::ranges::find_if(combined, [&](const CreditPosition& other) {
            return other.symbol.id == position.symbol.id && other.kind == position.kind;
        });
        if (same == combined.end()) {
            combined.push_back(position);
            continue;
        }
        // Worked out before the shares are added below, because it needs the old count. 1,000
        // shares at 50 and 3,000 at 54 cost 212,000, which makes the price 53 over 4,000 shares.
        const double cost =
            same->price * static_cast<double>(same->shares) + position.price * static_cast<double>(position.shares);
        same->shares += position.shares;
        same->originalShares += position.originalShares;
        same->price = CTradeUtility::Rounding(cost / static_cast<double>(same->shares), 2);
        same->marketValue += position.marketValue;
        same->ownFunds += position.ownFunds;
        same->loanOrCollateral += position.loanOrCollateral;
        same->interest += position.interest;
        same->shortFee += position.shortFee;
        same->pledged += position.pledged;
        // The row now stands for several trades, so it carries no order number; the trade date
        // stays that of the first.
        same->orderNo = {};
    }
    return combined;
}

// The rate comes from the exact cover and debt, not from the whole amounts sent beside it.
ReplyFields RateRow(int sequence, const CreditPosition& position)
{
    const Cover cover = CoverOf(position);
    return {{"SEQ", sequence},
            {"TDATE", position.tradeDate},
            {"TERMSEQNO", position.orderNo},
            {"STOCK", SymbolCode(position.symbol.id)},
            {"SNAME", position.symbol.name},
            {"OTYPE", KindCode(position)},
            {"QTY", position.originalShares},
            {"RQTY", position.shares},
            {"ORI_PRICE", position.price},
            {"PRICE", position.lastPrice},
            {"RLPRICE", position.lastPrice},
            {"ADJPRICE", position.lastPrice},
            {"ASSET", COrderUtil::Double2Long(position.marketValue)},
            {"SUTRATE", Rate(cover)},
            {"SUTRATE_A", cover.cover},
            {"SUTRATE_B", cover.debt},
            {"CRDBAMT", COrderUtil::Double2Long(position.loanOrCollateral)},
            {"CRSFAMT", position.kind == OrderType::Margin ? 0 : COrderUtil::Double2Long(position.ownFunds)},
            {"RTAMT", COrderUtil::Double2Long(position.pledged)},
            {"CRDBINT", COrderUtil::Double2Long(position.interest)}};
}

ReplyFields DetailRow(int sequence, const CreditPosition& position)
{
    // Own funds are sent only for a short sale, the kind for which CoverOf counts them.
    const bool purchase = position.kind == OrderType::Margin;
    const std::int64_t loan = COrderUtil::Double2Long(position.loanOrCollateral);
    const std::int64_t funds = COrderUtil::Double2Long(position.ownFunds);
    return {{"SEQ", sequence},
            {"TDATE", position.tradeDate},
            {"EDATE", RepayDate(position.tradeDate)},
            {"TERMSEQNO", position.orderNo},
            {"STOCK", SymbolCode(position.symbol.id)},
            {"SNAME", position.symbol.name},
            {"OTYPE", KindCode(position)},
            {"QTY0", position.originalShares},
            {"RQTY", position.shares},
            {"ORI_PRICE", position.price},
            {"CRDBAMT0", loan},
            {"CRDBAMT", loan},
            {"CRSFAMT0", purchase ? 0 : funds},
            {"CRSFAMT", purchase ? 0 : funds},
            {"RTAMT", COrderUtil::Double2Long(position.pledged)},
            {"CRDBINT", COrderUtil::Double2Long(position.interest)},
            {"BFINT", COrderUtil::Double2Long(position.shortFee)},
            {"SUTRATE", Rate(CoverOf(position))},
            {"ADDAMTCODE", ""},
            {"QUNIT", std::max(position.symbol.lotSize, 1)}};
}

// Parameter 0 chooses the mode, and with it what the other parameters mean; an unknown mode is a
// bad request.
TSReply AnswerRates(const ServiceCall& call)
{
    const CString mode = call.Param(0);
    std::vector<ReplyFields> rows;
    std::vector<ReplyFields> second;
    if (mode == "1003") {
        const CString kind = call.Param(3);
        int sequence = 0;
        // Parameter 1 narrows the list to one stock, and "M" in parameter 4 merges it by stock and
        // kind.
        for (const CreditPosition& position : Combine(CreditPositions(call, call.Param(1)), call.Param(4) == "M")) {
            // The sequence rises only for rows that are sent, so the numbering has no gaps when a
            // kind is left out.
            if (kind.empty() || ToInt(kind) == KindCode(position))
                rows.push_back(RateRow(++sequence, position));
        }
        return {WriteResult(WriteRows(rows, "Data1"))};
    }
    if (mode == "1000" || mode == "1001")
        return AnswerUnrealizedProfit(call);
    if (mode == "1004") {
        // Cover and debt are summed before dividing, so large debts weigh more. Covers of 300,000
        // on 100,000 and 420,000 on 300,000 give 180, not the 220 that averaging 300 and 140
        // would.
        Cover total;
        for (const CreditPosition& position : CreditPositions(call, {})) {
            const Cover cover = CoverOf(position);
            total.cover += cover.cover;
            total.debt += cover.debt;
        }
        rows.push_back({{"SEQ", 1}, {"SUTRATE", Rate(total)}});
        return {WriteResult(WriteRows(rows, "Data1"))};
    }
    if (mode == "1005") {
        // Purchases and short sales go into separate tables, each numbered from 1.
        int purchases = 0;
        int shorts = 0;
        for (const CreditPosition& position : CreditPositions(call, call.Param(1))) {
            if (position.kind == OrderType::Margin)
                rows.push_back(DetailRow(++purchases, position));
            else
                second.push_back(DetailRow(++shorts, position));
        }
        return {WriteResult(WriteRows(rows, "Data1") + WriteRows(second, "Data2"))};
    }
    return ErrorReply(ResultCode::BadRequest);
}

// What the customer would have to pay in for each kind of position to stand at the trial rate.
TSReply AnswerTrial(const ServiceCall& call)
{
    // The trial rate is a whole percentage, like the rates that Rate returns.
    const int target = ToInt(call.Param(1));
    Cover purchases;
    Cover shorts;
    for (const CreditPosition& position : CreditPositions(call, {})) {
        // A reference, so that the additions below reach the sum of the position's kind.
        Cover& sum = position.kind == OrderType::Margin ? purchases : shorts;
        const Cover cover = CoverOf(position);
        sum.cover += cover.cover;
        sum.debt += cover.debt;
    }
    const auto shortfall = [target](const Cover& cover) {
        // A debt of 100,000 at a trial rate of 166 needs 166,000; with a cover of 150,000, 16,000
        // is lacking. A surplus gives 0, and as each kind is worked out alone, it does not make up
        // for a lack in the other.
        return std::max<std::int64_t>(0, COrderUtil::Double2Long(cover.debt * target / kPercentPerWhole - cover.cover));
    };
    // The current rate, unlike the shortfalls, is taken over both kinds together.
    const Cover total{purchases.cover + shorts.cover, purchases.debt + shorts.debt};
    return {WriteResult(WriteRows({{{"SUTRATE", Rate(total)},
                                    {"SUTRATE_UD", target},
                                    {"CRDBAMT_UD", shortfall(purchases)},
                                    {"CRSFAMT_UD", shortfall(shorts)}}},
                                  "Data1"))};
}

const CSimulatedService kServices[] = {{"eUnrelidPrfitLoss", AnswerRates}, {"ePursuetrialBalance", AnswerTrial}};

} // namespace
