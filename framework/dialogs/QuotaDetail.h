// A stock's margin and short quotas and restrictions, as "eRtQuota" reports them for one account.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <vector>

struct QuotaDetailRow
{
    struct Credit
    {
        CString status = {};
        std::int64_t quota = 0;
        std::int64_t ratio = 0;
        int stoppedFrom = 0; // yyyymmdd; 0 for none
        int stoppedUntil = 0;
    };

    CString stockId = {};
    CString stockName = {};
    Credit margin = {};
    Credit shortSale = {};
    int lastCoverDate = 0;
    bool creditDayTrade = false;
    CString cashDayTrade = {}; // "0", "1" or "2"
    bool shortBelowReference = false;
    CString controlMark = {};
    CString warning = {};
    CString brokerWarning = {};
    CString lotSize = {};
    CString currency = {};
    CString currencyName = {};
};

// What cash day trading a stock allows; empty for an unknown code.
CString CashDayTradeText(const CString& code);

// Nothing for a reply that does not parse.
std::optional<std::vector<QuotaDetailRow>> ParseQuotaDetail(const CString& reply);

// Nine lines of label, value, label, value. Without a row the values are blank.
std::vector<std::vector<CString>> MakeQuotaSummary(const QuotaDetailRow* row);
