#include "views/tw_account/TradingLimits.h"

#include "platform/trade/TradeViewParser.h"
#include "resources/tw_account/Strings.h"

namespace {

enum Field
{
    ElectronicGranted,
    ElectronicUsed,
    ElectronicAvailable,
    ElectronicExtra,
    MarginGranted,
    MarginUsed,
    MarginAvailable,
    MarginExtra,
    ShortGranted,
    ShortUsed,
    ShortAvailable,
    ShortExtra
};

constexpr ViewFieldDef kFields[] = {
    {ElectronicGranted, "APLEAMT"},  {ElectronicUsed, "EAMT"},
    {ElectronicAvailable, "AVEAMT"}, {ElectronicExtra, "DT_EADDAMT"},
    {MarginGranted, "AVCRAMT"},      {MarginUsed, "CRAMT"},
    {MarginAvailable, "AVCRAMT_B"},  {MarginExtra, "DT_CRADDAMT"},
    {ShortGranted, "AVDBAMT"},       {ShortUsed, "DBAMT"},
    {ShortAvailable, "AVDBAMT_B"},   {ShortExtra, "DT_DBADDAMT"},
};

} // namespace

std::optional<std::vector<TradingLimit>> ParseTradingLimits(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, kFields);
    if (!rows)
        return std::nullopt;
    if (rows->empty())
        return std::vector<TradingLimit>{};

    const ReplyRow& row = rows->front();
    return std::vector<TradingLimit>{
        {IDS_LIMIT_ELECTRONIC, row[ElectronicGranted], row[ElectronicUsed], row[ElectronicAvailable],
         row[ElectronicExtra]},
        {IDS_LIMIT_MARGIN, row[MarginGranted], row[MarginUsed], row[MarginAvailable], row[MarginExtra]},
        {IDS_LIMIT_SHORT, row[ShortGranted], row[ShortUsed], row[ShortAvailable], row[ShortExtra]},
    };
}
