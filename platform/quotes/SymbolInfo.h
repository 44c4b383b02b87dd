// What does not change about a tradable product during the day.
#pragma once

#include "platform/base/Time.h"
#include "platform/base/Types.h"

enum class SymbolMarket
{
    Any = -1,     // for look-ups only
    Listed = 1,   // the stock exchange and the OTC market; ids end in ".TW"
    Emerging = 2, // ".TE"
    FutOpt = 3,   // ".TF"
    HongKong = 4, // ".HK"
};

enum class SymbolKind
{
    Stock,
    Fund,
    Warrant,
    Gold,
    Future,
    Option
};

struct SymbolInfo
{
    CString id;   // as quotes, orders and typed records carry it: "2330.TW"
    CString name; // "台積電"
    CString longName = {};
    SymbolMarket market = SymbolMarket::Listed;
    SymbolKind kind = SymbolKind::Stock;
    CString currency = "TWD";
    int lotSize = 1000;        // shares in a board lot
    int decimals = 2;          // of its prices
    CString spotId = {};       // the underlying of a warrant or a contract
    CTime expiry = {};         // the last trading day of a warrant or a contract
    CString futuresGroup = {}; // of an underlying: the symbol group of its stock futures
};

// The exchange's own code of a symbol id: "2330" for "2330.TW". A bare code stays as it is.
CString SymbolCode(const CString& id);

// The market that a symbol id names by its suffix; Any for a bare code.
SymbolMarket MarketOfId(const CString& id);

// The id that a code has on a market: "2330.TW" for "2330" on the listed market.
CString MakeSymbolId(const CString& code, SymbolMarket market);

// A Hong Kong code as it is listed, however many leading zeros it was typed with: "700", "0700" and the exchange's
// own five digits "00700" are all "0700"; "80700" stays. Text that is not all digits stays as it is.
CString HongKongCode(const CString& code);
