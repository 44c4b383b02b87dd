// The screens of an account's day trades, in cash and on credit. A row's buttons put the order that would close it
// into the trade bar.
#include "framework/lists/SummaryList.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "resources/tw_account/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "views/tw_account/DayTrades.h"

#include <array>

namespace {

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

// A row holds all that its buttons need, so an order never depends on where the row stands or on what is selected.
struct DayTradeLine
{
    DayTrade trade;
    CString accountId;
    PriceNow now; // at the time of the reply, as are the profits beside it
};

using Line = DayTradeLine;

constexpr const char* kPrice = "%.2f";
constexpr const char* kWhole = "%.0f";

CellItem ClosingButton(RowCommand command, const DayTradeSide& side)
{
    return std::make_unique<CQvtRecItemButtonText>(command, side.closingText, side.closingVolume > 0);
}

// The cells at the ends of the groups of columns.
CellItem BuyButtonCell(const Line& line)
{
    return ClosingButton(RowCommand::Buy, line.trade.buy);
}
CellItem BuyReferenceCell(const Line& line)
{
    return NumberItem(line.trade.referencePrice, kPrice);
}
CellItem SymbolCell(const Line& line)
{
    return std::make_unique<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(line.trade.code, line.trade.name),
                                                     line.trade.code);
}
CellItem OpenProfitCell(const Line& line)
{
    return NumberItem(line.trade.openProfit, kWhole);
}
CellItem SellReferenceCell(const Line& line)
{
    return NumberItem(line.trade.referencePrice, kPrice);
}
CellItem SellButtonCell(const Line& line)
{
    return ClosingButton(RowCommand::Sell, line.trade.sell);
}

using DayTradeColumns = std::array<RecordColumn<Line>, 14>;

constexpr DayTradeColumns ColumnsOf(const Variant& variant)
{
    const int side = variant.sideWidth;
    return {{
        {.caption = IDS_COL_DAY_BUY_BUTTON, .width = kWidth, .sortable = false, .cell = BuyButtonCell},
        {.caption = variant.buyPrice,
         .width = side,
         .sortable = false,
         .cell = [](const Line& line) { return NumberItem(line.trade.buy.matchPrice, kPrice); }},
        {.caption = IDS_COL_DAY_BUY_MATCHED,
         .width = side,
         .sortable = false,
         .cell = [](const Line& line) { return NumberItem(line.trade.buy.matched, kWhole); }},
        {.caption = IDS_COL_DAY_BUY_ORDERED,
         .width = side,
         .sortable = false,
         .cell = [](const Line& line) { return NumberItem(line.trade.buy.ordered, kWhole); }},
        {.caption = IDS_COL_DAY_BUY_REFERENCE_PRICE, .visible = false, .sortable = false, .cell = BuyReferenceCell},
        {.caption = IDS_COL_DAY_SYMBOL, .width = kWidth, .cell = SymbolCell},
        {.caption = IDS_COL_DAY_LAST_PRICE,
         .width = kWidth,
         .cell =
             [](const Line& line) {
                 auto price = std::make_unique<CReportRecordItemNumber>(line.now.price);
                 price->SetCaption(line.now.text);
                 return CellItem(std::move(price));
             }},
        {.caption = IDS_COL_DAY_CLOSED_PROFIT,
         .width = kWidth,
         .cell = [](const Line& line) { return NumberItem(line.trade.closedProfit, kWhole); }},
        {.caption = IDS_COL_DAY_OPEN_PROFIT, .width = kWidth, .cell = OpenProfitCell},
        {.caption = IDS_COL_DAY_SELL_REFERENCE_PRICE, .visible = false, .sortable = false, .cell = SellReferenceCell},
        {.caption = IDS_COL_DAY_SELL_ORDERED,
         .width = side,
         .sortable = false,
         .cell = [](const Line& line) { return NumberItem(line.trade.sell.ordered, kWhole); }},
        {.caption = IDS_COL_DAY_SELL_MATCHED,
         .width = side,
         .sortable = false,
         .cell = [](const Line& line) { return NumberItem(line.trade.sell.matched, kWhole); }},
        {.caption = variant.sellPrice,
         .width = side,
         .sortable = false,
         .cell = [](const Line& line) { return NumberItem(line.trade.sell.matchPrice, kPrice); }},
        {.caption = IDS_COL_DAY_SELL_BUTTON, .width = kWidth, .sortable = false, .cell = SellButtonCell},
    }};
}

constexpr DayTradeColumns kCashColumns = ColumnsOf(kCash);
constexpr DayTradeColumns kCreditColumns = ColumnsOf(kCredit);

std::span<const RecordColumn<Line>> TableOf(const Variant& variant)
{
    return variant.kind == DayTradeKind::Cash ? kCashColumns : kCreditColumns;
}

auto GroupsOf(const Variant& variant)
{
    const std::span<const RecordColumn<Line>> table = TableOf(variant);
    return std::to_array<TreeReportHeaderField>(
        {{variant.buyGroup, ItemOf(table, &BuyButtonCell), ItemOf(table, &BuyReferenceCell)},
         {IDS_COL_DAY_STOCK_GROUP, ItemOf(table, &SymbolCell), ItemOf(table, &OpenProfitCell)},
         {variant.sellGroup, ItemOf(table, &SellReferenceCell), ItemOf(table, &SellButtonCell)}});
}

ViewTraits TraitsOf(const Variant& variant)
{
    return {.accounts = IsStockAccount,
            .rememberedAccount = false,
            .lockAccount = true,
            .autoQuery = true,
            .cache = variant.cache,
            .emptyOnConnect = true,
            .emptyOnAccountChange = true,
            .emptyBeforeParse = true};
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

class CVorlStockDayTradingRec : public CTableRecord<DayTradeLine>
{
public:
    CVorlStockDayTradingRec(std::span<const RecordColumn<Line>> columns, DayTradeLine line)
        : CTableRecord(columns, std::move(line))
    {}

    COrder MakeOrder(DayTradeKind kind, Side side) const
    {
        const DayTrade& trade = GetRow().trade;
        COrder order = MakeClosingOrder(trade, kind, side);
        order.accountId = GetRow().accountId;
        const CString symbol = trade.FindSymbol();
        const CQuoteSubscription subscription({symbol});
        if (const std::optional<CStockKey> quote = StockMgr()->GetNewStockKey(symbol))
            order.price = quote->GetNumber(QuoteField::LastPrice);
        return order;
    }
};

class CViewVorlStockDayTrading : public CViewTitleReport
{
public:
    explicit CViewVorlStockDayTrading(const Variant& variant)
        : CViewTitleReport(kDayTradingForm, TraitsOf(variant), TableOf(variant), GroupsOf(variant)), m_variant(variant)
    {
        WatchRequery(RefreshKind::Stock);
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) {
            if (const auto* record = dynamic_cast<const CVorlStockDayTradingRec*>(notify.record)) {
                const Side side = notify.command == RowCommand::Buy ? Side::Buy : Side::Sell;
                PrefillTradeDialog(record->MakeOrder(m_variant.kind, side));
            }
        });
    }

private:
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
        for (const DayTrade& trade : trades) {
            const std::optional<CStockKey> quote = StockMgr()->GetNewStockKey(trade.GetListedSymbol());
            m_report.AddRecord(std::make_unique<CVorlStockDayTradingRec>(
                TableOf(m_variant),
                DayTradeLine{.trade = trade,
                             .accountId = m_accounts.GetSelectedAccountId(),
                             .now = quote ? CStockMgr2::GetPriceNow(&*quote) : PriceNow{.text = {}}}));
        }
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
            values.push_back(figure.amount ? COrderUtil::ConvertNumber(std::to_string(*figure.amount)) : CString());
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
