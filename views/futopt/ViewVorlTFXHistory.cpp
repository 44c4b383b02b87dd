// The screens of a futures account's fills and orders on earlier days: one row a fill or an order, two for a two-leg
// product, with the contracts filled under the fills.
#include "framework/detail/ViewVorlDetailDlg.h"
#include "framework/history/ViewHistoryReport.h"
#include "framework/lists/SummaryList.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeFormatUtil.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/FutOptHistory.h"
#include "views/futopt/SideColor.h"

namespace {

// What a cell is made of: the entry's order, the row's leg and both legs of the entry; and the order as the server
// lists it, on the orders' screen.
struct HistoryCell
{
    // A HistoryCell is built in GetOrderCell as the argument of one call and holds references, so
    // a maker must not keep it.
    const COrder& order;
    RowKind kind;
    // The leg that this row shows: the same object as first, except in a second-leg row.
    const HistoryLeg& leg;
    // Present in a second-leg row too, because ContractText takes both.
    const HistoryLeg& first;
    // Null on the fills' screen, which leaves ListedOrderOf as the base has it; a maker that reads
    // it must test it first.
    const FutOptHisOrderRow* listed = nullptr;

    bool IsSecondLeg() const { return kind == RowKind::SecondLeg; }
};

using HistoryCellMaker = CellMetrics (*)(const HistoryCell&);
using HistoryKey = EntrySortKey (*)(const COrder&);
using HistoryColumn = QvqFieldReport<HistoryCellMaker, HistoryKey>;

constexpr int kHistoryDecimals = 4;

// Fills the first part of the two-part sort key and leaves the second empty.
EntrySortKey Key(SortKey key)
{
    return {std::move(key), {}};
}

CString TimeText(CTime time)
{
    // A default CTime stands for a time not given, and is left blank instead of being written out
    // as a date.
    return time == CTime() ? CString() : time.Text(TimeWriting::DayAndTime);
}

CString SideText(Side side)
{
    // A side that is neither buy nor sell still gets a text, so the cell is not blank.
    return LoadStringById(side == Side::Buy ? IDS_SIDE_BUY : side == Side::Sell ? IDS_SIDE_SELL : IDS_SIDE_UNKNOWN);
}

CString HistoryPrice(std::optional<double> price)
{
    if (!price)
        return {};
    // The inner Format turns "%%.%df" and 4 into "%.4f", and the outer one applies that to the
    // price: 17.5 becomes 17.5000 before ConvertNumber sees it.
    return COrderUtil::ConvertNumber(Format(Format("%%.%df", kHistoryDecimals), *price));
}

// A cell of the first leg only, in the colour of the order's side.
template <CString (*Text)(const COrder&)>
CellMetrics FirstLegText(const HistoryCell& cell)
{
    // The second row keeps its colour without a text, where OrderText on the orders' screen
    // returns a wholly empty cell.
    if (cell.IsSecondLeg())
        return {.color = SideColor(cell.order.side)};
    return {.text = Text(cell.order), .color = SideColor(cell.order.side)};
}

// Text and colour both go by the row's own leg, so an order that buys one leg and sells the other
// shows each in its own colour. The other cells of a fill take the order's side.
CellMetrics SideCell(const HistoryCell& cell)
{
    return {.text = SideText(cell.leg.side), .color = SideColor(cell.leg.side)};
}

CellMetrics ContractCell(const HistoryCell& cell)
{
    return {.text = ContractText(cell.leg, cell.first, cell.order.dealKind), .color = SideColor(cell.order.side)};
}

// A two-leg order sorts by its second leg.
EntrySortKey SideKey(const COrder& order)
{
    // The key is the character code of the side, widened to an integer. A one-leg order has only
    // its own side to go by.
    return Key(std::int64_t{static_cast<char>(IsTwoLeg(order.dealKind) ? order.side2 : order.side)});
}

EntrySortKey ContractKey(const COrder& order)
{
    // The same leg as in SideKey, so sorting by side and sorting by contract look at the same row
    // of a two-leg order.
    return Key(Big5SortKey(IsTwoLeg(order.dealKind) ? order.symbol2 : order.symbol));
}

// What the two histories share beyond the frame.
class CViewFutOptHistory : public CViewHistoryReport
{
public:
    // The span is kept and not copied, so the columns must outlive the view; both callers pass
    // constexpr arrays of this file.
    CViewFutOptHistory(const Form& form, UINT title, std::span<const HistoryColumn> columns)
        : CViewHistoryReport(form, MakeTraits(title), columns), m_columns(columns)
    {}

protected:
    // Falls back to the choice that FillFilter selects, so a combo without a selection narrows
    // nothing.
    TradeType GetFilter() const { return m_filter.GetSelectedData<TradeType>().value_or(TradeType::AllFutures); }

    // An order knows the entry that it was made of.
    static COrder WithEntry(COrder order, int entry)
    {
        // This index is the only way back from an order to its row: GetOrderCell reads it to find
        // the legs, and an order without it gets blank cells.
        order.origin = RowIndex{entry};
        return order;
    }

    // GetOrderCell dereferences the second pointer only for a second-leg row. Both overrides point
    // into m_rows, so the pointers hold only until the rows are next replaced.
    virtual std::pair<const HistoryLeg*, const HistoryLeg*> LegsOf(int entry) const = 0;
    virtual const FutOptHisOrderRow* ListedOrderOf(int /*entry*/) const { return nullptr; }

private:
    // Today's orders and fills are the live screens'; the histories end the day before.
    static constexpr ViewTraits MakeTraits(UINT title)
    {
        // Static, because the constructor calls it for the base's arguments, before this object
        // has any members.
        ViewTraits traits = HistoryTraits(title, IsFutOptAccount);
        traits.datesEndYesterday = true;
        return traits;
    }

    // No symbol box: the product filter is all that narrows the reply.
    std::optional<ResolvedSymbol> ResolveQuerySymbol() override { return ResolvedSymbol{}; }

    void FillFilter() override
    {
        // Emptied first, so that filling the combo again does not double its entries.
        m_filter.ResetContent();
        m_filter.AddString(LoadStringById(IDS_FILTER_ALL_TRADE_TYPES), TradeType::AllFutures);
        m_filter.AddString(LoadStringById(IDS_FILTER_FUTURES), TradeType::Futures);
        m_filter.AddString(LoadStringById(IDS_FILTER_OPTIONS), TradeType::Option);
        // Selects the entry added first, AllFutures, so the order of the AddString calls matters.
        m_filter.SetCurSel(0);
    }

    CellMetrics GetOrderCell(const COrder& order, RowKind kind, int item) const final
    {
        const RowIndex* entry = std::get_if<RowIndex>(&order.origin);
        // The tests run left to right: the item is checked against both ends of the span before it
        // is used as an index. A column without a cell maker gives an empty cell as well.
        if (!entry || item < 0 || item >= std::ssize(m_columns) || !m_columns[item].cell)
            return {};
        const auto [first, second] = LegsOf(entry->row);
        // The values are in the order of HistoryCell's fields, order, kind, leg, first and listed.
        // Moving a field there means changing this list.
        return m_columns[item].cell(
            {order, kind, kind == RowKind::SecondLeg ? *second : *first, *first, ListedOrderOf(entry->row)});
    }

    EntrySortKey GetOrderSortKey(const COrder& order, int item) const final
    {
        // A column without a sort key, or an item outside the columns, sorts by an empty key. The
        // bounds come first here too, as they guard the index.
        const bool known = item >= 0 && item < std::ssize(m_columns) && m_columns[item].sortKey;
        return known ? m_columns[item].sortKey(order) : EntrySortKey{};
    }

    std::span<const HistoryColumn> m_columns;
};

// Fills.

CString FillTimeText(const COrder& fill)
{
    return TimeText(fill.matchTime);
}

CellMetrics FillTimeCell(const HistoryCell& cell)
{
    return FirstLegText<&FillTimeText>(cell);
}

CellMetrics FillVolumeCell(const HistoryCell& cell)
{
    // Each leg has its own quantity, so both rows of a two-leg fill show one. A missing quantity
    // is blank, while 0 is written as 0.
    const CString text = cell.leg.quantity ? Format("%d", *cell.leg.quantity) : CString();
    return {.text = text, .color = SideColor(cell.order.side)};
}

CellMetrics FillPriceCell(const HistoryCell& cell)
{
    // The price is the leg's own, so a two-leg fill can show two different prices.
    return {.text = HistoryPrice(cell.leg.price), .color = SideColor(cell.order.side)};
}

CString CurrencyText(const COrder& fill)
{
    // The currency's code stands in when there is no name. The column sorts by the code either
    // way.
    return fill.currencyName.empty() ? fill.currency : fill.currencyName;
}

CellMetrics FillCurrencyCell(const HistoryCell& cell)
{
    return FirstLegText<&CurrencyText>(cell);
}

// The item number that GetOrderCell receives is an index into this array. Fields not named in an
// entry keep the defaults of HistoryColumn; the currency column starts hidden.
constexpr HistoryColumn kFillColumns[] = {
    {.caption = IDS_COL_MATCH_TIME,
     .width = 130,
     .exportAsText = true,
     .cell = &FillTimeCell,
     .sortKey = [](const COrder& fill) { return Key(fill.tradeDate.GetTime()); }},
    {.caption = IDS_COL_HISTORY_FILL_SIDE, .exportAsText = true, .cell = &SideCell, .sortKey = &SideKey},
    {.caption = IDS_COL_HISTORY_FILL_CONTRACT,
     .width = 180,
     .exportAsText = true,
     .cell = &ContractCell,
     .sortKey = &ContractKey},
    {.caption = IDS_COL_MATCH_VOLUME,
     .align = Align::Right,
     .cell = &FillVolumeCell,
     .sortKey = [](const COrder& fill) { return Key(fill.volume); }},
    {.caption = IDS_COL_HISTORY_FILL_PRICE,
     .align = Align::Right,
     .cell = &FillPriceCell,
     .sortKey = [](const COrder& fill) { return Key(fill.price); }},
    {.caption = IDS_COL_OFFSET,
     .exportAsText = true,
     .cell = FirstLegText<[](const COrder& fill) { return CTradeFormatUtil::GetOffserString(fill.offset); }>,
     .sortKey = [](const COrder& fill) { return Key(std::int64_t{static_cast<int>(fill.offset)}); }},
    {.caption = IDS_COL_HISTORY_FILL_CURRENCY,
     .visible = false,
     .exportAsText = true,
     .cell = &FillCurrencyCell,
     .sortKey = [](const COrder& fill) { return Key(Big5SortKey(fill.currency)); }},
    {.caption = IDS_COL_HISTORY_FILL_ORDER_NO,
     .exportAsText = true,
     .cell = FirstLegText<[](const COrder& fill) { return fill.orderNo; }>,
     .sortKey = [](const COrder& fill) { return Key(Big5SortKey(fill.orderNo)); }},
};

// Three columns for the three texts of the one row that ReadEntries sets.
constexpr ListColumn kTotalColumns[] = {{.align = Align::Center, .width = 64},
                                        {.align = Align::Center, .width = 64},
                                        {.align = Align::Right, .width = 100}};

// ReadEntries fills m_rows with the fills that pass the filter; the other overrides then look a
// fill up by its index there. The sum of contracts stands in a list of its own under the report.
class CViewVorlTFXHisMatch : public CViewFutOptHistory
{
public:
    CViewVorlTFXHisMatch() : CViewFutOptHistory(kFutOptFillHistoryForm, IDS_TITLE_FUTOPT_FILL_HISTORY, kFillColumns) {}

    void ResetView() override
    {
        CViewFutOptHistory::ResetView();
        // ReadEntries sets the total only when there are rows, so without this an empty reply
        // would leave the earlier sum on screen.
        m_total.Clear();
    }

private:
    bool MakeRequest() override
    {
        // Only the dates are sent; the product filter is applied to the reply, in ReadEntries.
        return SendQuery("efHisMatch", {GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo)});
    }

    std::optional<size_t> ReadEntries(const CString& reply) override
    {
        const std::optional<size_t> count = KeepRows(m_rows, ParseFutOptFillHistory(reply, GetFilter()));
        // An unreadable reply gives no count and an empty one gives 0; neither touches the total,
        // and the caller gets the count as it is.
        if (count && *count > 0) {
            // Summed over the kept rows, so it agrees with the filter. Where there is no sum, the
            // last cell is left blank.
            const std::optional<std::int64_t> filled = TotalFilled(m_rows);
            m_total.SetRows({{LoadStringById(IDS_OI_OPEN_CONTRACTS), LoadStringById(IDS_FILLED_CONTRACTS),
                              filled ? COrderUtil::ConvertNumber(Format("%d", *filled)) : CString()}});
        }
        return count;
    }

    COrder MakeOrder(int entry) const override { return WithEntry(MakeHistoryOrder(m_rows[entry]), entry); }
    // The leading :: is needed, as this member hides the free function of the same name that takes
    // the row's kind.
    bool HasSecondLeg(int entry) const override { return ::HasSecondLeg(m_rows[entry].kind); }
    std::pair<const HistoryLeg*, const HistoryLeg*> LegsOf(int entry) const override
    {
        return {&m_rows[entry].leg, &m_rows[entry].leg2};
    }

    std::vector<FutOptHisMatchRow> m_rows;
    CSummaryList m_total{this, IDC_SUMMARY, kTotalColumns, 1};
};

// Orders.

CString OrderTimeText(const COrder& order)
{
    return TimeText(order.orderTime);
}

// A failed order is all black, with its message in bold.
std::optional<COLORREF> OrderColor(const COrder& order, Side side)
{
    // The side counts only for an accepted order; in other states no colour is set, whichever side
    // the caller passes.
    return order.state == OrderState::Accepted ? SideColor(side) : std::nullopt;
}

// The state message is a link where the order's error may be read: a failed order, or one that was taken back.
constexpr int kRecalledState = 95;

bool HasErrorLink(const COrder& order)
{
    // An accepted order with state code 95 has a link although its text is not bold. StateCell and
    // IsRowActionAllowed share this test, so a link is drawn exactly where its action is allowed.
    return order.state != OrderState::Accepted || order.stateCode == kRecalledState;
}

CellMetrics StateCell(const HistoryCell& cell)
{
    if (cell.IsSecondLeg())
        return {};
    return {.text = cell.order.statusText,
            .color = OrderColor(cell.order, cell.order.side),
            .bold = cell.order.state != OrderState::Accepted,
            .link = HasErrorLink(cell.order)};
}

template <CString (*Text)(const COrder&)>
CellMetrics OrderText(const HistoryCell& cell)
{
    // A second-leg row gets neither text nor colour, so what belongs to the whole order stands
    // once, in its first row.
    if (cell.IsSecondLeg())
        return {};
    return {.text = Text(cell.order), .color = OrderColor(cell.order, cell.order.side)};
}

// A count of contracts of the order as listed, empty where the server gives none.
template <std::optional<std::int64_t> (*Count)(const FutOptHisOrderRow&)>
CellMetrics OrderCountCell(const HistoryCell& cell)
{
    // Both tests must precede *cell.listed below, which may be null.
    if (cell.IsSecondLeg() || !cell.listed)
        return {};
    const std::optional<std::int64_t> count = Count(*cell.listed);
    // A count of 0 is written as 0; only a missing one leaves the cell blank.
    return {.text = count ? Format("%d", *count) : CString(), .color = OrderColor(cell.order, cell.order.side)};
}

// The average price of the order's fills: dashes for an order that filled nothing, empty where the server does not say.
CellMetrics MatchPriceCell(const HistoryCell& cell)
{
    if (cell.IsSecondLeg() || !cell.listed)
        return {};
    const FutOptHisOrderRow& listed = *cell.listed;
    CString text;
    // An empty optional does not equal 0, so a missing count does not turn into dashes. With
    // matched 0 the text is "--"; with matched 3 and an average of 101.25 it starts from 101.2500;
    // with either of them missing it stays blank.
    if (listed.matched == 0)
        text = "--";
    else if (listed.matched && listed.averagePrice)
        text = COrderUtil::ConvertNumber(Format("%.4f", *listed.averagePrice));
    return {.text = text, .color = OrderColor(cell.order, cell.order.side)};
}

CellMetrics OrderTimeCell(const HistoryCell& cell)
{
    return OrderText<&OrderTimeText>(cell);
}

CString OrderPriceText(const COrder& order)
{
    // A price of 0 is not written as a number: market and market-range orders show their name
    // instead, and other kinds stay blank. A price other than 0 is shown whatever its kind.
    if (order.price == 0) {
        if (order.priceKind == PriceKind::Market)
            return LoadStringById(IDS_PRICE_MARKET);
        return order.priceKind == PriceKind::MarketRange ? LoadStringById(IDS_PRICE_MARKET_RANGE) : CString();
    }
    return HistoryPrice(order.price);
}

CellMetrics OrderSideCell(const HistoryCell& cell)
{
    // The colour follows the leg's side, but OrderColor still takes it away from both rows of a
    // failed order.
    return {.text = SideText(cell.leg.side), .color = OrderColor(cell.order, cell.leg.side)};
}

CellMetrics OrderContractCell(const HistoryCell& cell)
{
    return {.text = ContractText(cell.leg, cell.first, cell.order.dealKind),
            .color = OrderColor(cell.order, cell.order.side)};
}

CellMetrics DetailCell(const HistoryCell& cell)
{
    // The button is made for both rows and disabled in the second, so an order's details open from
    // its first row.
    return {.buttons = {{.command = RowCommand::Detail, .enabled = !cell.IsSecondLeg()}}};
}

// The cells of the counts and of the average price read the listed row, while their sort keys read
// the COrder, since a sort key maker is handed nothing else.
constexpr HistoryColumn kOrderColumns[] = {
    {.caption = IDS_COL_HISTORY_ORDER_TIME,
     .width = 130,
     .exportAsText = true,
     .cell = &OrderTimeCell,
     .sortKey = [](const COrder& order) { return Key(order.orderTime.GetTime()); }},
    {.caption = IDS_COL_ORDER_STATUS,
     .exportAsText = true,
     .cell = &StateCell,
     .sortKey = [](const COrder& order) { return Key(Big5SortKey(order.statusText)); }},
    {.caption = IDS_COL_HISTORY_ORDER_SIDE, .exportAsText = true, .cell = &OrderSideCell, .sortKey = &SideKey},
    {.caption = IDS_COL_HISTORY_ORDER_CONTRACT,
     .width = 180,
     .exportAsText = true,
     .cell = &OrderContractCell,
     .sortKey = &ContractKey},
    {.caption = IDS_COL_ORDER_VOLUME,
     .align = Align::Right,
     .cell = OrderCountCell<[](const FutOptHisOrderRow& row) { return row.ordered; }>,
     .sortKey = [](const COrder& order) { return Key(order.volume); }},
    {.caption = IDS_COL_ORDER_PRICE,
     .align = Align::Right,
     .cell = OrderText<&OrderPriceText>,
     .sortKey = [](const COrder& order) { return Key(order.price); }},
    {.caption = IDS_COL_HISTORY_ORDER_OFFSET,
     .exportAsText = true,
     .cell = OrderText<[](const COrder& order) { return CTradeFormatUtil::GetOffserString(order.offset); }>,
     .sortKey = [](const COrder& order) { return Key(std::int64_t{static_cast<int>(order.offset)}); }},
    {.caption = IDS_COL_HISTORY_CONDITION,
     .exportAsText = true,
     .cell = OrderText<[](const COrder& order) { return CTradeFormatUtil::GetCondString(order.condition); }>,
     .sortKey = [](const COrder& order) { return Key(std::int64_t{static_cast<int>(order.condition)}); }},
    {.caption = IDS_COL_CANCELLED_VOLUME,
     .align = Align::Right,
     .cell = OrderCountCell<&CancelledOf>,
     .sortKey = [](const COrder& order) { return Key(order.cancelledVolume); }},
    {.caption = IDS_COL_MATCH_VOLUME,
     .align = Align::Right,
     .cell = OrderCountCell<[](const FutOptHisOrderRow& row) { return row.matched; }>,
     .sortKey = [](const COrder& order) { return Key(order.matchedVolume); }},
    {.caption = IDS_COL_HISTORY_MATCH_PRICE,
     .align = Align::Right,
     .cell = &MatchPriceCell,
     .sortKey = [](const COrder& order) { return Key(order.matchPrice); }},
    {.caption = IDS_COL_HISTORY_ORDER_NO,
     .exportAsText = true,
     .cell = OrderText<[](const COrder& order) { return order.orderNo; }>,
     .sortKey = [](const COrder& order) { return Key(Big5SortKey(order.orderNo)); }},
    {.caption = IDS_COL_SOURCE,
     .exportAsText = true,
     .cell = [](const HistoryCell& cell) -> CellMetrics {
         // Has no test for the second leg, so the source stands in both rows of a two-leg order.
         return {.text = cell.order.sourceName, .color = OrderColor(cell.order, cell.order.side)};
     },
     .sortKey =
         [](const COrder& order) {
             // Sorts by the first byte of the code. The cast to unsigned char keeps bytes from
             // 0x80 up above the ASCII ones instead of negative, and an empty code counts as 0.
             return Key(std::int64_t{order.sourceCode.empty() ? 0 : static_cast<unsigned char>(order.sourceCode[0])});
         }},
    ButtonColumn<HistoryCellMaker, HistoryKey>(IDS_COL_DETAIL, &DetailCell),
};

// Works as the fills' screen does, with m_rows as the store that the overrides index, but also
// hands out the listed row itself for the figures that the server may leave out.
class CViewVorlTFXHisOrder : public CViewFutOptHistory
{
public:
    CViewVorlTFXHisOrder() : CViewFutOptHistory(kFutOptOrderHistoryForm, IDS_TITLE_FUTOPT_ORDER_HISTORY, kOrderColumns)
    {
        // The buttons of DetailCell and the links of StateCell need these two handlers; the fills'
        // screen has neither column and sets up neither.
        HandleDetailButtons(QueryType::FutOptHistory);
        HandleErrorLinks();
    }

private:
    // The service takes these in places that the screen never uses.
    static constexpr const char* kAllStates = "0";
    static constexpr int kUnusedParam = -1;

    bool MakeRequest() override
    {
        // As with the fills, the product filter is not sent but applied when the reply is read.
        return SendQuery("efQueryHisOrder",
                         {GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo), kAllStates, "", kUnusedParam});
    }

    std::optional<size_t> ReadEntries(const CString& reply) override
    {
        return KeepRows(m_rows, ParseFutOptOrderHistory(reply, GetFilter()));
    }

    bool IsRowActionAllowed(const Line& line, int item) const override
    {
        // Only the state cell of an order's own line qualifies, not that of its second leg.
        // MakeOrder builds a whole order from the row, so it comes last, after the two cheap
        // tests.
        return line.kind == RowKind::Order && item == kStateItem && HasErrorLink(MakeOrder(line.entry));
    }

    COrder MakeOrder(int entry) const override { return WithEntry(MakeHistoryOrder(m_rows[entry]), entry); }
    bool HasSecondLeg(int entry) const override { return ::HasSecondLeg(m_rows[entry].kind); }
    std::pair<const HistoryLeg*, const HistoryLeg*> LegsOf(int entry) const override
    {
        return {&m_rows[entry].leg, &m_rows[entry].leg2};
    }

    // Never null here, which is what lets the count and average price cells show something on this
    // screen.
    const FutOptHisOrderRow* ListedOrderOf(int entry) const override { return &m_rows[entry]; }

    // Looked up by cell maker, so it follows the state column if that is moved. StateCell should
    // stay the maker of one column only.
    static constexpr int kStateItem = ItemOf(kOrderColumns, &StateCell);

    // The entry numbers used throughout are indexes into this vector, so its order must not change
    // while orders made from it are on screen.
    std::vector<FutOptHisOrderRow> m_rows;
};

// The two history views are in an unnamed namespace, and these objects are what makes them known
// outside it, each under its quoted class name.
const ViewClass<CViewVorlTFXHisMatch> kFillClass{"CViewVorlTFXHisMatch", kFutOptFamily, "期貨歷史成交"};
const ViewClass<CViewVorlTFXHisOrder> kOrderClass{"CViewVorlTFXHisOrder", kFutOptFamily, "期貨歷史委託"};

} // namespace
