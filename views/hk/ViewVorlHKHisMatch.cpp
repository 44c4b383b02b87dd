// The Hong Kong fills of an account on earlier days, of one market and one symbol or of all.
#include "framework/orders/CellTexts.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"
#include "views/hk/HKFillHistory.h"
#include "views/hk/ViewHKHistory.h"

namespace {

constexpr const char* kDateTime = "%Y/%m/%d %H:%M:%S";

// What a cell is made of: the fill as the server listed it, as an order, and the name of its market.
struct FillCell
{
    const HKFillHistoryRow& row;
    const COrder& order;
    const CString& marketName;
};

using FillColumn = QvqFieldReport<CellMetrics (*)(const FillCell&), EntrySortKey (*)(const FillCell&)>;

EntrySortKey Key(SortKey key)
{
    return {std::move(key), {}};
}

EntrySortKey VolumeKey(const COrder& order)
{
    return Key(MakeCodeKey(order.matchedVolume / std::max<std::int64_t>(order.GetVolUnit(), 1)));
}

CellMetrics SideCell(const FillCell& cell)
{
    const Side side = cell.order.side;
    return SideColoredCell(
        cell.order, side == Side::None ? CString() : LoadStringById(side == Side::Buy ? IDS_SIDE_BUY : IDS_SIDE_SELL));
}

CellMetrics SourceCell(const FillCell& cell)
{
    return PlainCell(HKSourceText(cell.order.sourceName, cell.row.priceType));
}

constexpr FillColumn kColumns[] = {
    {.caption = IDS_COL_ORDER_TIME,
     .width = 140,
     .visible = false,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(FormatTimeCell(cell.order.orderTime, kDateTime)); },
     .sortKey = [](const FillCell& cell) { return Key(cell.order.orderTime.GetTime()); }},
    {.caption = IDS_COL_MATCH_TIME,
     .width = 140,
     .cell = [](const FillCell& cell) { return PlainCell(FormatTimeCell(cell.order.matchTime, kDateTime)); },
     .sortKey = [](const FillCell& cell) { return Key(cell.order.matchTime.GetTime()); }},
    {.caption = IDS_COL_SIDE,
     .exportAsText = true,
     .cell = &SideCell,
     .sortKey = [](const FillCell& cell) { return Key(MakeCodeKey(static_cast<int>(cell.order.side))); }},
    {.caption = IDS_COL_MARKET,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(cell.marketName); },
     .sortKey = [](const FillCell& cell) { return Key(MakeTextKey(cell.marketName)); }},
    {.caption = IDS_COL_HK_PRODUCT,
     .width = 140,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(cell.order.FormatSymbolString()); },
     .sortKey = [](const FillCell& cell) { return Key(MakeTextKey(cell.order.symbol)); }},
    {.caption = IDS_COL_HK_EXECUTED_VOLUME,
     .align = Align::Right,
     .cell = [](const FillCell& cell) { return PlainCell(HKVolumeText(cell.order, cell.order.matchedVolume, false)); },
     .sortKey = [](const FillCell& cell) { return VolumeKey(cell.order); }},
    {.caption = IDS_COL_MATCH_PRICE,
     .align = Align::Right,
     .cell = [](const FillCell& cell) { return PlainCell(HKPriceText(cell.order, cell.order.price)); },
     .sortKey = [](const FillCell& cell) { return Key(cell.order.price); }},
    {.caption = IDS_COL_MATCH_AMOUNT,
     .align = Align::Right,
     .cell = [](const FillCell& cell) { return PlainCell(HKAmountText(cell.order.amount)); },
     .sortKey = [](const FillCell& cell) { return Key(cell.order.amount); }},
    {.caption = IDS_COL_CURRENCY,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(cell.order.currency); },
     .sortKey = [](const FillCell& cell) { return Key(MakeTextKey(cell.order.currency)); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .exportAsText = true,
     .cell = [](const FillCell& cell) { return PlainCell(HKSettlementText(cell.row.settlement)); },
     .sortKey = [](const FillCell& cell) { return Key(MakeCodeKey(cell.row.settlement)); }},
    {.caption = IDS_COL_SOURCE,
     .exportAsText = true,
     .cell = &SourceCell,
     .sortKey = [](const FillCell& cell) { return Key(MakeTextKey(cell.order.sourceName)); }},
};

class CViewVorlHKHisMatch : public CViewHKHistory
{
public:
    CViewVorlHKHisMatch() : CViewHKHistory(kHKFillHistoryForm, kColumns, "eHKQueryHisMatch") {}

private:
    std::optional<size_t> ReadEntries(const CString& reply) override
    {
        const std::optional<size_t> count = KeepRows(m_rows, ParseHKFillHistory(reply));
        m_marketNames.clear();
        for (const HKFillHistoryRow& row : m_rows)
            m_marketNames.push_back(MarketNameOf(row.market));
        return count;
    }

    COrder MakeOrder(int entry) const override { return MakeHKFillOrder(m_rows[entry]); }

    CellMetrics GetEntryCell(int entry, RowKind, int item) const override
    {
        const COrder order = GetEntryOrder(entry);
        const FillColumn& column = kColumns[item];
        return column.cell ? column.cell({m_rows[entry], order, m_marketNames[entry]}) : CellMetrics{};
    }

    EntrySortKey GetEntrySortKey(int entry, int item) const override
    {
        const COrder order = MakeOrder(entry);
        const FillColumn& column = kColumns[item];
        return column.sortKey ? column.sortKey({m_rows[entry], order, m_marketNames[entry]}) : EntrySortKey{};
    }

    std::vector<HKFillHistoryRow> m_rows;
    std::vector<CString> m_marketNames; // one an entry
};

const ViewClass<CViewVorlHKHisMatch> kClass{"CViewVorlHKHisMatch", kHKFamily, "港股歷史成交"};

} // namespace
