// The screen that buys back the day's sales: each sell order with fills is a ready-made purchase.
#include "framework/controls/ComboChoices.h"
#include "framework/orders/OrderSetup.h"
#include "framework/report/ViewOrderList.h"
#include "framework/view/ViewClass.h"
#include "platform/base/OncePerKey.h"
#include "platform/base/Text.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/TradeDate.h"
#include "platform/trade/TradeFormatUtil.h"
#include "resources/tw_account/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "views/tw_account/OffsetOrders.h"

namespace {

// A row: a sale of the day, and the purchase that would buy it back.
struct OffsetLine
{
    const COrder& sale;
    const COrder& purchase;
};

using Line = OffsetLine;

// It names the board too, which decides whether the volume counts lots or shares.
CString FormatType(const COrder& order)
{
    return CTradeFormatUtil::GetTradeTypeString(order.tradeType) + " " +
           order.FormatOTString(DealMgr()->GetCreditType(), true);
}

CellItem SaleVolumeItem(const COrder& sale, std::int64_t volume)
{
    auto item = std::make_unique<CReportRecordItemNumber>(static_cast<double>(volume));
    item->SetCaption(CTradeFormatUtil::FormatVolume(sale, volume));
    return item;
}

// The cells that the base and the quotes change.
CellItem CheckCell(const Line&)
{
    return std::make_unique<CQvtRecItemCheck>(false);
}
CellItem PriceNowCell(const Line&)
{
    auto price = std::make_unique<CReportRecordItemNumber>(0.0);
    price->SetCaption({});
    return price;
}
CellItem VolumeCell(const Line& line)
{
    const std::int64_t units = line.purchase.volume / line.purchase.GetVolUnit();
    return std::make_unique<CVolumeCell>(static_cast<double>(units));
}
CellItem PriceCell(const Line&)
{
    return std::make_unique<CPriceCell>(0.0);
}

constexpr RecordColumn<Line> kColumns[] = {
    {.caption = IDS_COL_SELECT, .width = 36, .sortable = false, .cell = CheckCell},
    {.caption = IDS_COL_SYMBOL,
     .width = 180,
     .cell = [](const Line& line) -> CellItem {
         return std::make_unique<CReportRecordItemProdID>(line.purchase.FormatSymbolString(), line.purchase.symbol);
     }},
    {.caption = IDS_COL_LAST_PRICE, .width = 64, .align = Align::Right, .cell = PriceNowCell},
    {.caption = IDS_COL_ORDER_TYPE,
     .cell =
         [](const Line& line) {
             CellItem type = TextItem(FormatType(line.purchase));
             type->SetTextColor(CStockTradeRec::GetBSTextColor(line.purchase));
             return type;
         }},
    {.caption = IDS_COL_AVERAGE_PRICE,
     .width = 64,
     .align = Align::Right,
     .cell = [](const Line& line) { return NumberItem(line.sale.matchPrice, "%.2f"); }},
    {.caption = IDS_COL_ORDER_VOLUME, .width = 110, .align = Align::Right, .sortable = false, .cell = VolumeCell},
    {.caption = IDS_COL_ORDER_PRICE, .width = 130, .align = Align::Right, .sortable = false, .cell = PriceCell},
    ButtonColumn(
        IDS_COL_PLACE_ORDER,
        +[](const Line&) -> CellItem {
            return std::make_unique<CQvtRecItemButton>(CellButton{.command = RowCommand::Send});
        }),
    {.caption = IDS_COL_SOLD_ORDER_PRICE,
     .width = 64,
     .align = Align::Right,
     .cell =
         [](const Line& line) {
             auto price = std::make_unique<CReportRecordItemNumber>(line.sale.price);
             price->SetCaption(CTradeFormatUtil::FormatPrice(line.sale));
             return CellItem(std::move(price));
         }},
    {.caption = IDS_COL_SOLD_ORDER_VOLUME,
     .width = 64,
     .align = Align::Right,
     .cell = [](const Line& line) { return SaleVolumeItem(line.sale, line.sale.volume); }},
    {.caption = IDS_COL_SOLD_VOLUME,
     .width = 64,
     .align = Align::Right,
     .cell = [](const Line& line) { return SaleVolumeItem(line.sale, line.sale.matchedVolume); }},
    {.caption = IDS_COL_SOLD_AMOUNT,
     .width = 64,
     .align = Align::Right,
     .cell =
         [](const Line& line) {
             return NumberItem(line.sale.matchPrice * static_cast<double>(line.sale.matchedVolume), "%.0f");
         }},
    {.caption = IDS_COL_SOLD_ORDER_NO,
     .width = 38,
     .sortable = false,
     .cell = [](const Line& line) { return TextItem(line.sale.orderNo); }},
};

static_assert(ItemOf(kColumns, &CheckCell) == 0, "the list keeps its tick boxes in the first item");
constexpr int kPriceNowItem = ItemOf(kColumns, &PriceNowCell);
constexpr int kVolumeItem = ItemOf(kColumns, &VolumeCell);
constexpr int kPriceItem = ItemOf(kColumns, &PriceCell);

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .autoQuery = true};

constexpr Choice<TradeType> kBoards[] = {{IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
                                         {IDS_FILTER_FIXED_PRICE, TradeType::FixedPrice}};

class CVorlStockWhenFlushesRec : public CStockTradeRec
{
public:
    CVorlStockWhenFlushesRec(const COrder& sale, const COrder& purchase)
    {
        SetOrder(std::make_shared<COrder>(purchase));
        AddCells(*this, kColumns, Line{sale, purchase});
        TakeRecordVolume(*this, kVolumeItem);
        SetRecordTradeType(*this, purchase.tradeType, kPriceItem, CViewBaseFooter::kNoColumn);
    }
};

class CViewVorlStockWhenFlushes : public CViewOrderList
{
public:
    CViewVorlStockWhenFlushes()
        : CViewOrderList(kDayTradeOffsetForm, kTraits, kColumns, {.volume = kVolumeItem, .price = kPriceItem})
    {
        FillCombo<TradeType>(m_tradeTypes, kBoards);
        AddCheckAllCommand();
        AddUncheckAllCommand();
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice))
                UpdateListedQuoteCells(symbol, kPriceNowItem);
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
        std::optional<std::vector<KXP_QUERYORDER_RECORD>> records = KXPResult_QueryAll(result);
        if (!records)
            return false;
        // An order is known by its account and the server's own id for it: one that the reply brings twice is one
        // sale to flush.
        KeepOncePerKey(*records, [](const KXP_QUERYORDER_RECORD& record) {
            return NumberedKey(record.orderId, std::string_view(record.accountId));
        });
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
            if (!IsAskedAccount(record.accountId))
                continue;
            if (COrder sale; sale.ImportQueryResData(record) && AddOrderRow(sale))
                symbols.push_back(sale.symbol);
        }
        RefreshListedQuotes(Join(symbols, ","), kPriceNowItem);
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
            SetRecordPrice(record, kPriceItem, order.livePrice);
        return true;
    }

    void OnPriceKindPicked(CStockTradeRec& record, PriceKind kind) override
    {
        if (kind == PriceKind::LimitUp || kind == PriceKind::LimitDown)
            SetRecordQuotePrice(record, kPriceItem, kind == PriceKind::LimitUp);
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
