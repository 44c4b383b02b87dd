// The screen of the day's Hong Kong fills, one by one or merged by account, symbol and market.
#include "framework/controls/ComboChoices.h"
#include "framework/controls/CurrencyName.h"
#include "framework/orders/CellTexts.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/proxy/HKQueries.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"
#include "views/hk/HKFills.h"
#include "views/hk/HKMarkets.h"
#include "views/hk/ViewHKDayReport.h"

namespace {

// Shows the stored fills of a day in a virtual grid, which fetches texts and sort keys by entry
// number. Replies are only stored by StoreResult; RefreshRows then filters them by market, merges
// them or lists them singly, and builds m_rows. A change of market repeats that last step alone,
// while a change of mode also sends a new query. The mode must agree in three places: the request,
// the merging and the visible columns.
constexpr TimeWriting kDateAndTime = TimeWriting::DayAndTime;

enum class HKFillMode
{
    Merged = 0,
    Detail = 1
};

constexpr Choice<HKFillMode> kModes[] = {{IDS_MODE_SUMMARY, HKFillMode::Merged}, {IDS_MODE_DETAIL, HKFillMode::Detail}};

// The record keeps the server's figures, and the order is imported from it for what the cells take
// from an order, such as the account text, the symbol and the times.
struct HKFillRow
{
    KXP_QUERYMATCH_RECORD_HK record;
    COrder order;
    CString marketName;
};

using Column = VirtualColumn<HKFillRow, EntrySortKey>;

EntrySortKey TextKey(const CString& text)
{
    return {MakeTextKey(text), {}};
}

CellMetrics AccountCell(const HKFillRow& row)
{
    return PlainCell(row.order.accountText);
}

CellMetrics FillTimeCell(const HKFillRow& row)
{
    return PlainCell(FormatTimeCell(row.order.matchTime, kDateAndTime));
}

CellMetrics SideCell(const HKFillRow& row)
{
    // A side of None falls into the sell branch here, but the next line gives it an empty text, so
    // it is never shown as a sale.
    const UINT side = row.order.side == Side::Buy ? IDS_SIDE_BUY : IDS_SIDE_SELL;
    return SideColoredCell(row.order, row.order.side == Side::None ? CString() : LoadStringById(side));
}

CellMetrics PriceCell(const HKFillRow& row)
{
    return PlainCell(HKPriceText(row.order, row.record.price));
}

CellMetrics FeeCell(const HKFillRow& row)
{
    return PlainCell(HKAmountText(row.record.fee));
}

CellMetrics OrderNoCell(const HKFillRow& row)
{
    return PlainCell(row.order.orderNo.empty() ? row.order.orderId : row.order.orderNo);
}

CellMetrics OrderTimeCell(const HKFillRow& row)
{
    return PlainCell(FormatTimeCell(row.order.orderTime, kDateAndTime));
}

CellMetrics SourceCell(const HKFillRow& row)
{
    return PlainCell(row.record.sourceName);
}

// Columns whose position is needed further down have a named cell function, because ItemOf finds a
// column by it. Sort keys are mostly made from the values behind the cells, so that times and
// amounts sort by size and not by their written form.
constexpr Column kColumns[] = {
    {.caption = IDS_COL_ACCOUNT,
     .width = 180,
     .cell = &AccountCell,
     .sortKey = [](const HKFillRow& row) { return TextKey(row.order.accountText); }},
    {.caption = IDS_COL_MATCH_TIME,
     .width = 140,
     .cell = &FillTimeCell,
     .sortKey =
         [](const HKFillRow& row) {
             return EntrySortKey{row.order.matchTime.GetTime(), {}};
         }},
    {.caption = IDS_COL_SIDE,
     .cell = &SideCell,
     .sortKey =
         [](const HKFillRow& row) {
             return EntrySortKey{MakeCodeKey(row.record.side), {}};
         }},
    {.caption = IDS_COL_MARKET,
     .width = 90,
     .cell = [](const HKFillRow& row) { return PlainCell(row.marketName); },
     .sortKey = [](const HKFillRow& row) { return TextKey(row.marketName); }},
    {.caption = IDS_COL_SYMBOL,
     .width = 140,
     .cell = [](const HKFillRow& row) { return PlainCell(row.order.FormatSymbolString()); },
     .sortKey = [](const HKFillRow& row) { return TextKey(row.order.symbol); }},
    {.caption = IDS_COL_FILL_VOLUME,
     .width = 80,
     .align = Align::Right,
     .cell = [](const HKFillRow& row) { return PlainCell(HKVolumeText(row.order, row.record.volume)); },
     .sortKey =
         [](const HKFillRow& row) {
             // Sorted in the order's own unit: 2000 shares at a unit of 1000 count as 2, and 500
             // shares at a unit of 1 count as 500 and so rank above them.
             return EntrySortKey{MakeCodeKey(row.record.volume / row.order.GetVolUnit()), {}};
         }},
    {.caption = IDS_COL_HK_FILL_PRICE,
     .width = 80,
     .align = Align::Right,
     .cell = &PriceCell,
     .sortKey =
         [](const HKFillRow& row) {
             // A fill without a price sorts as if its price were 0.
             return EntrySortKey{row.record.price.value_or(0), {}};
         }},
    {.caption = IDS_COL_MATCH_AMOUNT,
     .width = 100,
     .align = Align::Right,
     .cell = [](const HKFillRow& row) { return PlainCell(HKAmountText(row.record.amount)); },
     .sortKey =
         [](const HKFillRow& row) {
             return EntrySortKey{row.record.amount, {}};
         }},
    {.caption = IDS_COL_CURRENCY,
     .cell = [](const HKFillRow& row) { return PlainCell(CurrencyName(row.record.currency)); },
     .sortKey = [](const HKFillRow& row) { return TextKey(CurrencyName(row.record.currency)); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .cell = [](const HKFillRow& row) { return PlainCell(HKSettlementText(row.record.settlement)); },
     .sortKey =
         [](const HKFillRow& row) {
             return EntrySortKey{MakeCodeKey(row.record.settlement), {}};
         }},
    {.caption = IDS_COL_FEE,
     .align = Align::Right,
     .visible = false,
     .cell = &FeeCell,
     .sortKey =
         [](const HKFillRow& row) {
             return EntrySortKey{row.record.fee, {}};
         }},
    {.caption = IDS_COL_ORDER_NO,
     .visible = false,
     .cell = &OrderNoCell,
     .sortKey = [](const HKFillRow& row) { return TextKey(row.order.orderNo); }},
    {.caption = IDS_COL_ORDER_TIME,
     .width = 140,
     .visible = false,
     .cell = &OrderTimeCell,
     .sortKey =
         [](const HKFillRow& row) {
             return EntrySortKey{row.order.orderTime.GetTime(), {}};
         }},
    {.caption = IDS_COL_SOURCE,
     .cell = &SourceCell,
     .sortKey = [](const HKFillRow& row) { return TextKey(row.record.sourceName); }},
};

constexpr ViewTraits kTraits{.title = IDS_TITLE_MATCHES, .accounts = IsHKAccount, .allAccountsItem = true};

class CViewVorlHKQueryMatch : public CViewHKDayReport
{
public:
    CViewVorlHKQueryMatch()
        : CViewHKDayReport(kHKQueryMatchForm, kTraits, kColumns, IDC_HK_COMBO2, ItemOf(kColumns, &AccountCell))
    {
        FillCombo<HKFillMode>(m_mode, kModes);
        // Chosen before the handlers are set and before any query, so the first request has a
        // definite mode. GetMode falls back to the same value when nothing is selected.
        m_mode.SelectData(HKFillMode::Detail);
        // Another mode is another question to the server.
        OnCommand(IDC_HK_COMBO1, [this] {
            // Columns and caption change at once; the rows for the new mode follow with the reply.
            ApplyColumnVisibility();
            PostCommand(IDC_QUERY);
        });
        OnCommand(IDC_HK_COMBO2, [this] { ApplyFilters(); });
        WatchTradeEvents(kFillCategory);
    }

private:
    HKFillMode GetMode() const { return m_mode.GetSelectedData<HKFillMode>().value_or(HKFillMode::Detail); }

    void SetUpView() override
    {
        CViewHKDayReport::SetUpView();
        // The traits ask for no automatic query, so the first one is posted here, after the base
        // class has set up its controls.
        PostCommand(IDC_QUERY);
    }

    void SaveCacheChoices(CQvtCacheItem& item) const override { item.choices = {m_mode.GetCurSel(), 0}; }

    void RestoreCacheChoices(const CQvtCacheItem& item) override
    {
        const int mode = item.choices[0];
        // A cached position outside the list is ignored, and the mode chosen before stays.
        if (mode >= 0 && mode < m_mode.GetCount())
            m_mode.SetCurSel(mode);
    }

    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        const bool detail = GetMode() == HKFillMode::Detail;
        // The caption is set here as well, though the method reads like a plain getter, so it
        // follows the mode whenever the visibility is asked for. A merged row has an average price
        // and no single source or fill time, hence the two columns hidden with it.
        m_report.FindColumn(ItemOf(kColumns, &PriceCell))
            ->SetCaption(LoadStringById(detail ? IDS_COL_HK_FILL_PRICE : IDS_COL_AVERAGE_PRICE));
        return {{ItemOf(kColumns, &SourceCell), detail},
                {ItemOf(kColumns, &FillTimeCell), detail},
                {ItemOf(kColumns, &FeeCell), false},
                {ItemOf(kColumns, &OrderNoCell), false},
                {ItemOf(kColumns, &OrderTimeCell), false}};
    }

    std::shared_ptr<ITSRequest> MakeGroupRequest(MarketKind) override
    {
        const int date = GetHKTradeDate();
        // The server is told the mode too, which is why switching it needs a new request and not
        // just a rebuild of the rows.
        return KXPRequest_HKQueryMatch(
            DealMgr()->GetTSObject(),
            {.tradeDate = date, .automatic = !IsUserQueryActive(), .merged = GetMode() == HKFillMode::Merged});
    }

    bool StoreResult(const ITSResult& result, MarketKind) override
    {
        return StoreRecords(KXPResult_HKQueryMatch(result), m_store);
    }

    void ClearStore() override { m_store.clear(); }

    void RefreshRows() override
    {
        // These pointers lead into m_store and hold only while it is unchanged. They are used
        // within this method alone; the rows built below own their records.
        std::vector<const KXP_QUERYMATCH_RECORD_HK*> shown;
        for (const KXP_QUERYMATCH_RECORD_HK& record : m_store) {
            // Fills are kept to the market itself, without its sub-markets.
            if (PassesHKMarket(m_market.GetMarkets(), m_market.GetChosenId(), record.market, false))
                shown.push_back(&record);
        }
        // The market filter has already run, so a merged row is made only of fills that pass it.
        std::vector<KXP_QUERYMATCH_RECORD_HK> records =
            GetMode() == HKFillMode::Merged ? MergeHKFills(shown) : DistinctHKFills(shown);

        m_rows.clear();
        m_rows.reserve(records.size());
        for (KXP_QUERYMATCH_RECORD_HK& record : records) {
            HKFillRow row{.record = std::move(record)};
            // Read from row.record, because the loop's record was moved from on the line above and
            // must not be used again.
            row.order.ImportHKMatchData(row.record);
            // The order has no way to say that a price is missing and gets 0, while the record
            // keeps the empty value for PriceCell.
            row.order.price = row.record.price.value_or(0);
            // A record whose order cannot be completed is left out, so m_rows can be shorter than
            // records; the space reserved is an upper bound.
            if (!CompleteOrder(row.order))
                continue;
            row.marketName = HKMarketName(m_market.GetMarkets(), row.record.market);
            m_rows.push_back(std::move(row));
        }
        // Must come last: the count given here is the range of entry numbers that the grid may ask
        // for, and the methods below index m_rows with them directly.
        ShowEntries(m_rows.size());
    }

    CellMetrics GetCellValue(int entry, RowKind, int item) const override
    {
        return CellOf<HKFillRow>(kColumns, item, m_rows[entry]);
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        return SortKeyOf<HKFillRow>(kColumns, item, m_rows[entry]);
    }

    COrder GetEntryOrder(int entry) const override { return m_rows[entry].order; }

    // The newest order comes first, by the time of the order and not of the fill, although that
    // column is hidden.
    SortOrder GetDefaultSort() const override { return {ItemOf(kColumns, &OrderTimeCell), SortDirection::Descending}; }

    CComboBox m_mode{this, IDC_HK_COMBO1};
    std::vector<KXP_QUERYMATCH_RECORD_HK> m_store; // every answered group's records, in arrival order
    // Rebuilt as a whole by RefreshRows; an entry number is an index into it.
    std::vector<HKFillRow> m_rows;
};

const ViewClass<CViewVorlHKQueryMatch> kClass{"CViewVorlHKQueryMatch", kHKFamily, IDS_TITLE_MATCHES};

} // namespace
