// Conversions and texts for the parts of an order.
#pragma once

#include "platform/base/Time.h"
#include "platform/trade/OrderCodes.h"

class CStockKey;
struct SymbolInfo;

struct SymbolAndName
{
    CString symbol;
    CString name;
};

class COrderUtil
{
public:
    // Between an order's codes and a record's. Trade types 7 and 8 swap; order types and price kinds need nothing.
    static KXP_TTType Transform(TradeType type);
    static TradeType Transform(KXP_TTType type);
    static KXP_BSType Transform(Side side);
    static Side Transform(KXP_BSType side);

    static DealKind Convert(KXP_TTType type);
    static DealKind Convert(TradeType type) { return Convert(Transform(type)); }

    // The id and name for a symbol id or a bare code. An unknown symbol keeps its text and has an empty name.
    static SymbolAndName ConvertSymbol(const CString& text, DealKind kind);

    // Local time from yyyymmdd and hhmmss; a default CTime when they name no moment.
    static CTime ConvertTime(int date, int time = 0);

    // Groups thousands. With decimals of 0 or more it first rounds or pads to that many; with -1 it keeps those of
    // the text. It accepts its own output and a unit suffix ("1200股"), and passes any other text through.
    static CString ConvertNumber(const CString& text, int decimals = -1);

    // "name(code)", or whichever of the two there is.
    static CString ConvertBroker(const CString& code, const CString& name);

    // To the nearest, halves away from zero; 0 for a NaN and the nearest bound beyond the range.
    static std::int64_t Double2Long(double value);

    // "台積電(2330)", or the code alone when there is no name; the name alone, which may be empty, without the code.
    static CString FormatSymbolString(const CString& symbol, const CString& name, bool withCode = true);
    static CString FormatBSString(Side side);
    static CString FormatOTString(CreditType creditType, OrderType type);

    // Shares in a lot: never below 1, and 1 for odd lots, gold, futures and Hong Kong stocks.
    static int GetVolUnit(DealKind kind, TradeType type, const CString& symbol);
    // Shares in a round lot of the listing: never below 1, and 1 for gold.
    static int ListedLot(const SymbolInfo& listing);
    static VolUnitType GetVolUnitType(DealKind kind, TradeType type);

    static bool IsValidSymbol(const CString& symbol);
    static bool IsEmgGoldSymbol(const CString& symbol);
    // Also true of a symbol that the feed does not know.
    static bool IsStockTWD(const CString& symbol);

    // The price at which an order of this side would fill now: the best bid for a sale, the best ask for a purchase,
    // else the last price, else the reference price; 0 without a key. IntradayOddLot asks the odd-lot book first.
    static double GetFitPrice(const CStockKey* key, Side side);
    static double GetFitPriceForDeal(const CStockKey* key, Side side, DealKind kind);
};
