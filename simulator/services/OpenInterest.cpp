// A futures account's open positions: those that the day began with, moved by the day's fills, and the net-offs that
// the customer has asked for since.
#include "platform/base/Big5.h"
#include "platform/base/Numbers.h"
#include "platform/proxy/OpenInterestQuery.h"
#include "platform/proxy/PositionSumQuery.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/Fees.h"
#include "platform/trade/TaifexProducts.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/FuturesPast.h"
#include "simulator/MarketCalendar.h"
#include "simulator/OpenPositions.h"
#include "simulator/OptionFigures.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

namespace {

// What was open at the start of the day, in the futures account.
struct OpeningPosition
{
    CString symbol;
    KXP_TTType kind;
    KXP_BSType side;
    int quantity;
    double price;
    int openDate;
    double reference; // of the contract on the opening's trade day, when that was before today
    CString symbol2 = {};
    KXP_BSType side2 = KXP_BSType::None;
    double price2 = 0;
    double reference2 = 0;
};

// Oldest first.
std::vector<OpeningPosition> OpeningPositions()
{
    std::vector<OpeningPosition> positions;
    for (const auto& [fill, lots] : WorkOutFuturesPast().open)
        positions.push_back({fill->symbol, fill->kind, fill->side, lots, fill->price,
                             SampleTradeDay(TradeDaysBackOf(*fill)).GetDateNumber(), fill->reference, fill->symbol2,
                             fill->side2, fill->price2, fill->reference2});
    return positions;
}

CString ProductOf(const CString& symbol)
{
    return ContractProductOf(SymbolCode(symbol));
}

// An option's name has its right as the second word, as the exchange writes it: "台指選 C 23000".
CString ContractName(const ServiceCall& call, const CString& symbol)
{
    const std::optional<SymbolInfo> info = call.feed.FindSymbol(symbol);
    if (!info)
        return symbol;
    if (info->kind != SymbolKind::Option)
        return info->name;
    const CString code = SymbolCode(symbol);
    const CString product = ProductOf(symbol);
    const CString strike(code.begin() + static_cast<std::ptrdiff_t>(product.size()), code.end() - 1);
    return Format("%s %c %s", product, code.back(), strike);
}

CString CurrencyName(const CString& code)
{
    for (const CCurrencyInfo& currency : Customer::DescribeService().currencies) {
        if (currency.id == code)
            return currency.name;
    }
    return {};
}

KXP_TFX_QUERYOI_REC MakeRecord(const ServiceCall& call, KXP_TTType kind, const CString& symbol, KXP_BSType side,
                               int quantity, double price, int openDate)
{
    KXP_TFX_QUERYOI_REC record;
    record.kind = kind;
    record.symbol = symbol;
    record.contractName = ContractName(call, symbol);
    record.side = side;
    record.quantity = quantity;
    record.priceAmount = price;
    record.optionsPrice = price;
    record.count = quantity;
    record.productCode = ProductOf(symbol);
    record.currency = CurrencyOf(call, symbol);
    record.currencyName = CurrencyName(record.currency);
    record.openDate = openDate;
    record.groupText = LeftBig5(ContractName(call, symbol), kGroupTextBytes);
    return record;
}

void AddSecondLeg(const ServiceCall& call, KXP_TFX_QUERYOI_REC& record, const CString& symbol, KXP_BSType side,
                  double price)
{
    record.symbol2 = symbol;
    record.contractName2 = ContractName(call, symbol);
    record.side2 = side;
    record.quantity2 = record.quantity;
    record.priceAmount2 = price;
    record.referencePrice2 = price;
    record.productCode2 = ProductOf(symbol);
}

// What the customer has netted off today, by position.
struct NetOffs
{
    std::map<CString, int> byKey;
};

CString PositionKey(const KXP_TFX_QUERYOI_REC& record)
{
    return Format("%s_%d_%s_%d_%d", record.symbol, static_cast<int>(record.side), record.symbol2,
                  static_cast<int>(record.side2), record.openDate);
}

KXP_BSType Opposite(KXP_BSType side)
{
    return side == KXP_BSType::Buy ? KXP_BSType::Sell : KXP_BSType::Buy;
}

// Besides a closing order, one that leaves the choice to the server, and a day trade, close what is held on the other
// side of the same contract before they open anything.
bool ClosesFirst(const BookOrder& order)
{
    return order.symbol2.empty() && (order.offset == OrderOffset::Close || order.offset == OrderOffset::Auto ||
                                     order.offset == OrderOffset::DayTrade);
}

// What a closing order closes: a one-leg order the one-leg positions of its contract on the other side, and a two-leg
// order those of the same two contracts, each on the other side, in whichever order the order lists them.
template <class Held>
bool IsClosedBy(const Held& position, const BookOrder& order)
{
    const auto legIs = [&](const CString& symbol, KXP_BSType side, const CString& orderSymbol, KXP_BSType orderSide) {
        return symbol == orderSymbol && side == Opposite(orderSide);
    };
    if (order.symbol2.empty())
        return position.symbol2.empty() && legIs(position.symbol, position.side, order.symbol, order.side);
    return (legIs(position.symbol, position.side, order.symbol, order.side) &&
            legIs(position.symbol2, position.side2, order.symbol2, order.side2)) ||
           (legIs(position.symbol, position.side, order.symbol2, order.side2) &&
            legIs(position.symbol2, position.side2, order.symbol, order.side));
}

// A closing fill takes from the oldest position on the other side. Returns the lots that found none.
std::int64_t Close(std::vector<KXP_TFX_QUERYOI_REC>& positions, const BookOrder& order)
{
    std::int64_t left = order.matchedVolume;
    for (KXP_TFX_QUERYOI_REC& position : positions) {
        if (left == 0)
            break;
        if (IsClosedBy(position, order)) {
            const int taken = static_cast<int>(std::min<std::int64_t>(left, position.quantity));
            position.quantity -= taken;
            left -= taken;
        }
    }
    return left;
}

// An open closing order holds back what it would close, on the oldest positions that are still open once the day's
// fills are counted: a sale of a bought position counts as its second quantity, a purchase of a sold one as its first.
void HoldBack(std::vector<KXP_TFX_QUERYOI_REC>& positions, const BookOrder& order)
{
    auto open = static_cast<int>(order.OpenVolume());
    for (KXP_TFX_QUERYOI_REC& position : positions) {
        if (open == 0)
            return;
        if (!IsClosedBy(position, order))
            continue;
        int& held = order.side == KXP_BSType::Sell ? position.day.second : position.day.first;
        const int taken = std::min(open, std::max(position.quantity - held, 0));
        held += taken;
        open -= taken;
    }
}

std::vector<KXP_TFX_QUERYOI_REC> PositionsOf(const ServiceCall& call)
{
    if (call.AccountId() != Customer::kFuturesAccount)
        return {};
    std::vector<KXP_TFX_QUERYOI_REC> positions;
    for (const OpeningPosition& opening : OpeningPositions()) {
        KXP_TFX_QUERYOI_REC& record = positions.emplace_back(MakeRecord(
            call, opening.kind, opening.symbol, opening.side, opening.quantity, opening.price, opening.openDate));
        if (!opening.symbol2.empty())
            AddSecondLeg(call, record, opening.symbol2, opening.side2, opening.price2);
    }
    const int today = SampleTradeDay(0).GetDateNumber();
    std::vector<const BookOrder*> closing;
    for (const BookOrder* order : call.Orders()) {
        if (order->marketKind != MarketKind::FutOpt || order->accountId != Customer::kFuturesAccount)
            continue;
        if (order->offset == OrderOffset::Close) {
            Close(positions, *order);
            closing.push_back(order);
        } else if (order->matchedVolume > 0) {
            const std::int64_t opened = ClosesFirst(*order) ? Close(positions, *order) : order->matchedVolume;
            if (opened == 0)
                continue;
            // Each leg of a combination is held at its own price, not at the combination's.
            const bool twoLeg = !order->symbol2.empty();
            const auto [legPrice, legPrice2] = order->LegMatchPrices();
            KXP_TFX_QUERYOI_REC& record = positions.emplace_back(
                MakeRecord(call, order->tradeType, order->symbol, order->side, static_cast<int>(opened),
                           twoLeg ? legPrice : order->matchPrice, today));
            if (twoLeg)
                AddSecondLeg(call, record, order->symbol2, order->side2, legPrice2);
        }
    }
    const NetOffs& netOffs = call.State<NetOffs>();
    for (KXP_TFX_QUERYOI_REC& position : positions) {
        const auto found = netOffs.byKey.find(PositionKey(position));
        if (found != netOffs.byKey.end())
            position.quantity -= std::min(found->second, position.quantity);
    }
    for (const BookOrder* order : closing)
        HoldBack(positions, *order);
    for (KXP_TFX_QUERYOI_REC& position : positions) {
        position.quantity2 = position.symbol2.empty() ? 0 : position.quantity;
        position.futuresValue = position.priceAmount * position.quantity * ContractMultiplierOf(position.symbol);
        position.optionsCount = position.quantity;
        position.reference = {static_cast<int>(&position - positions.data()) + 1,
                              PositionKey(position),
                              CString(std::to_string(position.openDate)),
                              {}};
        position.reference2 = position.symbol2.empty() ? PositionReference{} : position.reference;
    }
    std::erase_if(positions, [](const KXP_TFX_QUERYOI_REC& position) { return position.quantity <= 0; });
    return positions;
}

// The kind is not read: the screen asks for all positions and picks the ones of its kind itself.
TSReply AnswerPositions(const ServiceCall& call, bool twoLegsOnly)
{
    if (!call.request.GetInfo<KXP_TFX_QUERYOI_INFO>())
        return ErrorReply(ResultCode::BadRequest);
    std::vector<KXP_TFX_QUERYOI_REC> positions = PositionsOf(call);
    if (twoLegsOnly)
        std::erase_if(positions, [](const KXP_TFX_QUERYOI_REC& position) { return !IsTwoLeg(position.kind); });
    return {WriteRecords(std::move(positions))};
}

// The server's own refusal of a pair that it cannot net off.
constexpr int kNotNettable = 9101;

const KXP_TFX_QUERYOI_REC* FindByReference(const std::vector<KXP_TFX_QUERYOI_REC>& positions,
                                           const PositionReference& reference)
{
    const auto found = std::ranges::find(positions, reference.positionKey, [](const KXP_TFX_QUERYOI_REC& position) {
        return position.reference.positionKey;
    });
    return found == positions.end() ? nullptr : &*found;
}

TSReply AnswerNetOff(const ServiceCall& call)
{
    const auto* info = call.request.GetInfo<KXP_TFX_NETOPTAS_INFO>();
    if (!info || !call.request.IsSigned() || info->flag != 'Y')
        return ErrorReply(ResultCode::BadRequest);
    if (info->function != NetOffFunction::Pair && info->function != NetOffFunction::TwoLeg) {
        // The account-wide net-offs are done by the exchange after the close.
        return {WriteRecords(std::vector{KXP_TFX_NETOPTAS_REPLY{1, "已受理", "收盤後由期交所執行沖銷"}})};
    }
    const std::vector<KXP_TFX_QUERYOI_REC> positions = PositionsOf(call);
    const KXP_TFX_QUERYOI_REC* first = FindByReference(positions, info->leg1.reference);
    const KXP_TFX_QUERYOI_REC* second = FindByReference(positions, info->leg2.reference);
    const bool pairs = info->function == NetOffFunction::Pair
                           ? first && second && first != second && first->side != second->side
                           : first && first == second && IsTwoLeg(first->kind);
    if (!pairs || info->quantity <= 0 || info->quantity > first->quantity || info->quantity > second->quantity)
        return ErrorReply(kNotNettable, "部位不符，無法沖銷");
    NetOffs& netOffs = call.State<NetOffs>();
    netOffs.byKey[first->reference.positionKey] += info->quantity;
    if (second != first)
        netOffs.byKey[second->reference.positionKey] += info->quantity;
    return {WriteRecords(std::vector{KXP_TFX_NETOPTAS_REPLY{}})};
}

// The contracts that one summed row stands for: a single contract, or the two of a combination.
CString SumKey(const CString& symbol, const CString& symbol2)
{
    return symbol + "|" + symbol2;
}

int& SideOf(BuySellQuantities& quantities, KXP_BSType side)
{
    return side == KXP_BSType::Sell ? quantities.sell : quantities.buy;
}

// The summed rows, in the order in which their contracts first appear.
class PositionSums
{
public:
    KXP_TFX_POSITIONSUM_REC& Of(const ServiceCall& call, KXP_TTType kind, const CString& symbol, const CString& symbol2)
    {
        const auto [found, added] = m_index.try_emplace(SumKey(symbol, symbol2), m_rows.size());
        if (!added)
            return m_rows[found->second].record;
        Row& row = m_rows.emplace_back();
        row.record.kind = kind;
        row.record.symbol = symbol;
        row.record.name = ContractName(call, symbol);
        row.record.currency = CurrencyOf(call, symbol);
        row.record.referencePrice = call.feed.GetNumber(symbol, QuoteField::ReferencePrice);
        if (!symbol2.empty()) {
            row.record.symbol2 = symbol2;
            row.record.name2 = ContractName(call, symbol2);
            row.record.referencePrice2 = call.feed.GetNumber(symbol2, QuoteField::ReferencePrice);
        }
        return row.record;
    }

    // An open position of the account now.
    void Hold(const ServiceCall& call, const KXP_TFX_QUERYOI_REC& position)
    {
        KXP_TFX_POSITIONSUM_REC& record = Of(call, position.kind, position.symbol, position.symbol2);
        Row& row = m_rows[m_index.at(SumKey(position.symbol, position.symbol2))];
        SideOf(record.position, position.side) += position.quantity;
        (position.side == KXP_BSType::Sell ? row.shortCost : row.longCost) += position.priceAmount * position.quantity;
        if (!position.symbol2.empty()) {
            record.side2 = position.side2;
            record.quantity2 += position.quantity2;
            row.secondCost += position.priceAmount2 * position.quantity2;
        }
    }

    // The averages, and the profit at the reference prices that the row shows beside them; both legs are worth the
    // first leg's multiplier.
    std::vector<KXP_TFX_POSITIONSUM_REC> Finish() const
    {
        std::vector<KXP_TFX_POSITIONSUM_REC> records;
        for (const Row& row : m_rows) {
            KXP_TFX_POSITIONSUM_REC record = row.record;
            const auto average = [](double cost, int quantity) { return quantity > 0 ? cost / quantity : 0.0; };
            record.averageLong = average(row.longCost, record.position.buy);
            record.averageShort = average(row.shortCost, record.position.sell);
            record.average2 = average(row.secondCost, record.quantity2);
            double points = (record.referencePrice - record.averageLong) * record.position.buy +
                            (record.averageShort - record.referencePrice) * record.position.sell;
            if (record.quantity2 > 0) {
                const double leg = (record.referencePrice2 - record.average2) * record.quantity2;
                points += record.side2 == KXP_BSType::Sell ? -leg : leg;
            }
            record.amount = HalfUpToDollar(points * ContractMultiplierOf(record.symbol));
            records.push_back(record);
        }
        return records;
    }

private:
    struct Row
    {
        KXP_TFX_POSITIONSUM_REC record;
        double longCost = 0;
        double shortCost = 0;
        double secondCost = 0;
    };
    std::map<CString, size_t> m_index;
    std::vector<Row> m_rows;
};

// What the account held at the start of the day, what today's orders and fills did to it, and what it holds now.
TSReply AnswerPositionSum(const ServiceCall& call)
{
    if (!call.request.GetInfo<KXP_TFX_POSITIONSUM_INFO>())
        return ErrorReply(ResultCode::BadRequest);
    if (call.AccountId() != Customer::kFuturesAccount)
        return {WriteRecords(std::vector<KXP_TFX_POSITIONSUM_REC>{})};
    PositionSums sums;
    // Last night's fills are of today's trade day: filled today, not carried from the day before.
    const int today = SampleTradeDay(0).GetDateNumber();
    for (const OpeningPosition& opening : OpeningPositions()) {
        KXP_TFX_POSITIONSUM_REC& record = sums.Of(call, opening.kind, opening.symbol, opening.symbol2);
        SideOf(opening.openDate == today ? record.filled : record.carried, opening.side) += opening.quantity;
    }
    for (const BookOrder* order : call.Orders()) {
        if (order->marketKind != MarketKind::FutOpt || order->accountId != Customer::kFuturesAccount)
            continue;
        KXP_TFX_POSITIONSUM_REC& record = sums.Of(call, order->tradeType, order->symbol, order->symbol2);
        SideOf(record.ordered, order->side) += static_cast<int>(order->OpenVolume());
        SideOf(record.filled, order->side) += static_cast<int>(order->matchedVolume);
    }
    for (const KXP_TFX_QUERYOI_REC& position : PositionsOf(call))
        sums.Hold(call, position);
    return {WriteRecords(sums.Finish())};
}

// A closing trade and the opening trade that it closed, or the part of it.
struct ClosedLot
{
    CString symbol;
    KXP_BSType openingSide;
    int quantity;
    double openingPrice;
    int openingDate;
    double openingReference; // of days before today; the feed gives today's
    double closingPrice;
    int closingDate;
    double closingReference;
};

// What closed before today, as the fill history shows it.
std::vector<ClosedLot> PastCloses()
{
    std::vector<ClosedLot> lots;
    for (const PastFuturesClose& close : WorkOutFuturesPast().closes)
        lots.push_back({close.opening->symbol, close.opening->side, close.quantity, close.opening->price,
                        SampleTradeDay(TradeDaysBackOf(*close.opening)).GetDateNumber(), close.opening->reference,
                        close.closing->price, SampleTradeDay(TradeDaysBackOf(*close.closing)).GetDateNumber(),
                        close.closing->reference});
    return lots;
}

// Today's closing fills take from the oldest open position on the other side, as the open interest has them do; a fill
// of a day trade against what was held is such a close. A closed combination is a closed lot of each leg, at the
// leg's own prices.
std::vector<ClosedLot> TodaysCloses(const ServiceCall& call)
{
    const std::vector<OpeningPosition> openings = OpeningPositions();
    std::vector<int> left;
    for (const OpeningPosition& opening : openings)
        left.push_back(opening.quantity);
    std::vector<ClosedLot> lots;
    const int today = SampleTradeDay(0).GetDateNumber();
    for (const BookOrder* order : call.Orders()) {
        if (order->marketKind != MarketKind::FutOpt || order->accountId != Customer::kFuturesAccount ||
            !(ClosesFirst(*order) || order->offset == OrderOffset::Close) || order->matchedVolume <= 0)
            continue;
        const auto [legPrice, legPrice2] = order->LegMatchPrices();
        const auto closingPriceOf = [&](const CString& symbol) {
            if (order->symbol2.empty())
                return order->MatchedAmount() / static_cast<double>(order->matchedVolume);
            return symbol == order->symbol ? legPrice : legPrice2;
        };
        auto unmatched = static_cast<int>(order->matchedVolume);
        for (size_t index = 0; index < openings.size() && unmatched > 0; ++index) {
            const OpeningPosition& opening = openings[index];
            if (!IsClosedBy(opening, *order) || left[index] == 0)
                continue;
            const int taken = std::min(unmatched, left[index]);
            left[index] -= taken;
            unmatched -= taken;
            lots.push_back({opening.symbol, opening.side, taken, opening.price, opening.openDate, opening.reference,
                            closingPriceOf(opening.symbol), today, 0});
            if (!opening.symbol2.empty())
                lots.push_back({opening.symbol2, opening.side2, taken, opening.price2, opening.openDate,
                                opening.reference2, closingPriceOf(opening.symbol2), today, 0});
        }
    }
    return lots;
}

// The product types of the closed-position service.
constexpr const char* kClosedFuture = "0";
constexpr const char* kClosedOption = "1";

double OffsetGainOf(const ClosedLot& lot)
{
    const double points =
        lot.openingSide == KXP_BSType::Buy ? lot.closingPrice - lot.openingPrice : lot.openingPrice - lot.closingPrice;
    return HalfUpToDollar(points * ContractMultiplierOf(lot.symbol) * lot.quantity);
}

ReplyFields ClosedLotFields(const ServiceCall& call, const ClosedLot& lot)
{
    const std::optional<SymbolInfo> contract = call.feed.FindSymbol(lot.symbol);
    const bool option = contract && contract->kind == SymbolKind::Option;
    const double multiplier = ContractMultiplierOf(lot.symbol);
    const double openingFee = FuturesFeeOn(lot.symbol, lot.quantity);
    const double closingFee = FuturesFeeOn(lot.symbol, lot.quantity);
    const double openingTax = FuturesTaxOn(lot.symbol, lot.openingPrice * multiplier * lot.quantity);
    const double closingTax = FuturesTaxOn(lot.symbol, lot.closingPrice * multiplier * lot.quantity);
    const double offsetGain = OffsetGainOf(lot);
    const CString code = SymbolCode(lot.symbol);
    const CString product = ProductOf(lot.symbol);
    // Contracts numbered 2 are of the month after the near one; the rest, options among them, of the near month.
    const bool nextMonth = !option && code.back() == '2';
    const int month = ContractMonthOn(SampleTradeDay(0), nextMonth ? 1 : 0);
    const CString strike =
        option ? CString(code.begin() + static_cast<std::ptrdiff_t>(product.size()), code.end() - 1) : CString();
    const CString callPut = option ? CString(1, code.back()) : CString();
    const CString name = contract ? contract->name : code;
    const char* openingSide = lot.openingSide == KXP_BSType::Buy ? "B" : "S";
    const char* closingSide = lot.openingSide == KXP_BSType::Buy ? "S" : "B";
    const CString currency = CurrencyOf(call, lot.symbol);
    // The feed quotes only today's reference price; the sample keeps those of earlier days.
    const auto referenceOn = [&](int date, double kept) {
        return date == SampleTradeDay(0).GetDateNumber() ? call.feed.GetNumber(lot.symbol, QuoteField::ReferencePrice)
                                                         : kept;
    };
    return {{"ProductType", option ? kClosedOption : kClosedFuture},
            {"TDate", lot.closingDate},
            {"CommID", code},
            {"CommName", name},
            {"SettleYearMonth", month},
            {"StrikePrice", strike},
            {"CPFlag", callPut},
            {"COMMTYPE", "1"},
            {"BS", closingSide},
            {"Qty", lot.quantity},
            {"AvgPrice", lot.closingPrice},
            {"Currency", currency},
            {"RefPrice", referenceOn(lot.closingDate, lot.closingReference)},
            {"Fee", closingFee},
            {"Tax", closingTax},
            {"Gain", offsetGain - openingFee - closingFee - openingTax - closingTax},
            {"BillPrice", option ? lot.closingPrice * multiplier * lot.quantity : 0.0},
            {"OffsetGain", offsetGain},
            {"OrgTDate", lot.openingDate},
            {"OrgQty", lot.quantity},
            {"OrgPrice", lot.openingPrice},
            {"OrgBS", openingSide},
            {"OrgCurrency", currency},
            {"OrgRefPrice", referenceOn(lot.openingDate, lot.openingReference)},
            {"OrgFee", openingFee},
            {"OrgTax", openingTax},
            {"OrgBillPrice", option ? lot.openingPrice * multiplier * lot.quantity : 0.0}};
}

// The futures account's positions closed between the two dates, the oldest first.
TSReply AnswerClosedPositions(const ServiceCall& call)
{
    if (call.AccountId() != Customer::kFuturesAccount)
        return {WriteResult(WriteRows({}))};
    const int from = ToInt(call.Param(1));
    const int to = ToInt(call.Param(2));
    std::vector<ClosedLot> lots = PastCloses();
    std::ranges::move(TodaysCloses(call), std::back_inserter(lots));
    std::vector<ReplyFields> rows;
    for (const ClosedLot& lot : lots) {
        if (lot.closingDate >= from && lot.closingDate <= to)
            rows.push_back(ClosedLotFields(call, lot));
    }
    return {WriteResult(WriteRows(rows))};
}

// The open options of the account by contract, side and session, each leg of a combination on its own, as the exchange
// counts them for its margin: the lots, their average price, and how many of them are bought and sold.
TSReply AnswerOptionsPositions(const ServiceCall& call)
{
    struct Held
    {
        CString symbol;
        KXP_BSType side;
        bool afterHours;
        int quantity = 0;
        double cost = 0;
    };
    std::vector<Held> held;
    const auto hold = [&held](const CString& symbol, KXP_BSType side, bool afterHours, int quantity, double price) {
        if (!IsOptionContract(symbol) || quantity <= 0)
            return;
        auto found = std::ranges::find_if(held, [&](const Held& entry) {
            return entry.symbol == symbol && entry.side == side && entry.afterHours == afterHours;
        });
        if (found == held.end())
            found = held.insert(held.end(), {symbol, side, afterHours});
        found->quantity += quantity;
        found->cost += price * quantity;
    };
    for (const KXP_TFX_QUERYOI_REC& position : PositionsOf(call)) {
        const bool afterHours = position.kind == KXP_TTType::AfterHoursOption;
        hold(position.symbol, position.side, afterHours, position.quantity, position.priceAmount);
        if (!position.symbol2.empty())
            hold(position.symbol2, position.side2, afterHours, position.quantity2, position.priceAmount2);
    }
    constexpr const char* kAfterHoursMark = "F";
    std::vector<ReplyFields> rows;
    for (const Held& entry : held) {
        const bool bought = entry.side == KXP_BSType::Buy;
        rows.push_back({{"ITEM_V", static_cast<int>(rows.size()) + 1},
                        {"COMMNO1", SymbolCode(entry.symbol)},
                        {"CommName", ContractName(call, entry.symbol)},
                        {"TR003120", bought ? "B" : "S"},
                        {"TR003390", entry.quantity},
                        {"PRICE", entry.cost / entry.quantity},
                        {"B", entry.quantity},
                        {"C", bought ? entry.quantity : 0},
                        {"D", bought ? 0 : entry.quantity},
                        {"TR003480", ProductOf(entry.symbol)},
                        {"CM001290", entry.afterHours ? kAfterHoursMark : ""}});
    }
    return {WriteResult(WriteRows(rows))};
}

const CSimulatedService kServices[] = {
    {"efClosedPosition", AnswerClosedPositions},
    {"efOptionsPositionQuery", AnswerOptionsPositions},
    {kServiceTFXPositionSum, AnswerPositionSum},
    {kServiceTFXQueryOI, [](const ServiceCall& call) { return AnswerPositions(call, false); }},
    {kServiceTFXQueryOI2, [](const ServiceCall& call) { return AnswerPositions(call, true); }},
    {kServiceTFXNetOPtas, AnswerNetOff},
};

} // namespace

std::vector<KXP_TFX_QUERYOI_REC> FuturesPositionsOf(const ServiceCall& call)
{
    return PositionsOf(call);
}

double ContractMultiplierOf(const CString& symbol)
{
    const std::span<const ProductRow> products = TaifexProducts();
    const auto row = std::ranges::find(products, ProductOf(symbol), &ProductRow::code);
    return row == products.end() ? 1.0 : ToDouble(row->multiplier);
}

bool IsOptionContract(const CString& symbol)
{
    const std::optional<SymbolInfo> contract = LookUpSymbol(symbol);
    return contract && contract->kind == SymbolKind::Option;
}

// The broker's fee on each contract.
constexpr double kFuturesFee = 30;
constexpr double kOptionsFee = 15;

double FuturesFeeOn(const CString& symbol, int lots)
{
    return Fee({.rate = IsOptionContract(symbol) ? kOptionsFee : kFuturesFee, .minimum = 0}, lots);
}

double FuturesTaxOn(const CString& symbol, double value)
{
    return Tax(FuturesTax(ProductOf(symbol), IsOptionContract(symbol)), value);
}

double FuturesOffsetGainOn(const ServiceCall& call, int date, const CString& currency)
{
    if (call.AccountId() != Customer::kFuturesAccount)
        return 0;
    std::vector<ClosedLot> lots = PastCloses();
    std::ranges::move(TodaysCloses(call), std::back_inserter(lots));
    double gain = 0;
    for (const ClosedLot& lot : lots) {
        if (lot.closingDate == date && CurrencyOf(call, lot.symbol) == currency)
            gain += OffsetGainOf(lot);
    }
    return gain;
}
