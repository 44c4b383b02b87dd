// The figures of a warrant that the warrant services write alike in their replies, under the same names.
#pragma once

#include "platform/trade/TradeViewParser.h"

#include <initializer_list>
#include <vector>

struct WarrantFigures
{
    CString id;                // a code without market
    CString underlying;        // "BaseID", a code
    CString spreadRatio;       // "BARatio": the spread of ask and bid, per cent
    CString impliedVolatility; // "ImpVolalitity"
    CString leverage;          // "ValidLeverRatio": effective
    CString remainDays;        // "RemainDay"
    CString strike;            // "XPrice"
    CString issuer;            // "BrokerID"
    CString ratio;             // "Ratio": of exercise
};

// A field of a reply's own after the figures, with what it must hold to be read.
struct WarrantReplyField
{
    const char* name;
    ReplyFieldKind kind = ReplyFieldKind::Figure;
};

// The reply's fields: the figures' own, the code under `idField` ("ID", or "STOCK" in a list of holdings), then
// `more` numbered from kFirstOwnField on. Each figure is declared as one, so that a damaged reply is read as none.
inline constexpr int kFirstOwnField = 9;
std::vector<ViewFieldDef> WarrantFieldTable(const char* idField, std::initializer_list<WarrantReplyField> more);

// The figures of a row that such a table read; the codes trimmed.
WarrantFigures ReadWarrantFigures(const ReplyRow& row);
