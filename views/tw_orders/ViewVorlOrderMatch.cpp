// The screen that sets the day's ordered volumes against their fills. Any trade event makes it query again.
#include "framework/orders/CellTexts.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "resources/tw_orders/Forms.h"
#include "resources/tw_orders/Strings.h"
#include "views/tw_orders/MatchSums.h"
#include "views/tw_orders/ViewFillsBase.h"

namespace {

using enum CViewFillsBase::SharedItem;

enum Item
{
    OrderedItem = FirstOwnItem,
    MatchedItem,
    AveragePriceItem,
    AmountItem,
    UnmatchedItem,
    OrderTimeItem // no column: the default order
};

constexpr ColumnLook kColumns[] = {
    {.item = AccountItem, .caption = IDS_COL_TRADE_ACCOUNT, .width = 180},
    {.item = SymbolItem, .caption = IDS_COL_SYMBOL, .width = 180},
    {.item = TradeTypeItem, .caption = IDS_COL_TRADE_TYPE},
    {.item = OrderTypeItem, .caption = IDS_COL_ORDER_TYPE},
    {.item = OrderedItem, .caption = IDS_COL_ORDER_VOLUME, .align = Align::Right},
    {.item = MatchedItem, .caption = IDS_COL_MATCH_VOLUME, .align = Align::Right},
    {.item = AveragePriceItem, .caption = IDS_COL_ORDER_AVERAGE_PRICE, .align = Align::Right},
    {.item = AmountItem, .caption = IDS_COL_FILL_AMOUNT, .align = Align::Right},
    {.item = UnmatchedItem, .caption = IDS_COL_UNMATCHED_VOLUME, .align = Align::Right},
};

constexpr int kPriceDecimals = 3;

CString FormatSumVolume(const COrder& sum, std::int64_t volume)
{
    if (volume <= 0)
        return kNoValueText;
    const bool gold = sum.tradeType == TradeType::Emerging && sum.IsEmgGoldSymbol();
    return COrderUtil::ConvertNumber(FormatVolumeCell(sum, volume) + (gold ? LoadStringById(IDS_UNIT_GOLD) : ""));
}

// Without fills, the average of the order prices.
CString FormatSumPrice(COrder sum)
{
    if (sum.matchPrice != 0)
        return FormatDecimals(sum.matchPrice, kPriceDecimals);
    sum.price = CTradeUtility::Rounding(sum.price, kPriceDecimals);
    return CStockTradeRec::GetPriceString(sum);
}

// What is counted in shares sorts below all that is counted in lots, however large the sum.
SortKey MakeSumVolumeKey(const COrder& sum, std::int64_t volume)
{
    const bool inShares = IsOddLot(sum.tradeType) || sum.tradeType == TradeType::Emerging;
    return SaturatingSubtract(volume, inShares ? std::numeric_limits<int>::max() : 0);
}

class CViewVorlOrderMatch : public CViewFillsBase
{
public:
    CViewVorlOrderMatch() : CViewFillsBase(kOrderMatchForm, kColumns) { WatchTradeEvents(kEveryOrderCategory); }

private:
    std::shared_ptr<ITSRequest> MakeGroupRequest(MarketKind) override
    {
        return KXPRequest_QueryMatchSum(DealMgr()->GetTSObject(),
                                        {.automatic = !IsUserQueryActive(), .tradeDate = GetFillDate()});
    }

    bool StoreResult(const ITSResult& result, MarketKind) override
    {
        const std::optional<std::vector<KXP_QUERYMATCHSUM_RECORD>> records = KXPResult_QueryMatchSum(result);
        if (!records)
            return false;
        for (const KXP_QUERYMATCHSUM_RECORD& record : *records) {
            COrder order = ImportMatchSumRecord(record);
            if (!CompleteOrder(order))
                continue;
            order.priceDecimals = kPriceDecimals;
            if (order.tradeType == TradeType::Emerging)
                order.unitMode = UnitMode::Shares;
            m_sums.Add(order);
        }
        AnnounceUserQuery();
        return true;
    }

    void ClearStore() override { m_sums.Clear(); }
    void RefreshRows() override { ShowRows(m_sums.GetRows()); }

    CString FormatOwnCell(const COrder& sum, int item) const override
    {
        switch (item) {
        case OrderedItem:
            return FormatSumVolume(sum, sum.volume);
        case MatchedItem:
            return FormatSumVolume(sum, sum.matchedVolume);
        case AveragePriceItem:
            return FormatSumPrice(sum);
        case AmountItem:
            return sum.volume > 0 ? FormatAmountCell(sum) : kNoValueText;
        case UnmatchedItem:
            return FormatSumVolume(sum, sum.unmatchedVolume);
        default:
            return {};
        }
    }

    EntrySortKey BuildOwnSortKey(const COrder& sum, int item) const override
    {
        switch (item) {
        case OrderedItem:
            return {MakeSumVolumeKey(sum, sum.volume), {}};
        case MatchedItem:
            return {MakeSumVolumeKey(sum, sum.matchedVolume), {}};
        case AveragePriceItem:
            return {sum.matchPrice, {}};
        case AmountItem:
            return {sum.amount, {}};
        case UnmatchedItem:
            return {MakeSumVolumeKey(sum, sum.unmatchedVolume), {}};
        case OrderTimeItem:
            return {sum.orderTime.GetTime(), {}};
        default:
            return {};
        }
    }

    SortOrder GetDefaultSort() const override { return {OrderTimeItem, SortDirection::Descending}; }

    CMatchSums m_sums;
};

const ViewClass<CViewVorlOrderMatch> kClass{"CViewVorlOrderMatch", kOrdersFamily, "委託成交彙總"};

} // namespace
