/*
 * Turns the server's answer on open positions into Position records, then groups and sums them.
 * ParsePositions reads the rows through one field table and holds each lot once;
 * PositionsOfAccount picks pointers into that vector, and the grouping and the currency totals
 * work on those pointers. The vector must therefore stay alive and unchanged for as long as a
 * pointer list or a group is in use. Amounts stay optional from the reply to the last rate, so a
 * figure that the server left out is skipped by the sums, not counted as 0.
 */
#include "views/tw_holdings/Positions.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/Percent.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeUtility.h"
#include "platform/trade/TradeViewParser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// These index a ReplyRow, and kFields below ties each to its name in the reply, in the same order.
// A new field needs an entry in both, and a line in ReadPosition to reach a Position.
enum Field
{
    TradeDate,
    AccountId,
    Kind,
    KindName,
    Symbol,
    SymbolName,
    Volume,
    Price,
    OrderNo,
    LastPrice,
    Ratio,
    Payment,
    OriginalVolume,
    Profit,
    ReturnPercent,
    NetValue,
    Interest,
    OwnFunds,
    LoanOrCollateral,
    MaintenancePercent,
    Cover,
    Debt,
    CurrencyName,
    Currency,
    OriginalTradeDate,
};

// "Paymeny" is the server's spelling.
constexpr ViewFieldDef kFields[] = {
    {TradeDate, "TDate", ReplyFieldKind::Date},
    {AccountId, "AID"},
    {Kind, "Type"},
    {KindName, "TypeName"},
    {Symbol, "StockID"},
    {SymbolName, "StockName"},
    {Volume, "MatchQty", ReplyFieldKind::Quantity},
    {Price, "Price", ReplyFieldKind::Figure},
    {OrderNo, "SeqNo"},
    {LastPrice, "CurPrice", ReplyFieldKind::Figure},
    {Ratio, "Ratio"},
    {Payment, "Paymeny"},
    {OriginalVolume, "OrgMatchQty", ReplyFieldKind::Quantity},
    {Profit, "NETPL", ReplyFieldKind::Figure},
    {ReturnPercent, "PNL_RATE", ReplyFieldKind::Figure},
    {NetValue, "ASSET_REAL", ReplyFieldKind::Figure},
    {Interest, "CRDBINT", ReplyFieldKind::Figure},
    {OwnFunds, "CRSFAMT", ReplyFieldKind::Figure},
    {LoanOrCollateral, "CRDBAMT", ReplyFieldKind::Figure},
    {MaintenancePercent, "SUTRATE", ReplyFieldKind::Figure},
    {Cover, "SUTRATE_A", ReplyFieldKind::Figure},
    {Debt, "SUTRATE_B", ReplyFieldKind::Figure},
    {CurrencyName, "CURR_NAME"},
    {Currency, "CURRENCY"},
    {OriginalTradeDate, "OTDATE", ReplyFieldKind::Date},
};

// The initializers must stand in the order in which Position declares its members, so a member
// that moves there has to move here. The trade date stays text, to be read as a number when a sort
// needs it; the original trade date becomes a number at once.
Position ReadPosition(const ReplyRow& row)
{
    return {.accountId = row[AccountId],
            .tradeDate = row[TradeDate],
            .originalTradeDate = ReadReplyDate(row[OriginalTradeDate]),
            .orderNo = row[OrderNo],
            .kind = CTradeViewParser::ParseOT(row[Kind]),
            .kindName = row[KindName],
            .symbol = row[Symbol],
            .symbolName = row[SymbolName],
            .originalVolume = ToWholeFigure(row[OriginalVolume]),
            .volume = ToWholeFigure(row[Volume]),
            .price = ToFigure(row[Price]),
            .lastPrice = ToFigure(row[LastPrice]),
            .returnPercent = ToFigure(row[ReturnPercent]),
            .maintenancePercent = ToFigure(row[MaintenancePercent]),
            .amounts = {.profit = ToFigure(row[Profit]),
                        .netValue = ToFigure(row[NetValue]),
                        .ownFunds = ToFigure(row[OwnFunds]),
                        .interest = ToFigure(row[Interest]),
                        .loanOrCollateral = ToFigure(row[LoanOrCollateral]),
                        .cover = ToFigure(row[Cover]),
                        .debt = ToFigure(row[Debt])},
            .currency = row[Currency],
            .currencyName = row[CurrencyName],
            .ratio = row[Ratio],
            .payment = row[Payment]};
}

// Nothing for a kind whose positions each stand alone.
std::optional<OrderType> GroupingKind(OrderType kind)
{
    // Every margin kind answers with the one value Margin, and every short kind with Short, so
    // lots from different lenders meet in one group.
    if (IsMarginOrder(kind))
        return OrderType::Margin;
    if (IsShortOrder(kind))
        return OrderType::Short;
    // These two kinds group under their own value. For any other kind the answer is empty, and
    // GroupByKind then gives each such position a group to itself.
    return kind == OrderType::Cash || kind == OrderType::DayTradeShort ? std::optional(kind) : std::nullopt;
}

// Oldest first, by trade date and then order number. Each date is read once, not in every comparison; a lone
// position's is not read at all, as no sort would compare it.
void SortOldestFirst(std::vector<const Position*>& positions)
{
    if (positions.size() < 2)
        return;
    std::vector<std::pair<int, const Position*>> dated;
    dated.reserve(positions.size());
    for (const Position* position : positions)
        dated.emplace_back(ReadReplyDate(position->tradeDate), position);
    // The order number breaks ties within a day. The sort is stable, so positions equal in both
    // keep the order of the reply.
    std::ranges::stable_sort(dated, [](const auto& left, const auto& right) {
        return std::tie(left.first, left.second->orderNo) < std::tie(right.first, right.second->orderNo);
    });
    std::ranges::transform(dated, positions.begin(), &std::pair<int, const Position*>::second);
}

// Takes the positions of one symbol. The map holds indexes into the groups in the order they were
// made, so sorting the groups has to wait until every position has its place.
SymbolPositions GroupByKind(const std::vector<const Position*>& positions)
{
    SymbolPositions groups;
    std::map<OrderType, size_t> groupOfKind;
    for (const Position* position : positions) {
        const std::optional<OrderType> kind = GroupingKind(position->kind);
        // Either the index of the kind's group or, for a new or ungrouped kind, the index one past
        // the last, which makes the next line add a group. Cash, margin, cash gives 0, 1, 0. An
        // ungrouped kind is not entered in the map, so the next position of that kind starts a
        // group again.
        const size_t index = kind ? groupOfKind.try_emplace(*kind, groups.size()).first->second : groups.size();
        if (index == groups.size())
            groups.push_back({.kind = position->kind});
        groups[index].positions.push_back(position);
    }
    // By the value of the enum. A group bears the kind of its first position in the reply, not the
    // joint kind it was found by, so that position settles where a margin or short group stands.
    // Groups of equal kind keep the order of the reply.
    std::ranges::stable_sort(groups, {}, &PositionGroup::kind);
    for (PositionGroup& group : groups)
        SortOldestFirst(group.positions);
    return groups;
}

} // namespace

namespace {

// A sum takes the figures that have a value, and has one once it has taken one.
void AddTo(std::optional<double>& sum, std::optional<double> figure)
{
    // Figures of 5, nothing and 3 take the sum to 5, 5 and 8; nothing alone leaves it without a
    // value.
    if (figure)
        sum = sum.value_or(0) + *figure;
}

} // namespace

// An amount added to PositionAmounts needs its own line here, or its sums stay without a value.
PositionAmounts& PositionAmounts::operator+=(const PositionAmounts& other)
{
    // Each by its name: every position of a long answer is added to the sums of its symbol and of its currency.
    AddTo(profit, other.profit);
    AddTo(netValue, other.netValue);
    AddTo(ownFunds, other.ownFunds);
    AddTo(interest, other.interest);
    AddTo(loanOrCollateral, other.loanOrCollateral);
    AddTo(cover, other.cover);
    AddTo(debt, other.debt);
    return *this;
}

// An unreadable reply and one without rows both give an empty vector, so a caller cannot tell them
// apart by the result.
std::vector<Position> ParsePositions(const CString& reply)
{
    std::vector<Position> positions;
    if (std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields)) {
        // A lot is known by its account, its day, its kind and the number of the order that bought it: one that the
        // reply brings twice is held once.
        KeepOncePerField(*rows, OrderNo, AccountId, TradeDate, Kind);
        positions.reserve(rows->size());
        std::ranges::transform(*rows, std::back_inserter(positions), ReadPosition);
    }
    return positions;
}

std::vector<const Position*> PositionsOfAccount(const std::vector<Position>& positions, const CString& accountId)
{
    std::vector<const Position*> chosen;
    // By reference, as the addresses taken below must be those of the caller's elements and not of
    // a copy that ends with the loop.
    for (const Position& position : positions) {
        if (accountId.empty() || EqualsNoCase(accountId, position.accountId))
            chosen.push_back(&position);
    }
    return chosen;
}

std::vector<SymbolPositions> GroupReplyRows(const std::vector<const Position*>& positions)
{
    // The map puts the symbols in the order of their codes, which is the order of the result.
    // Within a symbol the positions keep the order they came in until GroupByKind sorts them.
    std::map<CString, std::vector<const Position*>> bySymbol;
    for (const Position* position : positions) {
        if (!position->symbol.empty())
            bySymbol[position->symbol].push_back(position);
    }
    std::vector<SymbolPositions> symbols;
    for (const auto& [symbol, ofSymbol] : bySymbol)
        symbols.push_back(GroupByKind(ofSymbol));
    return symbols;
}

void PositionSums::Add(const Position& position)
{
    *this += position.amounts;
    if (position.volume)
        AddTo(volume, static_cast<double>(*position.volume));
    // The average needs its own count of shares. With 1000 shares at 50 and 1000 without a price,
    // volume is 2000 but pricedVolume 1000, so the average is 50 and not 25.
    if (position.price && position.volume) {
        pricedVolume += static_cast<double>(*position.volume);
        heldCost += *position.price * static_cast<double>(*position.volume);
    }
}

// What the shares still held cost on average: a lot sold in part counts for what is left of it.
std::optional<double> PositionSums::AveragePrice() const
{
    // 1000 shares at 50 and 2000 at 53 give 156000 / 3000 = 52.
    return pricedVolume == 0 ? std::nullopt : std::optional(heldCost / pricedVolume);
}

std::optional<double> PositionSums::MaintenancePercent() const
{
    // Only a debt of exactly 0 counts as none here, unlike in AccountMaintenancePercent, which
    // also leaves out one below a dollar.
    if (!cover || !debt || *debt == 0)
        return std::nullopt;
    return *cover / *debt * kPercentPerWhole;
}

std::optional<double> PositionSums::ReturnPercent() const
{
    // To the hundredth of a per cent that is printed, as each position's own rate is.
    constexpr int kPrintedDecimals = 2;
    if (!netValue || !profit)
        return std::nullopt;
    // What the positions cost, worked back from what closing brings in. A net value of 110 with a
    // profit of 10 means an outlay of 100 and a return of 10 per cent.
    const double outlay = *netValue - *profit;
    if (outlay == 0)
        return std::nullopt;
    return CTradeUtility::Rounding(*profit / outlay * kPercentPerWhole, kPrintedDecimals);
}

CurrencyTotals<PositionAmounts> AccumulateCurrencyTotals(const std::vector<const Position*>& positions)
{
    CurrencyTotals<PositionAmounts> totals;
    for (const Position* position : positions) {
        // A position for whose currency Hold gives no total is left out of the totals.
        if (PositionAmounts* total = totals.Hold(position->currency))
            *total += position->amounts;
    }
    return totals;
}

std::optional<double> AccountMaintenancePercent(const PositionAmounts& total)
{
    // The debt is cut to whole dollars for the test alone; the division takes it uncut. A debt of
    // 0.4 against a cover of 100 thus gives no rate, where dividing would give 25000 per cent. A
    // caller can tell an account without margin from missing figures by whether both amounts have
    // a value, as CPositionSummary::Show does.
    if (!total.cover || !total.debt || CutToDollar(*total.debt) == 0)
        return std::nullopt;
    return *total.cover / *total.debt * kPercentPerWhole;
}
