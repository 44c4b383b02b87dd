/*
 * Turns a reply with one row per currency, each holding three days side by side, into one row per
 * day and currency. FieldOf lays the days out one after another in a single index range, and
 * ParseSettlements walks that range day by day. Foreign currencies without business on a day are
 * left out of the rows, though they still count as currencies.
 */
#include "views/tw_account/Settlement.h"

#include "platform/base/Figure.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/TradeViewParser.h"

namespace {

constexpr int kDays = 3;

// DayFieldCount is the distance from one day to the next, so it must stay last. A new field also
// needs a line in kFields for each day.
enum DayField
{
    Amount,
    Settled,
    SettlementDate,
    TradeDate,
    Prepaid,
    ActualAmount,
    DayFieldCount
};

// For example, FieldOf(1, SettlementDate) is 1 * 6 + 2 = 8. The three days fill 0 to 17, which
// puts Currency at 18.
constexpr int FieldOf(int day, DayField field)
{
    return day * DayFieldCount + field;
}

enum Field
{
    Currency = kDays * DayFieldCount,
    CurrencyName
};

constexpr ViewFieldDef kFields[] = {
    {FieldOf(0, Amount), "CSRPAMT0", ReplyFieldKind::Figure},
    {FieldOf(1, Amount), "CSRPAMT1", ReplyFieldKind::Figure},
    {FieldOf(2, Amount), "CSRPAMT2", ReplyFieldKind::Figure},
    {FieldOf(0, Settled), "SW_SETTLE0"},
    {FieldOf(1, Settled), "SW_SETTLE1"},
    {FieldOf(2, Settled), "SW_SETTLE2"},
    {FieldOf(0, SettlementDate), "CDATE0", ReplyFieldKind::Date},
    {FieldOf(1, SettlementDate), "CDATE1", ReplyFieldKind::Date},
    {FieldOf(2, SettlementDate), "CDATE2", ReplyFieldKind::Date},
    {FieldOf(0, TradeDate), "TDATE0", ReplyFieldKind::Date},
    {FieldOf(1, TradeDate), "TDATE1", ReplyFieldKind::Date},
    {FieldOf(2, TradeDate), "TDATE2", ReplyFieldKind::Date},
    {FieldOf(0, Prepaid), "PREPAY0", ReplyFieldKind::Figure},
    {FieldOf(1, Prepaid), "PREPAY1", ReplyFieldKind::Figure},
    {FieldOf(2, Prepaid), "PREPAY2", ReplyFieldKind::Figure},
    {FieldOf(0, ActualAmount), "RELPAMT0", ReplyFieldKind::Figure},
    {FieldOf(1, ActualAmount), "RELPAMT1", ReplyFieldKind::Figure},
    {FieldOf(2, ActualAmount), "RELPAMT2", ReplyFieldKind::Figure},
    {Currency, "CURRENCY"},
    {CurrencyName, "CURR_NAME"},
};

// Only a zero written without a fraction means no business in that currency; "0.00" is an amount. How the server
// spells the zero otherwise ("0e+00", blanks around it) does not matter.
bool SaysNoBusiness(std::string_view amount)
{
    // An empty amount has no value and so does not count as a zero: "0" says no business, while ""
    // and "0.00" do not.
    const FigureText figure = ReadFigure(amount);
    return figure.HasValue() && figure.value == 0 && amount.find('.') == std::string_view::npos;
}

} // namespace

std::optional<Settlements> ParseSettlements(const CString& reply)
{
    const std::optional<ReplyRows> currencies = CTradeViewParser::ParseXml_Data1(reply, kFields);
    if (!currencies)
        return std::nullopt;

    // The count is taken before any row is skipped, so a currency that is left out on all days is
    // still in it.
    Settlements settlements{.currencyCount = currencies->size()};
    // Days are the outer loop because the rows are promised day by day, with the server's order of
    // currencies inside each.
    for (int day = 0; day < kDays; ++day) {
        for (const ReplyRow& row : *currencies) {
            const auto field = [&](DayField name) -> const CString& { return row[FieldOf(day, name)]; };
            // The home currency keeps its row even with a plain zero. The test is made for each
            // day, so another currency can have a row on one day and none on the next.
            if (row[Currency] != "TWD" && SaysNoBusiness(field(Amount)))
                continue;
            settlements.rows.push_back({.settlementDate = ToInt(field(SettlementDate)),
                                        .tradeDate = ToInt(field(TradeDate)),
                                        .currency = row[Currency],
                                        .currencyName = row[CurrencyName],
                                        .settled = EqualsNoCase(field(Settled), "Y"),
                                        .amount = ToFigure(field(Amount)),
                                        .prepaid = ToFigure(field(Prepaid)),
                                        .actualAmount = ToFigure(field(ActualAmount))});
        }
    }
    return settlements;
}
