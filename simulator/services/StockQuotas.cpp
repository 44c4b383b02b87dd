// The margin and short quotas of one stock, of a list of stocks, or of a category.
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "simulator/Service.h"

namespace {

// Two request handlers answer from one constant table, kStocks, and keep no state between calls.
// One picks stocks by a list of codes or by category, the other by a single code, and each has its
// own row builder. The builders take quotas, category and warning from the table, but names, lot
// sizes and percentages from the feed, under the id that IdOf makes. Both ask IsClosedToCredit, so
// their open and closed flags agree for a stock.
enum Market
{
    Listed = 1,
    OverTheCounter = 2,
    Emerging = 3
};

// As host/config/tw_account.json names them.
enum Category
{
    // Only a request carries this value; no row of the table does. The other values are also sent
    // out, as MarkControl and, one higher, as RiskControl: Watched gives 1 and 2.
    AnyCategory = -1,
    Ordinary = 0,
    Watched = 1,
    Restricted = 2
};

// The table fills these by position, so the order of the members matters. A row that sets a
// category must spell out its market too, as 2382 does with Listed.
struct StockTerms
{
    const char* code;
    const char* industry;
    int marginLots;
    int shortLots;
    Market market = Listed;
    Category category = Ordinary;
    const char* warning = "";
};

// Replies list stocks in this order, whatever order the codes were asked in.
constexpr StockTerms kStocks[] = {
    {"0050", "ETF", 3200, 850},
    {"0056", "ETF", 5400, 620},
    {"00687B", "ETF", 2100, 0, OverTheCounter},
    {"00878", "ETF", 6800, 910},
    {"1101", "水泥工業", 1850, 240},
    {"1216", "食品工業", 960, 85},
    {"1301", "塑膠工業", 1420, 310},
    {"2002", "鋼鐵工業", 4300, 560},
    {"2303", "半導體業", 3650, 720},
    {"2308", "電子零組件業", 640, 120},
    {"2317", "其他電子業", 2480, 430},
    {"2330", "半導體業", 1500, 320},
    {"2382", "電腦及週邊設備業", 780, 0, Listed, Watched, "週轉率過高"},
    {"2412", "通信網路業", 1100, 150},
    {"2454", "半導體業", 260, 48},
    {"2603", "航運業", 1320, 275, Listed, Watched, "當沖比率過高"},
    {"2609", "航運業", 0, 0, Listed, Restricted, "每5分鐘撮合一次"},
    {"2881", "金融保險業", 2250, 380},
    {"2881A", "金融保險業", 0, 0},
    {"2882", "金融保險業", 2700, 410},
    {"2884", "金融保險業", 3900, 505},
    {"2891", "金融保險業", 4150, 640},
    {"3008", "光電業", 75, 12},
    {"3231", "電腦及週邊設備業", 1680, 290, Listed, Watched, "成交量異常放大"},
    {"5347", "半導體業", 890, 135, OverTheCounter},
    {"6488", "半導體業", 310, 56, OverTheCounter},
    {"6999", "生技醫療業", 0, 0, Emerging},
};

CString IdOf(const StockTerms& stock)
{
    // Only Emerging gets a market of its own here; an OverTheCounter stock such as 5347 is looked
    // up under the same market as a Listed one.
    return MakeSymbolId(stock.code, stock.market == Emerging ? SymbolMarket::Emerging : SymbolMarket::Listed);
}

bool IsClosedToCredit(const StockTerms& stock)
{
    // The lots play no part: 2609 is closed by its category and 6999 by its market, while a
    // Watched stock stays open.
    return stock.category == Restricted || stock.market == Emerging;
}

ReplyFields MakeRow(const StockTerms& stock, const CSimulatedFeed& feed)
{
    const CString id = IdOf(stock);
    // A symbol that the feed doesn't know still gets its row, with the defaults of SymbolInfo.
    const SymbolInfo info = feed.FindSymbol(id).value_or(SymbolInfo{});
    const bool closed = IsClosedToCredit(stock);
    // Marge1 and Marge2 go out as fractions of a whole here, but as percentages in MakeDetailRow.
    return {{"Market", stock.market},
            {"StockID", stock.code},
            {"StockName", info.name},
            {"IndusType", stock.industry},
            {"MarkControl", stock.category},
            {"WarnMsg", stock.warning},
            {"RiskControl", stock.category + 1},
            {"MarkShortSell", closed ? 0 : 1},
            {"NowTrade", closed ? 0 : 2},
            {"Qty1", stock.marginLots},
            {"Qty2", stock.shortLots},
            {"Marge1", feed.GetNumber(id, QuoteField::MarginLoanPercent) / kPercentPerWhole},
            {"Marge2", feed.GetNumber(id, QuoteField::ShortDepositPercent) / kPercentPerWhole},
            {"C_STATUS", closed ? 1 : 0},
            {"L_STATUS", closed ? 1 : 0},
            {"LotSize", info.lotSize}};
}

TSReply AnswerQuotas(const ServiceCall& call)
{
    const std::vector<CString> codes = Split(call.Param(0), ',');
    const int category = ToInt(call.Param(1));
    std::vector<ReplyFields> rows;
    for (const StockTerms& stock : kStocks) {
        // Once codes are given, the category is ignored. Without them, -1 takes every stock and 2
        // only 2609. A code asked for twice still gives one row.
        if (codes.empty() ? category == AnyCategory || category == stock.category
                          : std::ranges::count(codes, stock.code) > 0)
            rows.push_back(MakeRow(stock, call.feed));
    }
    return {WriteResult(WriteRows(rows))};
}

ReplyFields MakeDetailRow(const StockTerms& stock, const CSimulatedFeed& feed)
{
    const CString id = IdOf(stock);
    const SymbolInfo info = feed.FindSymbol(id).value_or(SymbolInfo{});
    const bool closed = IsClosedToCredit(stock);
    return {{"StockID", stock.code},
            {"StockName", info.name},
            {"CRDisp", closed ? "停止融資" : "正常"},
            {"DBDisp", closed ? "停止融券" : "正常"},
            {"Qty1", stock.marginLots},
            {"Qty2", stock.shortLots},
            {"Marge1", feed.GetNumber(id, QuoteField::MarginLoanPercent)},
            {"Marge2", feed.GetNumber(id, QuoteField::ShortDepositPercent)},
            {"DayTrade", closed ? "N" : "Y"},
            {"NowTrade", closed ? 0 : 2},
            {"MarkShortSell", closed ? 0 : 1},
            {"MARK_CONTROL", stock.category == Restricted ? "處置股票"
                             : stock.category == Watched  ? "注意股票"
                                                          : "正常"},
            {"PGCL", stock.warning},
            {"BO_STK_UNIT", info.lotSize},
            {"CURRENCY", "TWD"},
            {"CUR_NAME", "新台幣"}};
}

TSReply AnswerQuotaDetail(const ServiceCall& call)
{
    std::vector<ReplyFields> rows;
    for (const StockTerms& stock : kStocks) {
        // The whole parameter must equal the code, so a list with commas matches nothing and the
        // reply has no rows.
        if (call.Param(0) == stock.code)
            rows.push_back(MakeDetailRow(stock, call.feed));
    }
    return {WriteResult(WriteRows(rows))};
}

const CSimulatedService kQuotas{"eCaveator", AnswerQuotas};
const CSimulatedService kQuotaDetail{"eRtQuota", AnswerQuotaDetail};

} // namespace
