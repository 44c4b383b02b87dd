// The customer's applications to move controlled shares to another depository account of their own: while the broker
// reviews one, its shares stay held but may not be sold, so that the transfer page, the holdings and a sale's refusal
// tell one story.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <vector>

struct ShareTransfer
{
    CString accountId;
    CString symbol; // as the feed names it
    std::int64_t shares = 0;
    int date = 0; // yyyymmdd, of the application
    CString toAccount;
};

// Those of one account that the broker is still reviewing, the oldest first.
std::vector<ShareTransfer> ShareTransfersOf(const CString& accountId);

// The shares of a stock that the account's transfers held back from sale on that day.
std::int64_t SharesUnderReview(const CString& accountId, const CString& symbol, int date);
