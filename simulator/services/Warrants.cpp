// The warrant services: warrants that match a buy filter, from the simulated warrant market; what the customer holds
// of them and of their underlyings, to sell; and the positions of a futures account, summed for each trade.
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "simulator/OpenPositions.h"
#include "simulator/SampleWarrants.h"
#include "simulator/Service.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace {

// Places of the buy query's parameters.
enum BuyParam
{
    Underlying = 0,
    Issuers = 1,
    RemainDayFrom = 4,
    RemainDayTo = 5,
    // The underlying's distance from the strike, in per cent.
    MoneynessFrom = 6,
    MoneynessTo = 7,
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

// The texts of a warrant's figures as its quote gives them now, so that a reply and the quote agree.
std::map<QuoteField, CString> FigureTexts(const ServiceCall& call, const SampleWarrant& warrant)
{
    const SymbolInfo& info = warrant.info;
    return WarrantQuoteTexts(warrant, WarrantFiguresAt(warrant, call.feed.GetPriceNow(info.spotId),
                                                       call.feed.GetPriceNow(info.id),
                                                       call.feed.GetNumber(info.id, QuoteField::BidPrice),
                                                       call.feed.GetNumber(info.id, QuoteField::AskPrice)));
}

CString TextOf(const std::map<QuoteField, CString>& texts, QuoteField field)
{
    const auto found = texts.find(field);
    return found == texts.end() ? CString() : found->second;
}

// The figures that the buy and the sell replies both give, in their order, after the symbol and the underlying.
ReplyFields FigureFields(const ServiceCall& call, const SymbolInfo& info, const std::map<QuoteField, CString>& texts)
{
    using enum QuoteField;
    const double bid = call.feed.GetNumber(info.id, BidPrice);
    const double ask = call.feed.GetNumber(info.id, AskPrice);
    return {{"WBid", Decimals(bid)},
            {"WAsk", Decimals(ask)},
            {"IOM", TextOf(texts, WarrantMoneynessPercent)},
            {"BARatio", Decimals(bid > 0 ? (ask - bid) / bid * kPercentPerWhole : 0)},
            {"ImpVolalitity", TextOf(texts, WarrantImpliedVolatility)},
            {"ValidLeverRatio", TextOf(texts, WarrantEffectiveLeverage)},
            {"RemainDay", TextOf(texts, WarrantRemainingDays)},
            {"XPrice", TextOf(texts, WarrantStrike)}};
}

// A holding names no kind: the screens read whether it is a call or a put from its quote.
ReplyFields WarrantHoldingRow(const ServiceCall& call, const CString& accountId, const Holding& holding)
{
    const SymbolInfo& info = holding.symbol;
    const SampleWarrant* sample = FindSampleWarrant(info.id);
    const std::map<QuoteField, CString> texts = sample ? FigureTexts(call, *sample) : std::map<QuoteField, CString>{};
    ReplyFields row = {{"STOCK", info.id}, {"BaseID", info.spotId}};
    std::ranges::move(FigureFields(call, info, texts), std::back_inserter(row));
    row.insert(row.end(), {{"AORDQTY0", holding.available / info.lotSize},
                           {"ORI_PRICE0", Decimals(holding.AveragePrice())},
                           {"NETPL", FormatDecimals(holding.profit, 0)},
                           {"Account", accountId},
                           {"QUNIT", info.lotSize},
                           {"PRICE_RATE", TextOf(texts, QuoteField::WarrantExerciseRatio)}});
    return row;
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
        const double price = call.feed.GetPriceNow(info.id);
        const double bid = call.feed.GetNumber(info.id, QuoteField::BidPrice);
        const double ask = call.feed.GetNumber(info.id, QuoteField::AskPrice);
        const WarrantFigures figures = WarrantFiguresAt(warrant, call.feed.GetPriceNow(info.spotId), price, bid, ask);
        if (!InRange(call, RemainDayFrom, RemainDayTo, figures.remainingDays) ||
            !InRange(call, MoneynessFrom, MoneynessTo, figures.moneynessPercent) ||
            !InRange(call, OutstandingFrom, OutstandingTo, warrant.outstandingPercent) ||
            !InRange(call, ImpliedVolFrom, ImpliedVolTo, figures.impliedVolatility) ||
            !InRange(call, PriceFrom, PriceTo, price))
            continue;
        const bool leverageIn = !bothKinds     ? InRange(call, LeverageFrom, LeverageTo, figures.leverage)
                                : warrant.call ? InRange(call, CallLeverageFrom, CallLeverageTo, figures.leverage)
                                               : InRange(call, PutLeverageFrom, PutLeverageTo, figures.leverage);
        if (!leverageIn)
            continue;
        using enum QuoteField;
        const std::map<QuoteField, CString> texts = WarrantQuoteTexts(warrant, figures);
        ReplyFields row = {{"ID", SymbolCode(info.id)}, {"BaseID", info.spotId}};
        std::ranges::move(FigureFields(call, info, texts), std::back_inserter(row));
        row.insert(row.end(), {{"BrokerID", warrant.issuer},
                               {"Ratio", TextOf(texts, WarrantExerciseRatio)},
                               {"BidImpVolalitity", TextOf(texts, WarrantBidImpliedVolatility)},
                               {"OutstandingRate", Decimals(warrant.outstandingPercent)}});
        rows.push_back(std::move(row));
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
    // The five texts without stocks list calls and puts alike: the screens that ask so tell them apart by each
    // warrant's quote, whatever the third text says.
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
                    warrants.push_back(WarrantHoldingRow(call, account.accountId, holding));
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
