// The texts that say what kind of order something is.
#pragma once

#include "platform/base/Types.h"
#include "platform/trade/OrderCodes.h"

struct COrder;

// The pieces that a type text is made of; combine them with |.
namespace TypeText {
inline constexpr int OrderType = 1;
inline constexpr int Side = 2;
inline constexpr int TradeType = 4;
inline constexpr int Condition = 8; // and the offset of a futures or options order
} // namespace TypeText

class CTradeFormatUtil
{
public:
    // With blanks between the pieces: "整股 融資 ROD".
    static CString FormatStockTypeString(const COrder& order, int pieces);
    // Order type and side as one word: "融資買進".
    static CString FormatStockTypeWord(const COrder& order, int pieces);
    // For a sell-first day trade, whose order type says more than its side.
    static CString FormatStockTypeStringSP(const COrder& order);
    // "期貨 新倉 IOC"
    static CString FormatFutOptTypeString(const COrder& order, int pieces);

    // Each is empty for a code that it does not know.
    static CString GetTradeTypeString(TradeType type);
    static CString GetCondString(OrderCondition condition);
    static CString GetOffserString(OrderOffset offset);
    static CString GetPriceKindString(PriceKind kind); // empty for Limit
    static CString GetActionString(OrderAction action);

    // "1,085.00", "漲停", "定價"
    static CString FormatPrice(const COrder& order);
    // The symbol that an order is for: "台積電(2330)"; a spread's two legs, each with its side.
    static CString FormatOrderSymbol(const COrder& order);
    // A volume in the order's unit, "2張"; in shares, "1,500股", when it is no whole number of lots.
    static CString FormatVolume(const COrder& order, std::int64_t volume);

    // The name under which a row command is logged.
    static CString GetProcessString(int command);
};
