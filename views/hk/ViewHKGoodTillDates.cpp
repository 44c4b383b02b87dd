/*
 * Shows Hong Kong good-till-date orders through one column table. Each group's answer is parsed
 * into m_store, and RefreshRows builds m_lines from it: it filters by market, may sort, makes an
 * order of each record and looks up the market's name. Cells, sort keys and GetLineAt then read
 * m_lines by entry, so an entry number holds only until the next rebuild. The symbol goes to the
 * server with the request, while the market is applied here to records already received.
 */
#include "views/hk/ViewHKGoodTillDates.h"

#include "framework/orders/CellTexts.h"
#include "platform/base/Format.h"
#include "platform/proxy/HKQueries.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"

namespace {

constexpr TimeWriting kDateTime = TimeWriting::DayAndTime;
constexpr TimeWriting kDate = TimeWriting::Day;

// The one-part keys leave the second part of EntrySortKey empty.
EntrySortKey TextKey(const CString& text)
{
    return {MakeTextKey(text), {}};
}

EntrySortKey NumberKey(double value)
{
    return {value, {}};
}

// Sorts by the volume counted in the order's own unit, not in shares: 2000 shares in units of 500
// give 4 and come below 1000 shares in units of 100, which give 10.
EntrySortKey VolumeKey(const HKGoodTillDateLine& row, std::int64_t volume)
{
    return {MakeCodeKey(volume / row.order.GetVolUnit()), {}};
}

// A named function and not a lambda like the other cells, because kAccountItem finds the account
// column by this address.
CellMetrics AccountCell(const HKGoodTillDateLine& row)
{
    return PlainCell(row.order.accountText);
}

// An expiry date of 0 means none and gives a default CTime, so the cell and the sort key both
// treat it as an unset time. Any other date is converted with a time of 0.
CTime ExpiryOf(const HKGoodTillDateLine& row)
{
    return row.record.expiryDate == 0 ? CTime() : COrderUtil::ConvertTime(row.record.expiryDate, 0);
}

// The cells read the server's record where its own wording or figure is shown, and the order where
// the shared formatting needs one. A column placed elsewhere in the table needs no other change,
// since each carries its own cell and key.
constexpr HKGoodTillDateColumn kColumns[] = {
    {.caption = IDS_COL_ACCOUNT,
     .width = 180,
     .cell = &AccountCell,
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.order.accountText); }},
    {.caption = IDS_COL_ORDER_TIME,
     .width = 140,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(FormatTimeCell(row.order.orderTime, kDateTime)); },
     .sortKey =
         [](const HKGoodTillDateLine& row) {
             return EntrySortKey{row.order.orderTime.GetTime(), {}};
         }},
    {.caption = IDS_COL_HK_EXPIRY_DATE,
     .width = 80,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(FormatTimeCell(ExpiryOf(row), kDate)); },
     .sortKey =
         [](const HKGoodTillDateLine& row) {
             return EntrySortKey{ExpiryOf(row).GetTime(), {}};
         }},
    {.caption = IDS_COL_SIDE,
     .cell = [](const HKGoodTillDateLine& row) { return HKSideCell(row.order); },
     .sortKey =
         [](const HKGoodTillDateLine& row) {
             // The price kind leads and the side follows, so orders group by price kind first:
             // kind 1 with side 0 gives "1_0".
             return TextKey(Format("%d_%d", static_cast<int>(row.order.priceKind), static_cast<int>(row.order.side)));
         }},
    {.caption = IDS_COL_MARKET,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(row.marketName); },
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.marketName); }},
    {.caption = IDS_COL_SYMBOL,
     .width = 140,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(row.order.FormatSymbolString()); },
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.order.symbol); }},
    {.caption = IDS_COL_HK_ORDER_TYPE,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(row.record.orderTypeName); },
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.record.orderTypeName); }},
    {.caption = IDS_COL_HK_TRIGGER_PRICE,
     .align = Align::Right,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(HKPriceOrDash(row.order, row.record.triggerPrice)); },
     .sortKey = [](const HKGoodTillDateLine& row) { return NumberKey(row.record.triggerPrice); }},
    {.caption = IDS_COL_PRICE_ORDERED,
     .align = Align::Right,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(HKPriceText(row.order, row.record.price)); },
     .sortKey = [](const HKGoodTillDateLine& row) { return NumberKey(row.order.price); }},
    {.caption = IDS_COL_HK_QUANTITY,
     .align = Align::Right,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(HKVolumeText(row.order, row.record.quantity)); },
     .sortKey = [](const HKGoodTillDateLine& row) { return VolumeKey(row, row.order.volume); }},
    {.caption = IDS_COL_ORDER_STATUS,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(row.record.salesStatus); },
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.record.salesStatus); }},
    {.caption = IDS_COL_HK_EXECUTED_VOLUME,
     .align = Align::Right,
     .cell =
         [](const HKGoodTillDateLine& row) { return PlainCell(HKVolumeText(row.order, row.record.executed, false)); },
     .sortKey = [](const HKGoodTillDateLine& row) { return VolumeKey(row, row.order.matchedVolume); }},
    {.caption = IDS_COL_HK_UNEXECUTED_VOLUME,
     .align = Align::Right,
     .cell =
         [](const HKGoodTillDateLine& row) { return PlainCell(HKVolumeText(row.order, row.record.unexecuted, false)); },
     .sortKey = [](const HKGoodTillDateLine& row) { return VolumeKey(row, row.order.unmatchedVolume); }},
    {.caption = IDS_COL_HK_EXECUTION_STATUS,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(row.record.status); },
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.record.status); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(HKSettlementText(row.record.settlement)); },
     .sortKey =
         [](const HKGoodTillDateLine& row) {
             return EntrySortKey{MakeCodeKey(row.record.settlement), {}};
         }},
    {.caption = IDS_COL_ORDER_NO,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(row.order.orderNo); },
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.order.orderNo); }},
    {.caption = IDS_COL_SOURCE,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(row.record.channel); },
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.record.channel); }},
    {.caption = IDS_ERROR_MESSAGE,
     .width = 140,
     .cell = [](const HKGoodTillDateLine& row) { return PlainCell(row.record.errorMessage); },
     .sortKey = [](const HKGoodTillDateLine& row) { return TextKey(row.record.errorMessage); }},
};

// Position of the account column within kColumns alone; the constructor shifts it for columns that
// a screen puts in front.
constexpr int kAccountItem = ItemOf(kColumns, &AccountCell);

} // namespace

std::span<const HKGoodTillDateColumn> HKGoodTillDateColumns()
{
    return kColumns;
}

// The columns must end with all of kColumns, since the account's position is worked out from the
// difference in length. With 18 shared columns and two put before them, 20 - 18 + 0 makes the
// account item 2. Only the span and the service pointer are kept, so the column array and the
// service name must outlive the view.
CViewHKGoodTillDates::CViewHKGoodTillDates(const ViewTraits& traits, std::span<const HKGoodTillDateColumn> columns,
                                           const char* service)
    : CViewHKDayReport(kHKOrderHistoryForm, traits, columns, IDC_HK_COMBO2,
                       static_cast<int>(columns.size() - std::size(kColumns)) + kAccountItem),
      m_columns(columns), m_service(service)
{}

void CViewHKGoodTillDates::SetUpView()
{
    m_market.Fill(CHKMarketCombo::AllItem::FromList);
    CViewHKDayReport::SetUpView();
    // The shared form may lack the button, hence the check.
    if (CWnd* exportButton = GetDlgItem<CWnd>(IDC_EXPORT))
        exportButton->ShowWindow(false);
}

// Needs the form's controls to exist, so it belongs after the window is set up; a control that is
// not found is passed over.
void CViewHKGoodTillDates::HideDates()
{
    for (const ControlId unused : {IDC_HK_DATE_LABEL, IDC_DATE_FROM, IDC_HK_DATE_TO_LABEL, IDC_DATE_TO}) {
        if (CWnd* control = GetDlgItem<CWnd>(unused))
            control->ShowWindow(false);
    }
}

// MakeGroupRequest takes its trade id from the symbol stored here, so this has to run before the
// requests are made.
bool CViewHKGoodTillDates::ReadTypedFilters()
{
    return m_symbol.SetQuerySymbol(ResolveTypedSymbol(m_symbol, SymbolMarket::HongKong));
}

// The market kind is ignored, as the base was given Hong Kong alone. MakeParams lets each screen
// put its service's own parameters around the symbol.
std::shared_ptr<ITSRequest> CViewHKGoodTillDates::MakeGroupRequest(MarketKind)
{
    return KXPRequest_MIXHKQueryData(DealMgr()->GetTSObject(), m_service, MakeParams(m_symbol.GetQueryTradeId()));
}

bool CViewHKGoodTillDates::StoreResult(const ITSResult& result, MarketKind)
{
    return StoreRecords(ParseHKGoodTillDates(result.GetReplyText()), m_store);
}

// Empties the shown lines only; m_store is emptied by ClearStore.
void CViewHKGoodTillDates::ClearRecords()
{
    CViewHKDayReport::ClearRecords();
    m_lines.clear();
}

// Works on copies of the records, so m_store stays whole and another market can be shown without a
// new query. Every line is made anew, so its tick starts unset.
void CViewHKGoodTillDates::RefreshRows()
{
    std::vector<HKGoodTillDateRow> shown;
    for (const HKGoodTillDateRow& record : m_store) {
        if (PassesHKMarket(m_market.GetMarkets(), m_market.GetChosenId(), record.market, true))
            shown.push_back(record);
    }
    // Sorting comes before the lines are made, so that entry numbers already follow the wanted
    // order.
    if (ShowsNewestFirst())
        ArrangeNewestFirst(shown);
    m_lines.clear();
    for (HKGoodTillDateRow& record : shown) {
        HKGoodTillDateLine line{.record = std::move(record)};
        // The order is made from the record in its final place in the line, after the move; the
        // moved-from element of shown is not read again.
        line.order = MakeHKGoodTillDateOrder(line.record);
        // A record whose order cannot be completed gets no line, so there may be fewer lines than
        // records that pass the market filter.
        if (!CompleteOrder(line.order))
            continue;
        line.marketName = HKMarketName(m_market.GetMarkets(), line.record.market);
        m_lines.push_back(std::move(line));
    }
    ShowEntries(m_lines.size());
}

CellMetrics CViewHKGoodTillDates::GetCellValue(int entry, RowKind, int item) const
{
    return CellOf(m_columns, item, m_lines[entry]);
}

EntrySortKey CViewHKGoodTillDates::BuildSortKey(int entry, int item) const
{
    return SortKeyOf(m_columns, item, m_lines[entry]);
}

// A row on screen is not an entry number: GetLine maps it first, and a row without a line gives
// null. The pointer holds only until m_lines is next rebuilt or cleared.
HKGoodTillDateLine* CViewHKGoodTillDates::GetLineAt(int row)
{
    const Line* line = GetLine(row);
    return line ? &m_lines[line->entry] : nullptr;
}

const HKGoodTillDateLine* CViewHKGoodTillDates::GetLineAt(int row) const
{
    const Line* line = GetLine(row);
    return line ? &m_lines[line->entry] : nullptr;
}
