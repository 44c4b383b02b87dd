// How much of a stock the broker lets its customers buy on margin and sell short, and what restricts trading in it.
#pragma once

#include "platform/quotes/QuoteFeed.h"
#include "platform/trade/Order.h"

#include <limits>
#include <optional>

// A code that the server left empty; 0 is a code of its own.
inline constexpr int kNoQuotaCode = std::numeric_limits<int>::min();

// One side of credit trading in a stock.
struct CreditQuota
{
    CString quota;                 // only ever shown, so it stays the server's text
    std::optional<double> percent; // lent on a margin purchase, deposited on a short sale; nothing where not given
    bool open = false;             // the side takes orders, and its quota is not used up
};

struct KXP_CAVEATOR_REC
{
    CString stockId; // the exchange's code
    CString stockName;
    CString industry;
    CString warning;
    CString nowTrade; // what cash day trading it allows
    int market = kNoQuotaCode;
    int markControl = kNoQuotaCode; // a category's code
    int riskControl = kNoQuotaCode;
    int markShortSell = kNoQuotaCode;
    std::optional<std::int64_t> lotSize; // nothing where the server gives none
    CreditQuota margin;
    CreditQuota shortSale;

    CString GetSymbol() const;
    // "台積電(2330)", by the quote feed's name where it has one.
    CString GetSymbolText() const;
    // Each is empty for a code that has no name.
    CString GetMarketText() const;
    CString GetRiskText() const;
    CString GetShortSellText() const;
};

// Nothing for a malformed reply.
std::optional<std::vector<KXP_CAVEATOR_REC>> ParseStockQuotas(const CString& reply);

// A margin purchase or a short sale of the stock, for the user to complete.
COrder MakeCreditOrder(const KXP_CAVEATOR_REC& stock, Side side);

// A kind of restriction that stocks are put under.
struct QuotaCategory
{
    int code = 0;
    CString name;
    bool offered = false; // the user can query by it
};

// From "code,name,Y;code,name,N"; an entry that lacks a part is skipped.
std::vector<QuotaCategory> ParseQuotaCategories(const CString& configured);

// The codes of the list's Taiwan stocks as the server takes them, with a comma before each: ",2330,2317".
CString FormatQuotaList(const SymbolList& list);
