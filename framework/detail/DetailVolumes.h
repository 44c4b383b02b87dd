// The volumes that one step of an order shows, and the unit that a stock's are counted in.
#pragma once

#include "platform/proxy/OrderDetails.h"
#include "platform/trade/OrderCodes.h"

// An emerging-stock volume below this is counted in shares.
inline constexpr int kEmergingLot = 1000;

// In shares or contracts; nothing where the step has no such volume.
struct DetailVolumes
{
    std::int64_t current = 0;
    std::optional<std::int64_t> matched = {};
    std::optional<std::int64_t> cancelled = {};
};

DetailVolumes GetDetailVolumes(const KXP_ORDERDETAIL_REC_BASE& step);

struct DetailUnit
{
    int size = 1;
    bool saysShares = false; // lots and gold go without a unit text
};

// The unit of an emerging stock goes by the size of `volume`.
DetailUnit GetDetailUnit(TradeType type, const CString& symbol, std::int64_t volume);

// "2", "500股", or "--" without a volume. What is no whole number of lots is given in shares, never cut.
CString FormatDetailVolume(std::optional<std::int64_t> volume, DetailUnit unit);
