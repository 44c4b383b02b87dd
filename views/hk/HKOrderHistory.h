// The Hong Kong orders of an account between two dates, as the server lists them.
#pragma once

#include "views/hk/HKHistoryEntry.h"

#include <optional>
#include <vector>

struct HKOrderHistoryRow : HKHistoryEntry
{
    std::optional<std::int64_t> ordered; // nothing where the server gives none
    std::optional<std::int64_t> current; // ordered less cancelled
    CString code;
    bool succeeded = true;
    CString codeMessage;
    CString stateMessage;
    CString orderTypeName; // empty: named by the host from the type
    double triggerPrice = 0;
    double averagePrice = 0;
    CString timeInForce;
};

// In the order of the reply; nothing for a reply that cannot be read.
std::optional<std::vector<HKOrderHistoryRow>> ParseHKOrderHistory(const CString& reply);
// A failed order carries the server's code and message, for the error dialog.
COrder MakeHKHistoryOrder(const HKOrderHistoryRow& row);
