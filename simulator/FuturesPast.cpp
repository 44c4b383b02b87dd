/*
 * Keeps one constant table of earlier fills and works out the rest from it on request. A caller
 * can read the table itself, have last night's fills turned into order records, or have the
 * closing fills set against the opening ones to learn which lots remain. Nothing is stored between
 * calls, and the matching's results point into the table instead of copying its rows. The matching
 * walks the table once from top to bottom, so the rows must stay oldest first.
 */
#include "simulator/FuturesPast.h"

#include "platform/base/Format.h"
#include "simulator/Customer.h"
#include "simulator/SamplePast.h"

#include <algorithm>
#include <cstring>

namespace {

// The table's rows use these short names; the kinds, such as Futures and Option, come in
// unqualified through the using declaration below.
constexpr KXP_BSType Buy = KXP_BSType::Buy;
constexpr KXP_BSType Sell = KXP_BSType::Sell;
constexpr OrderOffset Open = OrderOffset::Open;
constexpr OrderOffset Close = OrderOffset::Close;
using enum KXP_TTType;

// The order ids of the futures account are the order number's digits after this.
constexpr const char* kNightOrderIdPrefix = "880";

// clang-format off
const FuturesFill kFills[] = {
    {9, 85805, 85812, "F0288", Futures, Open, "CDF1.TF", Buy, 985, 2, 982},
    {9, 91140, 91203, "F0290", Futures, Open, "MXF1.TF", Buy, 23050, 2, 23012},
    {4, 85112, 85130, "F0318", Futures, Open, "GDF1.TF", Buy, 2318.5, 2, 2312.4},
    {4, 110230, 110231, "F0321", FuturesSpread, Open, "TXF1.TF", Sell, 22990, 1, 22968, "TXF2.TF", Buy, 23050, 23021},
    {.daysBack = 3, .orderTime = 101544, .matchTime = 101602, .orderNo = "F0355", .kind = Futures, .offset = Close,
     .symbol = "MXF1.TF", .side = Sell, .price = 23210, .quantity = 2, .reference = 23164, .source = "語音"},
    {3, 103320, 103321, "F0361", Option, Open, "TXO23000C.TF", Sell, 362, 2, 348},
    {2, 92210, 92211, "F0384", Futures, Open, "MXF1.TF", Sell, 23150, 3, 23188},
    {2, 93011, 93015, "F0390", Option, Open, "TXO22800P.TF", Buy, 212, 3, 224},
    {2, 101822, 101830, "F0396", Option, Open, "TXO23400C.TF", Buy, 118, 3, 109},
    {.daysBack = 1, .orderTime = 90512, .matchTime = 92003, .orderNo = "F0412", .kind = Futures, .offset = Open,
     .symbol = "TXF1.TF", .side = Buy, .price = 22980, .quantity = 2, .reference = 23006, .cancelled = 1,
     .cancelTime = 91140},
    {1, 104420, 104420, "F0437", OptionCombo, Open, "TXO23000C.TF", Buy, 312, 1, 305, "TXO23200C.TF", Sell, 216, 211},
    {1, 153508, 153510, "F0452", AfterHoursFutures, Open, "TXF2.TF", Buy, 23010, 1},
    {1, 161245, 161246, "F0458", AfterHoursOption, Open, "TXO22000P.TF", Buy, 52, 5},
};
// clang-format on

bool IsSingle(const FuturesFill& fill)
{
    // A row without a second leg leaves symbol2 at its default, so the first character decides.
    // The pointer itself must not be null.
    return *fill.symbol2 == '\0';
}

} // namespace

std::span<const FuturesFill> PastFuturesFills()
{
    // The table has static storage, so the span and pointers to its rows stay valid for the whole
    // run.
    return kFills;
}

int TradeDaysBackOf(const FuturesFill& fill)
{
    // F0452, filled after the close one business day back, gives 1 - 1 = 0, which is today; F0437,
    // of the same day's regular session, stays at 1.
    const bool afterHours = fill.kind == AfterHoursFutures || fill.kind == AfterHoursOption;
    return afterHours ? fill.daysBack - 1 : fill.daysBack;
}

std::vector<BookOrder> TodaysNightOrders(const CString& accountId)
{
    std::vector<BookOrder> orders;
    if (accountId != Customer::kFuturesAccount)
        return orders;
    for (const FuturesFill& fill : kFills) {
        // F0452 and F0458 pass. A two-leg fill is left out, as the entry below is built from one
        // symbol, side and price.
        if (TradeDaysBackOf(fill) != 0 || !IsSingle(fill))
            continue;
        // The entry is made with today's trade day and its order date is then moved back. That has
        // to happen before the steps are built, because both copy orderDate.
        BookOrder& order =
            orders.emplace_back(MakePastOrderEntry(accountId, fill.symbol, fill.side, fill.price, fill.quantity,
                                                   SampleTradeDay(0).GetDateNumber(), fill.orderTime));
        // Entered on the evening of the calendar day before.
        order.orderDate = SampleTradeDay(fill.daysBack).GetDateNumber();
        order.marketKind = MarketKind::FutOpt;
        // Skipping the letter of F0452 gives the order id 8800452, and the fill id further down
        // becomes M0452-1.
        order.orderId = Format("%s%s", kNightOrderIdPrefix, fill.orderNo + 1);
        order.orderNo = fill.orderNo;
        order.tradeType = fill.kind;
        order.offset = fill.offset;
        order.matchedVolume = fill.quantity;
        order.matchPrice = fill.price;
        order.sourceName = fill.source;
        order.statusText = "完全成交";
        order.steps = {{.kind = StepKind::New,
                        .time = fill.orderTime,
                        .milliseconds = SampleMilliseconds(fill.orderTime),
                        .price = fill.price,
                        .volume = fill.quantity,
                        .date = order.orderDate},
                       {.kind = StepKind::Fill,
                        .time = fill.matchTime,
                        .milliseconds = SampleMilliseconds(fill.matchTime),
                        .price = fill.price,
                        .volume = fill.quantity,
                        .openBefore = fill.quantity,
                        .fillId = Format("M%s-1", fill.orderNo + 1),
                        .date = order.orderDate}};
    }
    return orders;
}

FuturesPast WorkOutFuturesPast()
{
    FuturesPast past;
    for (const FuturesFill& fill : kFills) {
        // A two-leg opening joins the list as well, with all its lots, though no close is matched
        // against it.
        if (fill.offset != Close) {
            past.open.emplace_back(&fill, fill.quantity);
            continue;
        }
        int left = fill.quantity;
        // Bound by reference, so that lots taken here are gone for later closes too. F0355 sells 2
        // of MXF1.TF: it passes over F0288 for its symbol, then takes both lots of F0290 and has
        // none left to place.
        for (auto& [opening, lots] : past.open) {
            if (left == 0)
                break;
            if (lots == 0 || !IsSingle(*opening) || std::strcmp(opening->symbol, fill.symbol) != 0 ||
                opening->side == fill.side)
                continue;
            const int taken = std::min(left, lots);
            lots -= taken;
            left -= taken;
            past.closes.push_back({opening, &fill, taken});
        }
    }
    // Used-up openings, such as F0290, go after the walk, since erasing inside the loop would
    // upset its iteration. The closes point to table rows and not to these entries, so they still
    // name the opening.
    std::erase_if(past.open, [](const auto& lot) { return lot.second == 0; });
    return past;
}
