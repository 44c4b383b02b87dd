// The bank accounts that a futures account may withdraw to, and the amount that is applied for.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <vector>

struct WithdrawalBank
{
    CString bankNo;
    CString bankAccount;
    CString currency; // its code
    CString bankName;
    std::int64_t amount = 0; // how much may be withdrawn
};

// Nothing for a malformed reply.
std::optional<std::vector<WithdrawalBank>> ParseWithdrawalBanks(const CString& reply);

// Any number of digits with at most one point, rounded to six decimals; nothing for any other text.
std::optional<double> ParseWithdrawalAmount(const CString& text);
