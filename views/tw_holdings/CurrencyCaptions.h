// The captions that the holdings' summaries give each currency that stocks trade in, in the order they are listed.
#pragma once

#include "resources/tw_holdings/Strings.h"

#include <span>

struct CurrencyCaptions
{
    const char* code;
    UINT value;
    UINT profit;
    UINT unrealizedProfit;
    UINT netValue;
};

inline constexpr CurrencyCaptions kCurrencyCaptions[] = {
    {"TWD", IDS_TOTAL_TWD_VALUE, IDS_TOTAL_TWD_PROFIT, IDS_TOTAL_TWD_UNREALIZED_PROFIT, IDS_TOTAL_TWD_NET_VALUE},
    {"CNY", IDS_TOTAL_CNY_VALUE, IDS_TOTAL_CNY_PROFIT, IDS_TOTAL_CNY_UNREALIZED_PROFIT, IDS_TOTAL_CNY_NET_VALUE},
    {"USD", IDS_TOTAL_USD_VALUE, IDS_TOTAL_USD_PROFIT, IDS_TOTAL_USD_UNREALIZED_PROFIT, IDS_TOTAL_USD_NET_VALUE},
};

// Those after the Taiwan dollar.
inline constexpr std::span<const CurrencyCaptions> kForeignCurrencyCaptions = std::span(kCurrencyCaptions).subspan(1);
