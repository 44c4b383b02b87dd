// The batch sell of a Hong Kong account's holdings: one ready-made sell order a holding with shares to sell.
#include "framework/report/ViewOrderList.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"
#include "views/hk/HKHoldingQuery.h"
#include "views/hk/HKHoldingRules.h"

namespace {

// Turns the reply to a holdings query into a grid of editable sell orders, where a row carries its
// holding, its order and the decimals of its quotes. A query goes out in MakeRequest and comes
// back to MakeResult, which reads the holdings and hands them to ShowHoldings to build the
// records. Quotes arrive apart from that path and touch the rows only while m_live is set.
// TradeSetOrder returns the orders it is given unchanged, as prepared.
struct HKSellRow
{
    KXP_HOLDING_HK holding;
    COrder order;
    std::optional<int> priceDecimals; // of the symbol's quotes, when the feed knows it
};

CellItem Tick(const HKSellRow&)
{
    return std::make_unique<CQvtRecItemCheck>(false);
}

CellItem SendButton(const HKSellRow& row)
{
    return std::make_unique<CQvtRecItemButton>(
        CellButton{RowCommand::Send, LoadStringById(IDS_SIDE_SELL), CStockTradeRec::GetBSTextColor(row.order)});
}

CellItem LivePrice(const HKSellRow&)
{
    // 0 is a placeholder: the record is built before RefreshQuotes is called, and quotes are then
    // directed at this column by kLivePriceItem.
    return std::make_unique<CXTPReportRecordItemNumber>(0.0);
}

// In the unit that the cell is read back in.
CellItem VolumeEditor(const HKSellRow& row)
{
    const auto typed = HKVolumeToTyped(row.order, row.holding.orderType, row.order.volume);
    return std::make_unique<CVolumeCell>(static_cast<double>(typed));
}

CellItem PriceEditor(const HKSellRow& row)
{
    auto cell = std::make_unique<CPriceCell>(row.order.price, row.order.priceKind);
    // Decimals are known only for a symbol found in the stock pool; for another the cell keeps
    // those it was built with.
    if (row.priceDecimals)
        cell->SetLeastDecimals(*row.priceDecimals);
    return cell;
}

constexpr RecordColumn<HKSellRow> kColumns[] = {
    {.caption = IDS_COL_SELECT,
     .width = 36,
     .align = Align::Left,
     .sortable = false,
     .fitToText = false,
     .cell = &Tick},
    ButtonColumn<ItemMaker<HKSellRow>>(IDS_COL_HK_SEND, &SendButton),
    {.caption = IDS_COL_HK_SELL_KIND,
     .width = 96,
     .cell = [](const HKSellRow& row) { return TextItem(HKHoldingKindName(row.holding.orderType)); }},
    {.caption = IDS_COL_SYMBOL,
     .width = 180,
     .cell = [](const HKSellRow& row) -> CellItem {
         return std::make_unique<CReportRecordItemProdID>(row.order.FormatSymbolString(), row.order.symbol);
     }},
    {.caption = IDS_COL_HK_SELL_LIVE_PRICE, .width = 64, .align = Align::Right, .cell = &LivePrice},
    {.caption = IDS_COL_HK_SELL_QUANTITY,
     .width = 96,
     .align = Align::Right,
     .cell = [](const HKSellRow& row) { return NumberItem(static_cast<double>(row.order.volume)); }},
    {.caption = IDS_COL_HK_SELL_VOLUME, .width = 110, .align = Align::Right, .cell = &VolumeEditor},
    {.caption = IDS_COL_HK_SELL_PRICE, .width = 100, .align = Align::Right, .cell = &PriceEditor},
    {.caption = IDS_COL_HK_SELL_CURRENCY,
     .width = 64,
     .cell = [](const HKSellRow& row) { return TextItem(row.holding.currencyName); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .width = 64,
     .cell = [](const HKSellRow& row) { return TextItem(HKSettlementText(row.holding.settlement)); }},
};

// Positions are looked up by the cell function, so a column can be moved without touching these
// constants. The cell functions named here must therefore stay in the table as they are; a lambda
// could not be looked up this way.
constexpr int kLivePriceItem = ItemOf(kColumns, &LivePrice);
constexpr int kPriceItem = ItemOf(kColumns, &PriceEditor);
// The volume is read from the editor, not from the quantity column, which shows the same order's
// shares without the conversion.
constexpr OrderItems kItems{.volume = ItemOf(kColumns, &VolumeEditor), .price = kPriceItem};

constexpr ViewTraits kTraits{.accounts = IsHKAccount, .autoQuery = true};

class CVorlHKHoldingSellRec : public CTableRecord<HKSellRow>
{
public:
    explicit CVorlHKHoldingSellRec(const HKSellRow& row) : CTableRecord(kColumns, row)
    {
        // The order is copied, so the record shares no COrder with the row that ShowHoldings built
        // and drops at the end of its pass.
        SetOrder(std::make_shared<COrder>(row.order));
    }
};

class CViewVorlHKHoldingSell : public CViewOrderList
{
public:
    CViewVorlHKHoldingSell() : CViewOrderList(kHKHoldingSellForm, kTraits, kColumns, kItems)
    {
        AddCheckAllCommand();
        AddUncheckAllCommand();
        WatchStockMgr();
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (m_live && IsQuoteChange(notice) && !symbol.empty())
                UpdateQuoteCells(symbol, kLivePriceItem);
        });
    }

private:
    void SetUpView() override { m_markets = FillHKMarketCombo(m_tradeTypes, CHKMarketCombo::AllItem::Added); }

    void OnAccountChanged() override
    {
        // The view is emptied before the new query is asked for, so that the former account's
        // orders do not stand there while the reply is awaited.
        RememberHKAccount();
        ResetView();
        PostRequery();
    }

    int GetChosenMarket() const { return m_tradeTypes.GetSelectedData<int>().value_or(kHKAllMarketsId); }

    bool MakeRequest() override
    {
        // Without a view face the request is still made, with an empty service name.
        const CString service = GetQvtViewFace() ? GetQvtViewFace()->GetServiceName(*this) : CString();
        return SendQuery(MakeHKHoldingRequest(service, IsUserQueryActive()));
    }

    bool MakeResult(const ITSResult& result) override
    {
        const std::optional<std::vector<KXP_HOLDING_HK>> holdings = ReadHKHoldings(
            result, m_markets, GetChosenMarket(), [this](std::string_view account) { return IsAskedAccount(account); });
        // A reply that cannot be read leaves the present rows alone. An empty list is a valid
        // answer and goes on to clear the grid.
        if (!holdings)
            return false;
        ShowQueryTime(result.GetServerTime());
        // Only a query the user asked for is passed on as a refresh; an automatic one stops at
        // this view.
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::HongKong);
        ShowHoldings(*holdings);
        return true;
    }

    // A holding with less than one share to sell has no row.
    void ShowHoldings(const std::vector<KXP_HOLDING_HK>& holdings)
    {
        // Turned off before the old rows go and on again only after ShowRecords, so quotes that
        // come in between, also those that RefreshQuotes brings, cannot act on a half-built table.
        m_live = false;
        ResetView();
        std::vector<CString> symbols;
        for (const KXP_HOLDING_HK& holding : holdings) {
            // Cut to whole shares before the test: 1500.7 gives an order for 1500, and 0.9 gives 0
            // and no row.
            const std::int64_t sellable = TruncateToInt64(holding.sellable);
            if (sellable <= 0)
                continue;
            HKSellRow row{.holding = holding, .order = MakeHKHoldingOrder(holding, GetActiveConfigFace(), m_accounts)};
            row.order.volume = sellable;
            // A symbol that the pool does not know still gets a row. Its price stays as
            // MakeHKHoldingOrder left it, and if that is 0, OnRowValueChanged may fill it in
            // later.
            if (const CStockKey* key = StockMgr()->GetPoolStockKey(holding.symbol)) {
                row.order.price = COrderUtil::GetFitPrice(key, Side::Sell);
                row.priceDecimals = key->GetInfo().decimals;
            }
            m_report.AddRecord(std::make_unique<CVorlHKHoldingSellRec>(row));
            symbols.push_back(holding.symbol);
        }
        RefreshQuotes(Join(symbols, ","), kLivePriceItem);
        ShowRecords();
        m_live = true;
    }

    // A row without a price takes the first price there is, until the user sets one.
    bool OnRowValueChanged(COrder& order, CStockTradeRec& record, const CStockKey&) override
    {
        // A price already in the order is never replaced here: a row at 48 stays at 48 whatever
        // the live price is. A live price of 0 means there is nothing to take over yet.
        if (!m_live || m_quotes.HasKey(order.symbol) || order.price != 0 || order.livePrice == 0)
            return true;
        SetRecordPrice(record, kPriceItem, order.livePrice);
        return true;
    }

    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override
    {
        return {orders, OrderOutcome::Prepared};
    }

    std::vector<HKMarket> m_markets;
    bool m_live = false; // quotes change nothing while the rows are being built
};

const ViewClass<CViewVorlHKHoldingSell> kClass{"CViewVorlHKHoldingSell", kHKFamily, "港股庫存賣出"};

} // namespace
