// A held warrant as its quote describes it. A list of holdings names the warrant and how much of it is held; whether
// it is a call or a put, and what it is on, the panes read from the warrant's quote.
#pragma once

#include "platform/trade/ServiceCenter.h"

#include <optional>

class CStockKey;

struct QuotedWarrant
{
    CString underlying;              // with its market: "2330.TW"
    std::optional<WarrantType> type; // nothing when the quote's letter is neither "C" nor "P"
};

QuotedWarrant ReadQuotedWarrant(const CStockKey& key);
