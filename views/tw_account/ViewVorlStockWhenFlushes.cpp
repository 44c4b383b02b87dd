// The screen that buys back the day's sales: each sell order with fills is a ready-made purchase.
#include "framework/controls/ComboChoices.h"
#include "framework/orders/OrderSetup.h"
#include "framework/report/ViewOrderList.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Text.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/TradeDate.h"
#include "platform/trade/TradeFormatUtil.h"
#include "resources/tw_account/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "views/tw_account/OffsetOrders.h"

namespace {

enum Item
{
    CheckItem,
    SymbolItem,
    PriceNowItem,
    TypeItem,
    SoldPriceItem,
    VolumeItem,
    PriceItem,
    SendItem,
    SaleOrderPriceItem,
    SaleOrderVolumeItem,
    SoldVolumeItem,
    SoldAmountItem,
    SaleOrderNoItem
};

constexpr ColumnLook kColumns[] = {
    {.item = CheckItem, .caption = IDS_COL_SELECT, .width = 36, .sortable = false},
    {.item = SymbolItem, .caption = IDS_COL_SYMBOL, .width = 180},
    {.item = PriceNowItem, .caption = IDS_COL_LAST_PRICE, .width = 64, .align = Align::Right},
    {.item = TypeItem, .caption = IDS_COL_ORDER_TYPE},
    {.item = SoldPriceItem, .caption = IDS_COL_AVERAGE_PRICE, .width = 64, .align = Align::Right},
    {.item = VolumeItem, .caption = IDS_COL_ORDER_VOLUME, .width = 110, .align = Align::Right, .sortable = false},
    {.item = PriceItem, .caption = IDS_COL_ORDER_PRICE, .width = 130, .align = Align::Right, .sortable = false},
    {.item = SendItem, .caption = IDS_COL_PLACE_ORDER, .width = 38, .sortable = false},
    {.item = SaleOrderPriceItem, .caption = IDS_COL_SOLD_ORDER_PRICE, .width = 64, .align = Align::Right},
    {.item = SaleOrderVolumeItem, .caption = IDS_COL_SOLD_ORDER_VOLUME, .width = 64, .align = Align::Right},
    {.item = SoldVolumeItem, .caption = IDS_COL_SOLD_VOLUME, .width = 64, .align = Align::Right},
    {.item = SoldAmountItem, .caption = IDS_COL_SOLD_AMOUNT, .width = 64, .align = Align::Right},
    {.item = SaleOrderNoItem, .caption = IDS_COL_SOLD_ORDER_NO, .width = 38, .sortable = false},
};

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .autoQuery = true};

constexpr Choice<TradeType> kBoards[] = {{IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
                                         {IDS_FILTER_FIXED_PRICE, TradeType::FixedPrice}};

class CVorlStockWhenFlushesRec : public CStockTradeRec
{
public:
    CVorlStockWhenFlushesRec(const COrder& sale, const COrder& purchase)
    {
        SetOrder(std::make_shared<COrder>(purchase));
        AddItem<CQvtRecItemCheck>(false);
        AddItem<CReportRecordItemProdID>(purchase.FormatSymbolString(), purchase.symbol);
        AddNumber(0.0).SetCaption({});
        AddText(FormatType(purchase)).SetTextColor(GetBSTextColor(purchase));
        AddNumber(sale.matchPrice, "%.2f");
        const std::int64_t units = purchase.volume / purchase.GetVolUnit();
        AddItem<CVolumeCell>(static_cast<double>(units));
        AddItem<CPriceCell>(0.0);
        AddItem<CQvtRecItemButton>(CellButton{.command = RowCommand::Send});
        AddNumber(sale.price).SetCaption(CTradeFormatUtil::FormatPrice(sale));
        AddVolume(sale, sale.volume);
        AddVolume(sale, sale.matchedVolume);
        AddNumber(sale.matchPrice * static_cast<double>(sale.matchedVolume), "%.0f");
        AddText(sale.orderNo);

        TakeRecordVolume(*this, VolumeItem);
        SetRecordTradeType(*this, purchase.tradeType, PriceItem, CViewBaseFooter::kNoColumn);
    }

private:
    // It names the board too, which decides whether the volume counts lots or shares.
    static CString FormatType(const COrder& order)
    {
        return CTradeFormatUtil::GetTradeTypeString(order.tradeType) + " " +
               order.FormatOTString(DealMgr()->GetCreditType(), true);
    }

    void AddVolume(const COrder& sale, std::int64_t volume)
    {
        AddNumber(static_cast<double>(volume)).SetCaption(CTradeFormatUtil::FormatVolume(sale, volume));
    }
};

class CViewVorlStockWhenFlushes : public CViewOrderList
{
public:
    CViewVorlStockWhenFlushes()
        : CViewOrderList(kDayTradeOffsetForm, kTraits, kColumns, {.volume = VolumeItem, .price = PriceItem})
    {
        FillCombo<TradeType>(m_tradeTypes, kBoards);
        AddCheckAllCommand();
        AddUncheckAllCommand();
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice))
                UpdateListedQuoteCells(symbol, PriceNowItem);
        });
    }

private:
    bool MakeRequest() override
    {
        if (!GetQvtViewFace())
            return false;
        const CString service = GetQvtViewFace()->GetServiceName(*this);
        const KXP_QUERY_INFO info{.tradeDate = GetTradeDateInt(service, GetListTradeType()),
                                  .automatic = !IsUserQueryActive()};
        return SendQuery(KXPRequest_QueryAll(DealMgr()->GetTSObject(service), info));
    }

    bool MakeResult(const ITSResult& result) override
    {
        const std::optional<std::vector<KXP_QUERYORDER_RECORD>> records = KXPResult_QueryAll(result);
        if (!records)
            return false;
        ShowQueryTime(result.GetServerTime());
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::Stock);
        BuildOrders(*records);
        return true;
    }

    void BuildOrders(const std::vector<KXP_QUERYORDER_RECORD>& records)
    {
        ResetView();
        std::vector<CString> symbols;
        for (const KXP_QUERYORDER_RECORD& record : records) {
            if (COrder sale; sale.ImportQueryResData(record) && AddOrderRow(sale))
                symbols.push_back(sale.symbol);
        }
        RefreshListedQuotes(Join(symbols, ","), PriceNowItem);
        ShowRecords();
    }

    bool AddOrderRow(const COrder& sale)
    {
        std::optional<COrder> purchase = MakeOffsetOrder(sale, GetListTradeType());
        if (!purchase)
            return false;
        EnsureOrderTSID(*purchase);
        ::FillOrderAccount(*purchase, m_accounts);
        auto record = std::make_unique<CVorlStockWhenFlushesRec>(sale, *purchase);
        m_quotes.AddQuoteRecord(sale.symbol, record.get());
        m_report.AddRecord(std::move(record));
        return true;
    }

    // A row takes the first price that it hears of, unless the user has priced that symbol, and then keeps it.
    bool OnRowValueChanged(COrder& order, CStockTradeRec& record, const CStockKey&) override
    {
        if (!m_quotes.HasKey(order.symbol) && order.price == 0 && order.livePrice != 0)
            SetRecordPrice(record, PriceItem, order.livePrice);
        return true;
    }

    void OnPriceKindPicked(CStockTradeRec& record, PriceKind kind) override
    {
        if (kind == PriceKind::LimitUp || kind == PriceKind::LimitDown)
            SetRecordQuotePrice(record, PriceItem, kind == PriceKind::LimitUp);
        else
            CViewOrderList::OnPriceKindPicked(record, kind);
    }

    // The rows hold their orders as purchases already.
    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override
    {
        return {orders, OrderOutcome::Prepared};
    }
};

const ViewClass<CViewVorlStockWhenFlushes> kClass{"CViewVorlStockWhenFlushes", kAccountFamily, "當沖回補"};

} // namespace
