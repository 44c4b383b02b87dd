// The screens of an account's day trades, in cash and on credit. A row's buttons put the order that would close it
// into the trade bar.
#include "framework/lists/SummaryList.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "resources/tw_account/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "views/tw_account/DayTrades.h"

#include <array>

namespace {

enum Item
{
    BuyButtonItem,
    BuyPriceItem,
    BuyMatchedItem,
    BuyOrderedItem,
    BuyReferenceItem,
    SymbolItem,
    PriceNowItem,
    ClosedProfitItem,
    OpenProfitItem,
    SellReferenceItem,
    SellOrderedItem,
    SellMatchedItem,
    SellPriceItem,
    SellButtonItem,
    ItemCount
};

// What sets the twins apart.
struct Variant
{
    DayTradeKind kind;
    const char* service;
    CachePolicy cache;
    int sideWidth;
    UINT buyGroup;
    UINT buyPrice;
    UINT sellGroup;
    UINT sellPrice;
};

constexpr int kWidth = 90;

constexpr Variant kCash{.kind = DayTradeKind::Cash,
                        .service = "eDayTradeEX1001",
                        .cache = CachePolicy::Store,
                        .sideWidth = kWidth,
                        .buyGroup = IDS_COL_DAY_CASH_BUY_GROUP,
                        .buyPrice = IDS_COL_DAY_CASH_BUY_PRICE,
                        .sellGroup = IDS_COL_DAY_CASH_SELL_GROUP,
                        .sellPrice = IDS_COL_DAY_CASH_SELL_PRICE};

constexpr Variant kCredit{.kind = DayTradeKind::Credit,
                          .service = "eDayTradeEX1000",
                          .cache = CachePolicy::StoreAndReplay,
                          .sideWidth = 70,
                          .buyGroup = IDS_COL_DAY_CREDIT_BUY_GROUP,
                          .buyPrice = IDS_COL_DAY_CREDIT_BUY_PRICE,
                          .sellGroup = IDS_COL_DAY_CREDIT_SELL_GROUP,
                          .sellPrice = IDS_COL_DAY_CREDIT_SELL_PRICE};

std::array<ColumnLook, ItemCount> ColumnsOf(const Variant& variant)
{
    const int side = variant.sideWidth;
    return {{
        {.item = BuyButtonItem, .caption = IDS_COL_DAY_BUY_BUTTON, .width = kWidth, .sortable = false},
        {.item = BuyPriceItem, .caption = variant.buyPrice, .width = side, .sortable = false},
        {.item = BuyMatchedItem, .caption = IDS_COL_DAY_BUY_MATCHED, .width = side, .sortable = false},
        {.item = BuyOrderedItem, .caption = IDS_COL_DAY_BUY_ORDERED, .width = side, .sortable = false},
        {.item = BuyReferenceItem, .caption = IDS_COL_DAY_BUY_REFERENCE_PRICE, .visible = false, .sortable = false},
        {.item = SymbolItem, .caption = IDS_COL_DAY_SYMBOL, .width = kWidth},
        {.item = PriceNowItem, .caption = IDS_COL_DAY_LAST_PRICE, .width = kWidth},
        {.item = ClosedProfitItem, .caption = IDS_COL_DAY_CLOSED_PROFIT, .width = kWidth},
        {.item = OpenProfitItem, .caption = IDS_COL_DAY_OPEN_PROFIT, .width = kWidth},
        {.item = SellReferenceItem, .caption = IDS_COL_DAY_SELL_REFERENCE_PRICE, .visible = false, .sortable = false},
        {.item = SellOrderedItem, .caption = IDS_COL_DAY_SELL_ORDERED, .width = side, .sortable = false},
        {.item = SellMatchedItem, .caption = IDS_COL_DAY_SELL_MATCHED, .width = side, .sortable = false},
        {.item = SellPriceItem, .caption = variant.sellPrice, .width = side, .sortable = false},
        {.item = SellButtonItem, .caption = IDS_COL_DAY_SELL_BUTTON, .width = kWidth, .sortable = false},
    }};
}

auto GroupsOf(const Variant& variant)
{
    return std::to_array<TreeReportHeaderField>({{variant.buyGroup, BuyButtonItem, BuyReferenceItem},
                                                 {IDS_COL_DAY_STOCK_GROUP, SymbolItem, OpenProfitItem},
                                                 {variant.sellGroup, SellReferenceItem, SellButtonItem}});
}

ViewTraits TraitsOf(const Variant& variant)
{
    return {.accounts = IsStockAccount,
            .rememberedAccount = false,
            .lockAccount = true,
            .autoQuery = true,
            .cache = variant.cache};
}

// Both screens have room for the six figures of the credit screen.
std::vector<ListColumn> SummaryColumns(Align align)
{
    constexpr size_t kCount = 6;
    return std::vector(kCount, ListColumn{.align = align, .width = 140});
}

std::vector<CString> ListSymbols(const std::vector<DayTrade>& trades)
{
    std::vector<CString> symbols;
    for (const DayTrade& trade : trades)
        symbols.push_back(trade.GetListedSymbol());
    return symbols;
}

// A row holds all that its buttons need, so an order never depends on where the row stands or on what is selected.
class CVorlStockDayTradingRec : public CStockTradeRec
{
public:
    CVorlStockDayTradingRec(DayTrade trade, CString accountId)
        : m_trade(std::move(trade)), m_accountId(std::move(accountId))
    {
        constexpr const char* kPrice = "%.2f";
        constexpr const char* kWhole = "%.0f";
        AddButton(RowCommand::Buy, m_trade.buy);
        AddNumber(m_trade.buy.matchPrice, kPrice);
        AddNumber(m_trade.buy.matched, kWhole);
        AddNumber(m_trade.buy.ordered, kWhole);
        AddNumber(m_trade.referencePrice, kPrice);
        AddItem<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(m_trade.code, m_trade.name), m_trade.code);
        AddPriceNow();
        AddNumber(m_trade.closedProfit, kWhole);
        AddNumber(m_trade.openProfit, kWhole);
        AddNumber(m_trade.referencePrice, kPrice);
        AddNumber(m_trade.sell.ordered, kWhole);
        AddNumber(m_trade.sell.matched, kWhole);
        AddNumber(m_trade.sell.matchPrice, kPrice);
        AddButton(RowCommand::Sell, m_trade.sell);
    }

    COrder MakeOrder(DayTradeKind kind, Side side) const
    {
        COrder order = MakeClosingOrder(m_trade, kind, side);
        order.accountId = m_accountId;
        const CString symbol = m_trade.FindSymbol();
        const CQuoteSubscription subscription({symbol});
        if (const std::optional<CStockKey> quote = StockMgr()->GetNewStockKey(symbol))
            order.price = quote->GetNumber(QuoteField::LastPrice);
        return order;
    }

private:
    void AddButton(RowCommand command, const DayTradeSide& side)
    {
        AddItem<CQvtRecItemButtonText>(command, side.closingText, side.closingVolume > 0);
    }

    // It stays the price at the time of the reply, as do the profits beside it.
    void AddPriceNow()
    {
        const std::optional<CStockKey> quote = StockMgr()->GetNewStockKey(m_trade.GetListedSymbol());
        const PriceNow now = quote ? CStockMgr2::GetPriceNow(&*quote) : PriceNow{.text = {}};
        AddNumber(now.price).SetCaption(now.text);
    }

    DayTrade m_trade;
    CString m_accountId;
};

class CViewVorlStockDayTrading : public CViewTitleReport
{
public:
    explicit CViewVorlStockDayTrading(const Variant& variant)
        : CViewTitleReport(kDayTradingForm, TraitsOf(variant), ColumnsOf(variant), GroupsOf(variant)),
          m_variant(variant)
    {
        WatchRequery(RefreshKind::Stock);
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) {
            if (const auto* record = dynamic_cast<const CVorlStockDayTradingRec*>(notify.record)) {
                const Side side = notify.command == RowCommand::Buy ? Side::Buy : Side::Sell;
                PrefillTradeDialog(record->MakeOrder(m_variant.kind, side));
            }
        });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        ResetView();
    }

private:
    void OnAccountChanged() override { ResetView(); }

    void ClearRecords() override
    {
        CViewTitleReport::ClearRecords();
        m_listCaptions.Clear();
        m_listValues.Clear();
    }

    // A running query is left to answer for both.
    void OnRequeryMessage() override
    {
        if (!IsQueryEnabled())
            return;
        SetUserQueryActive(false);
        QueryIfEnabled();
    }

    bool MakeRequest() override { return SendQuery(m_variant.service, {}); }

    bool ParseReply(const CString& text) override
    {
        ResetView();
        const std::optional<DayTradeReport> report = ParseDayTrades(text, m_variant.kind);
        if (!report)
            return false;
        ShowTrades(report->trades);
        ShowSummary(report->summary);
        if (IsUserQueryActive())
            ShowNoData(report->trades.size());
        return true;
    }

    void ShowTrades(const std::vector<DayTrade>& trades)
    {
        const CQuoteSubscription subscription(ListSymbols(trades));
        for (const DayTrade& trade : trades)
            m_report.AddRecord(std::make_unique<CVorlStockDayTradingRec>(trade, m_accounts.GetSelectedAccountId()));
        ShowRecords();
    }

    void ShowSummary(const std::vector<DayTradeFigure>& figures)
    {
        if (figures.empty())
            return;
        std::vector<CString> captions;
        std::vector<CString> values;
        for (const DayTradeFigure& figure : figures) {
            captions.push_back(LoadStringById(figure.name));
            values.push_back(COrderUtil::ConvertNumber(std::to_string(figure.amount)));
        }
        m_listCaptions.SetRows({captions});
        m_listValues.SetRows({values});
    }

    const Variant m_variant;
    CSummaryList m_listCaptions{this, IDC_SUMMARY, SummaryColumns(Align::Center)};
    CSummaryList m_listValues{this, IDC_DAY_TRADE_VALUES, SummaryColumns(Align::Right)};
};

const ViewClass<CViewVorlStockDayTrading> kCashClass{"CViewVorlStockDayTrading", kAccountFamily, IDS_CASH_DAY_TRADE,
                                                     kCash};
const ViewClass<CViewVorlStockDayTrading> kCreditClass{"CViewVorlStockTradeCenter", kAccountFamily,
                                                       IDS_CREDIT_DAY_TRADE, kCredit};

} // namespace
