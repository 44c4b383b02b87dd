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

constexpr int kPriceDecimals = 3;

CString FormatSumVolume(const FillRow& sum, std::int64_t volume)
{
    if (volume <= 0)
        return kNoValueText;
    const COrder& order = sum.first;
    const bool gold = order.tradeType == TradeType::Emerging && order.IsEmgGoldSymbol();
    return COrderUtil::ConvertNumber(FormatVolumeCell(order, volume) + (gold ? LoadStringById(IDS_UNIT_GOLD) : ""));
}

// Without fills, the average of the order prices.
CString FormatSumPrice(const FillRow& sum)
{
    using namespace OrderFigure;
    if (sum.Gives(MatchPrice) && sum.matchPrice != 0)
        return FormatDecimals(sum.matchPrice, kPriceDecimals);
    if (!sum.Gives(Price))
        return {};
    COrder priced = sum.first;
    priced.price = CTradeUtility::Rounding(sum.price, kPriceDecimals);
    return CStockTradeRec::GetPriceString(priced);
}

// What is counted in shares sorts below all that is counted in lots, however large the sum.
SortKey MakeSumVolumeKey(const FillRow& sum, std::int64_t volume)
{
    const TradeType type = sum.first.tradeType;
    const bool inShares = IsOddLot(type) || type == TradeType::Emerging;
    return SaturatingSubtract(volume, inShares ? std::numeric_limits<int>::max() : 0);
}

// A column of a volume of the sums, made of the figures of those OrderFigure bits.
template <std::int64_t FillRow::*Volume, unsigned kFigures>
constexpr FillColumn SumVolumeColumn(UINT caption)
{
    return {.caption = caption,
            .align = Align::Right,
            .cell =
                [](const FillLine& line) {
                    return CViewFillsBase::SideColored(
                        line, line.row.Gives(kFigures) ? FormatSumVolume(line.row, line.row.*Volume) : CString());
                },
            .sortKey =
                [](const FillLine& line) {
                    return EntrySortKey{MakeSumVolumeKey(line.row, line.row.*Volume), {}};
                }};
}

constexpr FillColumn kColumns[] = {
    {.caption = IDS_COL_TRADE_ACCOUNT,
     .width = 180,
     .cell = &CViewFillsBase::AccountCell,
     .sortKey = &CViewFillsBase::AccountKey},
    {.caption = IDS_COL_SYMBOL,
     .width = 180,
     .cell = &CViewFillsBase::SymbolCell,
     .sortKey = &CViewFillsBase::SymbolKey},
    {.caption = IDS_COL_TRADE_TYPE, .cell = &CViewFillsBase::TradeTypeCell, .sortKey = &CViewFillsBase::TradeTypeKey},
    {.caption = IDS_COL_ORDER_TYPE, .cell = &CViewFillsBase::OrderTypeCell, .sortKey = &CViewFillsBase::OrderTypeKey},
    SumVolumeColumn<&FillRow::volume, OrderFigure::Volume>(IDS_COL_ORDER_VOLUME),
    SumVolumeColumn<&FillRow::matchedVolume, OrderFigure::MatchedVolume>(IDS_COL_MATCH_VOLUME),
    {.caption = IDS_COL_ORDER_AVERAGE_PRICE,
     .align = Align::Right,
     .cell = [](const FillLine& line) { return CViewFillsBase::SideColored(line, FormatSumPrice(line.row)); },
     .sortKey =
         [](const FillLine& line) {
             return EntrySortKey{line.row.matchPrice, {}};
         }},
    {.caption = IDS_COL_FILL_AMOUNT,
     .align = Align::Right,
     .cell =
         [](const FillLine& line) {
             const FillRow& sum = line.row;
             if (!sum.Gives(OrderFigure::Volume | OrderFigure::Amount))
                 return CViewFillsBase::SideColored(line, {});
             return CViewFillsBase::SideColored(line, sum.volume > 0 ? FormatAmountCell(sum.first, sum.amount)
                                                                     : CString(kNoValueText));
         },
     .sortKey =
         [](const FillLine& line) {
             return EntrySortKey{line.row.amount, {}};
         }},
    SumVolumeColumn<&FillRow::unmatchedVolume, OrderFigure::Volume | OrderFigure::MatchedVolume |
                                                   OrderFigure::CancelledVolume>(IDS_COL_UNMATCHED_VOLUME),
};

// Until the user sorts, the rows go by their order time, which has no column.
constexpr int kOrderTimeSort = std::size(kColumns);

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

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        if (item == kOrderTimeSort)
            return {GetRow(entry).first.orderTime.GetTime(), {}};
        return CViewFillsBase::BuildSortKey(entry, item);
    }

    SortOrder GetDefaultSort() const override { return {kOrderTimeSort, SortDirection::Descending}; }

    CMatchSums m_sums;
};

const ViewClass<CViewVorlOrderMatch> kClass{"CViewVorlOrderMatch", kOrdersFamily, "委託成交彙總"};

} // namespace
