#include "views/warrant_common/WarrantFields.h"

#include "platform/base/Text.h"

namespace {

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
static_assert(Ratio + 1 == kFirstOwnField);

} // namespace

std::vector<ViewFieldDef> WarrantFieldTable(const char* idField, std::initializer_list<const char*> more)
{
    std::vector<ViewFieldDef> table = {
        {Id, idField},
        {Underlying, "BaseID"},
        {SpreadRatio, "BARatio"},
        {ImpliedVolatility, "ImpVolalitity"},
        {Leverage, "ValidLeverRatio"},
        {RemainDays, "RemainDay"},
        {Strike, "XPrice"},
        {Issuer, "BrokerID"},
        {Ratio, "Ratio"},
    };
    int index = kFirstOwnField;
    for (const char* name : more)
        table.push_back({index++, name});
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
