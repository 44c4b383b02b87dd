// The day's futures and options fills of one or more accounts: how they are stored as they come, merged by contract
// and side, and totalled by side.
#pragma once

#include "platform/proxy/OrderRecords.h"
#include "platform/trade/Order.h"

#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

// A pushed event names at most this many orders.
inline constexpr size_t kMaxEventOrders = 6;

// What names a fill, as a push that brings it again names it: its order, its fill text and its symbols. Fills of equal
// keys are the same fill.
CString FillKey(const KXP_TFX_QUERYMATCH_RECORD& fill);

// Fills of one side of the same contracts share a row when they are shown merged.
CString FillMergeKey(const KXP_TFX_QUERYMATCH_RECORD& fill);

// One record a key, in the order in which the keys first come: the quantities summed and the prices averaged by
// quantity. A leg of no quantity keeps the price that it has.
std::vector<KXP_TFX_QUERYMATCH_RECORD> MergeFutOptFills(std::span<const KXP_TFX_QUERYMATCH_RECORD> fills);

// The contracts bought and sold. A two-leg fill counts each leg on its own side, its side being its second leg's. Only
// the quantities given count: a side whose fills give none has no total; one without fills has bought or sold 0.
struct FutOptFillTotals
{
    std::optional<std::int64_t> buy = 0;
    std::optional<std::int64_t> sell = 0;
};
FutOptFillTotals SumFutOptFills(std::span<const KXP_TFX_QUERYMATCH_RECORD> fills);

// What has come of each user's accounts, in the order of the user ids.
class CFutOptFillStore
{
public:
    // A fill that is there already is replaced; true when the fill is new.
    bool Apply(const CString& userId, KXP_TFX_QUERYMATCH_RECORD fill);
    void Clear() { m_fills.clear(); }
    // Every stored fill, user by user.
    std::vector<KXP_TFX_QUERYMATCH_RECORD> All() const;

private:
    // One user's fills in the order in which they came, found by their keys.
    struct UserFills
    {
        std::vector<KXP_TFX_QUERYMATCH_RECORD> fills;
        std::unordered_map<CString, size_t> index;
    };

    std::map<CString, UserFills> m_fills;
};

// The calendar day on which a fill happened: that of the evening session before its trade day, or the trade day.
int FillDateOf(const KXP_TFX_QUERYMATCH_RECORD& fill);

// The order that a fill's row stands for, as far as the fill tells of it.
COrder ImportFutOptQueryMatchData(const KXP_TFX_QUERYMATCH_RECORD& fill);
