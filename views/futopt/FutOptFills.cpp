/*
 * Keeps fills per user, merges them into rows, totals them by side and turns a single fill into a
 * COrder. CFutOptFillStore::Apply files each record under FillKey, and All copies the stored
 * records into one flat list, the shape that MergeFutOptFills and SumFutOptFills read. Merging
 * goes by FillMergeKey, which leaves out the order and fill ids, so the two keys cannot stand in
 * for each other. State lives in the store; the free functions work on what they are passed.
 */
#include "views/futopt/FutOptFills.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"

#include <utility>

namespace {

// Quantity-weighted, without the error of a quantity of 0.
void AddLeg(double& price, int& quantity, double addedPrice, int addedQuantity)
{
    // Widened to 64 bits because two int quantities can add up past an int. For example, 2 at 100
    // and 3 at 110 give (200 + 330) / 5 = 106.
    const std::int64_t total = std::int64_t{quantity} + addedQuantity;
    if (total != 0)
        price = (price * quantity + addedPrice * addedQuantity) / static_cast<double>(total);
    // Must follow the averaging, which weights the old price by the old quantity. A sum outside
    // the int range stops at the nearer limit.
    quantity = static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
}

} // namespace

CString FillKey(const KXP_TFX_QUERYMATCH_RECORD& fill)
{
    // A reply's texts hold no NUL, so no two different fills join to the same key.
    constexpr char kApart = '\0';
    constexpr std::size_t kSeparators = 3;
    CString key;
    key.reserve(fill.orderId.size() + fill.symbol.size() + fill.fillId.size() + fill.symbol2.size() + kSeparators);
    key.append(fill.orderId).append(1, kApart).append(fill.symbol).append(1, kApart);
    return key.append(fill.fillId).append(1, kApart).append(fill.symbol2);
}

CString FillMergeKey(const KXP_TFX_QUERYMATCH_RECORD& fill)
{
    return Format("%d_%s_%d_%s", static_cast<int>(fill.side), fill.symbol, static_cast<int>(fill.side2), fill.symbol2);
}

std::vector<KXP_TFX_QUERYMATCH_RECORD> MergeFutOptFills(std::span<const KXP_TFX_QUERYMATCH_RECORD> fills)
{
    std::vector<KXP_TFX_QUERYMATCH_RECORD> groups;
    // Holds positions rather than pointers, because groups may move its records when it grows.
    std::map<CString, size_t> index;
    for (const KXP_TFX_QUERYMATCH_RECORD& fill : fills) {
        const auto [found, added] = index.try_emplace(FillMergeKey(fill), groups.size());
        if (added) {
            // The first fill of a key becomes the row, so the fields that are not merged below,
            // such as the order id, stay those of that fill.
            groups.push_back(fill);
            continue;
        }
        KXP_TFX_QUERYMATCH_RECORD& group = groups[found->second];
        AddLeg(group.price, group.quantity, fill.price, fill.quantity);
        AddLeg(group.price2, group.quantity2, fill.price2, fill.quantity2);
        // One fill that gives its quantity is enough for the merged row to count as given.
        group.quantityGiven = group.quantityGiven || fill.quantityGiven;
        group.quantity2Given = group.quantity2Given || fill.quantity2Given;
    }
    return groups;
}

FutOptFillTotals SumFutOptFills(std::span<const KXP_TFX_QUERYMATCH_RECORD> fills)
{
    // One side's legs: those that give a quantity are summed, the others only noted.
    struct SideSum
    {
        FigureSum given;
        bool anyLeg = false;

        void Add(int quantity, bool quantityGiven)
        {
            anyLeg = true;
            given.Add(quantityGiven ? std::optional<double>(quantity) : std::nullopt);
        }
        std::optional<std::int64_t> Total() const
        {
            // Tested before the sum is asked: a side without legs has dealt 0, while a side whose
            // legs all lack a quantity has no total.
            if (!anyLeg)
                return 0;
            const std::optional<double> sum = given.Value();
            return sum ? std::optional<std::int64_t>(static_cast<std::int64_t>(*sum)) : std::nullopt;
        }
    };
    SideSum buy;
    SideSum sell;
    for (const KXP_TFX_QUERYMATCH_RECORD& fill : fills) {
        const bool twoLeg = IsTwoLeg(fill.kind);
        // For two legs side2 decides and side is not read: with side2 Buy and 3 in each leg, 3
        // goes to buy and 3 to sell.
        const bool buys = (twoLeg ? fill.side2 : fill.side) == KXP_BSType::Buy;
        if (!twoLeg) {
            (buys ? buy : sell).Add(fill.quantity, fill.quantityGiven);
        } else {
            // The second leg goes the fill's way, the first the other way.
            (buys ? buy : sell).Add(fill.quantity2, fill.quantity2Given);
            (buys ? sell : buy).Add(fill.quantity, fill.quantityGiven);
        }
    }
    return {.buy = buy.Total(), .sell = sell.Total()};
}

bool CFutOptFillStore::Apply(const CString& userId, KXP_TFX_QUERYMATCH_RECORD fill)
{
    UserFills& user = m_fills[userId];
    // The key is built before the record is moved away. A replaced fill keeps its old position, so
    // a repeated push does not reorder the list.
    const auto [entry, added] = user.index.try_emplace(FillKey(fill), user.fills.size());
    if (!added) {
        user.fills[entry->second] = std::move(fill);
        return false;
    }
    user.fills.push_back(std::move(fill));
    return true;
}

std::vector<KXP_TFX_QUERYMATCH_RECORD> CFutOptFillStore::All() const
{
    std::vector<KXP_TFX_QUERYMATCH_RECORD> all;
    for (const auto& [userId, user] : m_fills)
        all.insert(all.end(), user.fills.begin(), user.fills.end());
    return all;
}

int FillDateOf(const KXP_TFX_QUERYMATCH_RECORD& fill)
{
    // A matchDate of 0 stands for none given, and the trade day takes its place.
    return fill.matchDate != 0 ? fill.matchDate : fill.tradeDate;
}

COrder ImportFutOptQueryMatchData(const KXP_TFX_QUERYMATCH_RECORD& fill)
{
    // A fill is wholly matched, so the first leg's quantity serves as both volume and
    // matchedVolume, and its price as both price and matchPrice.
    return {.dealKind = COrderUtil::Convert(fill.kind),
            .tradeType = COrderUtil::Transform(fill.kind),
            .symbol = fill.symbol,
            .symbolName = fill.symbolName,
            .side = COrderUtil::Transform(fill.side),
            .symbol2 = fill.symbol2,
            .symbolName2 = fill.symbolName2,
            .side2 = COrderUtil::Transform(fill.side2),
            .currency = fill.currency,
            .price = fill.price,
            .volume = fill.quantity,
            .offset = fill.offset,
            .accountId = fill.accountId,
            .orderId = fill.orderId,
            .orderNo = fill.orderNo,
            .fillId = fill.fillId,
            .matchedVolume = fill.quantity,
            .matchPrice = fill.price,
            .tradeDate = COrderUtil::ConvertTime(fill.tradeDate),
            .matchTime = COrderUtil::ConvertTime(FillDateOf(fill), fill.matchTime)};
}
