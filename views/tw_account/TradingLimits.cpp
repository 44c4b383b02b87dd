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

// Each shown as the server wrote it, and so only when it is a whole figure.
constexpr ViewFieldDef kFields[] = {
    {ElectronicGranted, "APLEAMT", ReplyFieldKind::Figure},  {ElectronicUsed, "EAMT", ReplyFieldKind::Figure},
    {ElectronicAvailable, "AVEAMT", ReplyFieldKind::Figure}, {ElectronicExtra, "DT_EADDAMT", ReplyFieldKind::Figure},
    {MarginGranted, "AVCRAMT", ReplyFieldKind::Figure},      {MarginUsed, "CRAMT", ReplyFieldKind::Figure},
    {MarginAvailable, "AVCRAMT_B", ReplyFieldKind::Figure},  {MarginExtra, "DT_CRADDAMT", ReplyFieldKind::Figure},
    {ShortGranted, "AVDBAMT", ReplyFieldKind::Figure},       {ShortUsed, "DBAMT", ReplyFieldKind::Figure},
    {ShortAvailable, "AVDBAMT_B", ReplyFieldKind::Figure},   {ShortExtra, "DT_DBADDAMT", ReplyFieldKind::Figure},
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
