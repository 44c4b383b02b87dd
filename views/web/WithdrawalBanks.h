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
    std::optional<std::int64_t> amount; // how much may be withdrawn; nothing where the reply gives no figure
};

// Nothing for a malformed reply.
std::optional<std::vector<WithdrawalBank>> ParseWithdrawalBanks(const CString& reply);
