// The customer's conversions of a fund's units from its Taiwan dollar class into its foreign currency class: each
// brought in a lot of the foreign class that the holdings keep at the conversion's date, so that the conversion page
// lists only what the holdings show.
#pragma once

#include "simulator/Service.h"

struct EtfConversion
{
    int date = 0; // yyyymmdd
    CString fromCode;
    CString fromName;
    CString toSymbol; // as the feed names it
    std::int64_t units = 0;
};

// Of one account, the oldest first.
std::vector<EtfConversion> EtfConversionsOf(const ServiceCall& call, const CString& accountId);
