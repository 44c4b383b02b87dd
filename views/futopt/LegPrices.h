// The live prices of the contracts that a futures screen shows, as they stood when it last looked.
#pragma once

#include "platform/base/Types.h"

#include <map>

class CLegPrices
{
public:
    // Takes the contract's price now; 0 when the feed has none.
    void Take(const CString& symbol);
    // 0 for a contract that was never taken.
    double Get(const CString& symbol) const;
    void Clear() { m_prices.clear(); }

    // Of the contract's prices; kUnsetDecimals for a contract that the feed does not know.
    static int DecimalsOf(const CString& symbol);

private:
    std::map<CString, double> m_prices;
};
