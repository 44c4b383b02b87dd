// The bank accounts that a futures account may withdraw to.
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
