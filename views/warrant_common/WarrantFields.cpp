/*
 * Builds the table that a warrant reply is parsed by, and reads the common figures back out of a
 * parsed row. Both go by the same enum, so a figure's number in the table is also its index in the
 * row.
 */
#include "views/warrant_common/WarrantFields.h"

#include "platform/base/Text.h"

namespace {

// Unscoped, so that the values serve directly as field numbers and row indexes, from 0 for Id to 8
// for Ratio.
enum WarrantField
{
    Id,
    Underlying,
    SpreadRatio,
    ImpliedVolatility,
    Leverage,
    RemainDays,
    Strike,
    Issuer,
    Ratio,
};
// A figure added without raising kFirstOwnField would share its number with the reply's first own
// field.
static_assert(Ratio + 1 == kFirstOwnField);

} // namespace

std::vector<ViewFieldDef> WarrantFieldTable(const char* idField, std::initializer_list<WarrantReplyField> more)
{
    using enum ReplyFieldKind;
    std::vector<ViewFieldDef> table = {
        {Id, idField},
        {Underlying, "BaseID"},
        {SpreadRatio, "BARatio", Figure},
        {ImpliedVolatility, "ImpVolalitity", Figure},
        {Leverage, "ValidLeverRatio", Figure},
        {RemainDays, "RemainDay", Quantity},
        {Strike, "XPrice", Figure},
        {Issuer, "BrokerID"},
        {Ratio, "Ratio", Figure},
    };
    // Two fields in `more` get 9 and 10, in the order given.
    int index = kFirstOwnField;
    for (const WarrantReplyField& field : more)
        table.push_back({index++, field.name, field.kind});
    return table;
}

WarrantFigures ReadWarrantFigures(const ReplyRow& row)
{
    return {.id = Trim(row[Id]),
            .underlying = Trim(row[Underlying]),
            .spreadRatio = row[SpreadRatio],
            .impliedVolatility = row[ImpliedVolatility],
            .leverage = row[Leverage],
            .remainDays = row[RemainDays],
            .strike = row[Strike],
            .issuer = row[Issuer],
            .ratio = row[Ratio]};
}
