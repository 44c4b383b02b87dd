// The list of orders that sell an account's holdings, on any of the boards.
#include "framework/view/ViewClass.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeBar.h"
#include "platform/trade/TradeFormatUtil.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/HoldingListRec.h"
#include "views/tw_holdings/ViewHoldingList.h"

namespace {

using namespace ListColumns;
using namespace ListCell;

// Sorts cash before margin, whatever the lender is called.
class COrderTypeCell : public CXTPReportRecordItemText
{
public:
    COrderTypeCell(CString text, OrderType type) : CXTPReportRecordItemText(std::move(text)), m_type(type) {}

    // Rows sort by the numeric order of the OrderType enumerators, so reordering that enumeration
    // would reorder this column.
    SortKey GetSortKey() const override { return static_cast<std::int64_t>(m_type); }

private:
    OrderType m_type;
};

CellItem SellButton(const ListLine& line)
{
    return SendButton(line, line.row.order);
}

CellItem TradeTypeCell(const ListLine& line)
{
    const TradeType type = line.row.order.tradeType;
    // An odd-lot row shows its type as plain text, with nothing to choose; the other types get a
    // combo that is given the row's own type.
    if (IsOddLot(type))
        return TextItem(CTradeFormatUtil::GetTradeTypeString(type));
    return std::make_unique<CQvtRecItemComboTT>(type);
}

CellItem RoundLotCondition(const ListLine& line)
{
    return line.row.order.tradeType == TradeType::RoundLot ? Condition(line) : TextItem({});
}

CellItem SortedOrderType(const ListLine& line)
{
    return std::make_unique<COrderTypeCell>(line.row.order.FormatOTString(DealMgr()->GetCreditType(), false),
                                            line.row.order.orderType);
}

// The emerging list mixes rows in lots with rows in shares.
CellItem SellAvailable(const ListLine& line)
{
    // A quantity of 500 shares shows as 500 with the unit's text behind it, so it cannot be taken
    // for lots.
    if (line.row.order.unitMode == UnitMode::Shares)
        return NumberItem(std::to_string(line.row.quantity) + LoadStringById(IDS_UNIT_SHARES));
    return Available(line);
}

// A figure of the symbol's quote, with the feed's own text.
template <QuoteField kField>
CellItem Quote(const ListLine& line)
{
    // The item holds the number while the caption shows the feed's text. Without a quote the
    // number is 0 and the caption empty, so the zero does not pass for a price.
    auto cell = std::make_unique<CXTPReportRecordItemNumber>(line.quote ? line.quote->GetNumber(kField) : 0);
    cell->SetCaption(line.quote ? line.quote->GetFieldString(kField) : CString());
    return cell;
}

// A figure to price the order by.
constexpr ListColumn Reference(UINT caption, ItemMaker<ListLine> cell)
{
    return {.caption = caption, .align = Align::Right, .sortable = false, .cell = cell};
}

using enum QuoteField;

// Last price, bid, ask and the volumes stand here twice, for round lots and for odd lots;
// GetColumnVisibility shows one set at a time. Each Quote<...> is a function of its own, so ItemOf
// can tell the two bid columns apart although their captions are the same.
constexpr ListColumn kColumns[] = {
    Control(IDS_COL_SELECT, TickBoxIfOrderable, Align::Left),
    Control(IDS_COL_ACTION, SellButton),
    DropDown(IDS_COL_LIST_TRADE_TYPE, TradeTypeCell, false),
    DropDown(IDS_COL_LIST_CONDITION, RoundLotCondition),
    Text(IDS_COL_ORDER_TYPE, SortedOrderType),
    Text(IDS_COL_SYMBOL, Symbol),
    Number(IDS_COL_LAST_PRICE, HoldingPrice),
    Number(IDS_COL_ODD_LOT_LAST_PRICE, Quote<OddLotLastPrice>),
    Number(IDS_COL_TODAY_HOLDING, [](const ListLine& line) { return NumberItem(static_cast<double>(line.row.held)); }),
    Number(IDS_COL_AVAILABLE_VOLUME, SellAvailable),
    Input(IDS_COL_ORDER_VOLUME, Volume),
    Input(IDS_COL_ORDER_PRICE, Price),
    Reference(IDS_COL_BID, Quote<BidPrice>),
    Reference(IDS_COL_ASK, Quote<AskPrice>),
    Reference(IDS_COL_TOTAL_VOLUME, Quote<TotalVolume>),
    Reference(IDS_COL_LAST_VOLUME, Quote<LastVolume>),
    Reference(IDS_COL_BID, Quote<OddLotBidPrice>),
    Reference(IDS_COL_ASK, Quote<OddLotAskPrice>),
    Reference(IDS_COL_ODD_LOT_TOTAL_VOLUME, Quote<OddLotTotalVolume>),
    Reference(IDS_COL_ODD_LOT_LAST_VOLUME, Quote<OddLotLastVolume>),
    Reference(IDS_COL_COST_PRICE, [](const ListLine& line) { return PlainNumber(line.row.costPrice, kPriceFormat); }),
};

// kList reads this index and the next, and such constants are initialised from the top of the file
// down, so both must stay above it.
const int kVolumeItem = ItemOf(kColumns, &Volume);
const int kPriceItem = ItemOf(kColumns, &Price);

const int kRoundLotItems[] = {ItemOf(kColumns, &HoldingPrice), ItemOf(kColumns, &Quote<BidPrice>),
                              ItemOf(kColumns, &Quote<AskPrice>), ItemOf(kColumns, &Quote<TotalVolume>),
                              ItemOf(kColumns, &Quote<LastVolume>)};
// The counterparts of kRoundLotItems. A quote column that joins neither list would not be switched
// with the trade type.
const int kOddLotItems[] = {ItemOf(kColumns, &Quote<OddLotLastPrice>), ItemOf(kColumns, &Quote<OddLotBidPrice>),
                            ItemOf(kColumns, &Quote<OddLotAskPrice>), ItemOf(kColumns, &Quote<OddLotTotalVolume>),
                            ItemOf(kColumns, &Quote<OddLotLastVolume>)};

// Emerging is absent because FillTradeTypeCombo adds it when the trade bar supports it.
constexpr Choice<TradeType> kTradeTypes[] = {{IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
                                             {IDS_FILTER_SELL_FIXED_PRICE, TradeType::FixedPrice},
                                             {IDS_FILTER_INTRADAY_ODD_LOT, TradeType::IntradayOddLot},
                                             {IDS_FILTER_ODD_LOT, TradeType::OddLot}};

constexpr Choice<TradeType> kTitles[] = {{IDS_TITLE_HOLDING_SELL, TradeType::RoundLot},
                                         {IDS_TITLE_HOLDING_SELL_ODD_LOT, TradeType::OddLot},
                                         {IDS_TITLE_HOLDING_SELL_ODD_LOT, TradeType::IntradayOddLot},
                                         {IDS_TITLE_HOLDING_SELL_FIXED_PRICE, TradeType::FixedPrice}};

// No tab leads to IntradayOddLot, so following the trade tab can select OddLot but not the
// intraday type.
constexpr std::pair<TradeTab, TradeType> kTypeOfTab[] = {{TradeTab::Stock, TradeType::RoundLot},
                                                         {TradeTab::FixedPrice, TradeType::FixedPrice},
                                                         {TradeTab::OddLot, TradeType::OddLot},
                                                         {TradeTab::Emerging, TradeType::Emerging}};

// Makes the shared list a selling one: MakeSellRows supplies the rows and SellOrderOf the order of
// a row. The items must be indexes into the same kColumns that the record is built from.
const HoldingListTraits kList{
    .form = IDD_HOLDING_SELL,
    .columns = kColumns,
    .items = {kVolumeItem, kPriceItem, ItemOf(kColumns, &RoundLotCondition), ItemOf(kColumns, &TradeTypeCell)},
    .tradeTypes = kTradeTypes,
    .titles = kTitles,
    .rememberedPrice = &TradeSetting::sellListPrice,
    .makeRows = MakeSellRows,
    .orderOfRow = SellOrderOf};

class CVorlStockHoldingSellRec : public CHoldingListRec
{
public:
    explicit CVorlStockHoldingSellRec(const ListLine& line) : CHoldingListRec(kColumns, line) {}
};

// The base class runs the list that kList describes and calls back through the overrides below.
// This class adds ticking by order type, the emerging board, quote columns that switch between
// round and odd lots, and a combo that follows the trade tab.
class CVorlViewStockHoldingSell : public CViewHoldingList
{
public:
    CVorlViewStockHoldingSell() : CViewHoldingList(kList)
    {
        AddCheckAllCommand();
        m_checkMenu.AddCommand(IDS_MENU_CHECK_MARGIN, [this] { CheckOnly(OrderType::Margin); });
        m_checkMenu.AddCommand(IDS_MENU_CHECK_CASH, [this] { CheckOnly(OrderType::Cash); });
        AddUncheckAllCommand();
        AddMarketablePriceCommand([this](CStockTradeRec& record) { CheckAtMarketPrice(record); });
        OnMessage(WM_TRADE_TAB_CHANGED, [this] { FollowTradeTab(); });
    }

private:
    std::unique_ptr<CStockTradeRec> MakeRecord(const ListLine& line) const override
    {
        return std::make_unique<CVorlStockHoldingSellRec>(line);
    }

    void FillTradeTypeCombo() override
    {
        // Read before the base class fills the combo, as the selection need not survive that.
        const bool wasEmerging = GetListTradeType() == TradeType::Emerging;
        CViewHoldingList::FillTradeTypeCombo();
        CQvtViewInterface* host = GetQvtViewFace();
        const CTradeBar* bar = host ? host->GetTradeBar() : nullptr;
        if (bar && (bar->GetSupportTrade() & SupportFlag(DealKind::Emerging)))
            m_tradeTypes.AddString(LoadStringById(IDS_FILTER_EMERGING), TradeType::Emerging);
        // Emerging is chosen again if it was chosen before or if its trade tab is open. When the
        // entry was not added, SelectData fails and the first entry is taken; in other cases the
        // selection stays as the base class left it.
        const bool emerging = wasEmerging || (host && host->GetCurrentTradeTab() == TradeTab::Emerging);
        if (emerging && !m_tradeTypes.SelectData(TradeType::Emerging))
            m_tradeTypes.SetCurSel(0);
    }

    // The rows stay as they are, with their own trade type, until the next query.
    void FollowTradeTab()
    {
        for (const auto& [tab, type] : kTypeOfTab) {
            // A tab matches one row at most. The price controls are arranged just when the combo
            // has the type: with the emerging tab open but no such entry, nothing changes.
            if (GetQvtViewFace() && GetQvtViewFace()->GetCurrentTradeTab() == tab && m_tradeTypes.SelectData(type))
                ArrangePriceControls();
        }
    }

    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        const bool oddLots = IsOddLot(GetListTradeType());
        std::vector<ColumnVisibility> columns;
        // Both sets get an entry, so the set shown before is hidden when the list changes kind.
        for (const int item : kRoundLotItems)
            columns.push_back({item, !oddLots});
        for (const int item : kOddLotItems)
            columns.push_back({item, oddLots});
        return columns;
    }

    // The odd-lot and fixed-price screens name the unit of the quantity, which must be that of the rows.
    void ArrangeColumns() override
    {
        CViewHoldingList::ArrangeColumns();
        // On an odd-lot screen with round lots listed the caption says lots, and with odd lots
        // listed it says shares. A round-lot screen keeps the neutral caption, and so does an
        // emerging list, whose rows do not share one unit.
        const bool namesUnit = IsOddLot(GetViewTradeType()) || GetViewTradeType() == TradeType::FixedPrice;
        UINT caption = IDS_COL_ORDER_VOLUME;
        if (namesUnit && GetListTradeType() != TradeType::Emerging)
            caption = IsOddLot(GetListTradeType()) ? IDS_COL_ORDER_SHARES : IDS_COL_ORDER_LOTS;
        m_report.FindColumn(kVolumeItem)->SetCaption(LoadStringById(caption));
    }

    double GetPickedPrice(const COrder& order) const override
    {
        const CStockKey* key = StockMgr()->GetPoolStockKey(order.symbol);
        // Odd-lot orders are priced from the intraday odd-lot book, others from that of their own
        // deal kind. A symbol without a stock key keeps the price already in the order.
        const DealKind book = IsOddLot(order.tradeType) ? DealKind::IntradayOddLot : order.dealKind;
        return key ? COrderUtil::GetFitPriceForDeal(key, Side::Sell, book) : order.price;
    }

    void CheckOnly(OrderType type)
    {
        // Rows of another type are unticked too, so the result depends on the type alone and not
        // on what was ticked before.
        ForEachRow([&](CStockTradeRec& record) {
            m_report.CheckItem(record, kCheckItem, record.GetOrder()->orderType == type);
        });
    }

    void CheckAtMarketPrice(CStockTradeRec& record)
    {
        const TradeType type = record.GetOrder()->tradeType;
        // These rows keep both their price and their tick, so one that was ticked before stays
        // ticked.
        if (type == TradeType::FixedPrice || type == TradeType::Emerging)
            return;
        SetRecordPriceKind(record, kPriceItem, PriceKind::Market);
        m_report.CheckItem(record, kCheckItem, true);
    }
};

// The view class is in an unnamed namespace, so other files cannot name it; this object ties it to
// its name, family and title.
const ViewClass<CVorlViewStockHoldingSell> kClass{"CVorlViewStockHoldingSell", kHoldingsFamily, IDS_TITLE_HOLDING_SELL};

} // namespace
