// Rounding rules for money, and the protection of a secret in a request.
#pragma once

#include "platform/base/Types.h"

// Both rules go by the decimal figure that is meant, not by the binary fraction just beside it:
// 1.005 rounds to 1.01, and 0.29 * 100 is cut to 29.
class CTradeUtility
{
public:
    // Halves away from zero.
    static double Rounding(double value, int decimals);
    // Toward zero.
    static double Truncing(double value, int decimals);

    // A digest that the server can check and that does not give the secret away.
    static CString EncryptParam(const CString& secret);
};
