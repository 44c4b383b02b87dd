#include "views/tw_account/StockQuotas.h"

#include "framework/controls/ComboChoices.h"
#include "platform/base/FigureValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/tw_account/Strings.h"

namespace {

enum Field
{
    Market,
    StockId,
    StockName,
    Industry,
    MarkControl,
    RiskControl,
    MarkShortSell,
    MarginQuota,
    MarginRatio,
    MarginStatus,
    ShortQuota,
    ShortRatio,
    ShortStatus,
    LotSize,
    Warning,
    NowTrade
};

constexpr ViewFieldDef kFields[] = {
    {Market, "Market"},
    {StockId, "StockID"},
    {StockName, "StockName"},
    {Industry, "IndusType"},
    {MarkControl, "MarkControl"},
    {RiskControl, "RiskControl"},
    {MarkShortSell, "MarkShortSell"},
    {MarginQuota, "Qty1", ReplyFieldKind::Figure},
    {MarginRatio, "Marge1", ReplyFieldKind::Figure},
    {MarginStatus, "C_STATUS"},
    {ShortQuota, "Qty2", ReplyFieldKind::Figure},
    {ShortRatio, "Marge2", ReplyFieldKind::Figure},
    {ShortStatus, "L_STATUS"},
    {LotSize, "LotSize", ReplyFieldKind::Quantity},
    {Warning, "WarnMsg"},
    {NowTrade, "NowTrade"},
};

constexpr Choice<int> kMarkets[] = {{IDS_MARKET_LISTED, 1},
                                    {IDS_MARKET_OTC, 2},
                                    {IDS_MARKET_EMERGING, 3},
                                    {IDS_MARKET_UNLISTED, 8},
                                    {IDS_MARKET_OTHER, 9}};
constexpr Choice<int> kRiskLevels[] = {
    {IDS_RISK_LEVEL_FIRST, 1}, {IDS_RISK_LEVEL_SECOND, 2}, {IDS_RISK_LEVEL_THIRD, 3}};
constexpr Choice<int> kShortSellMarks[] = {{IDS_SHORT_BELOW_REFERENCE_BARRED, 0},
                                           {IDS_SHORT_BELOW_REFERENCE_ALLOWED, 1}};

int ReadCode(const CString& text)
{
    return text.empty() ? kNoQuotaCode : ToInt(text);
}

CreditQuota ReadCreditQuota(CString quota, const CString& ratio, const CString& status)
{
    constexpr std::string_view kStatusOpen = "0";
    const bool open = status == kStatusOpen && quota != "0";
    const std::optional<double> whole = ToFigure(ratio);
    return {std::move(quota), whole ? std::optional<double>(*whole * kPercentPerWhole) : std::nullopt, open};
}

} // namespace

CString KXP_CAVEATOR_REC::GetSymbol() const
{
    return CTradeViewParser::GetVexaID(stockId, TradeType::AllStock);
}

CString KXP_CAVEATOR_REC::GetSymbolText() const
{
    const SymbolAndName known = COrderUtil::ConvertSymbol(GetSymbol(), DealKind::Stock);
    return known.name.empty() ? COrderUtil::FormatSymbolString(stockId, stockName)
                              : COrderUtil::FormatSymbolString(known.symbol, known.name);
}

CString KXP_CAVEATOR_REC::GetMarketText() const
{
    return ChoiceText<int>(kMarkets, market);
}

CString KXP_CAVEATOR_REC::GetRiskText() const
{
    return ChoiceText<int>(kRiskLevels, riskControl);
}

CString KXP_CAVEATOR_REC::GetShortSellText() const
{
    return ChoiceText<int>(kShortSellMarks, markShortSell);
}

std::optional<std::vector<KXP_CAVEATOR_REC>> ParseStockQuotas(const CString& reply)
{
    std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;

    std::vector<KXP_CAVEATOR_REC> stocks;
    stocks.reserve(rows->size());
    for (ReplyRow& row : *rows) {
        stocks.push_back({.stockId = std::move(row[StockId]),
                          .stockName = std::move(row[StockName]),
                          .industry = std::move(row[Industry]),
                          .warning = std::move(row[Warning]),
                          .nowTrade = std::move(row[NowTrade]),
                          .market = ReadCode(row[Market]),
                          .markControl = ReadCode(row[MarkControl]),
                          .riskControl = ReadCode(row[RiskControl]),
                          .markShortSell = ReadCode(row[MarkShortSell]),
                          .lotSize = ToWholeFigure(row[LotSize]),
                          .margin = ReadCreditQuota(std::move(row[MarginQuota]), row[MarginRatio], row[MarginStatus]),
                          .shortSale = ReadCreditQuota(std::move(row[ShortQuota]), row[ShortRatio], row[ShortStatus])});
    }
    return stocks;
}

COrder MakeCreditOrder(const KXP_CAVEATOR_REC& stock, Side side)
{
    return {.symbol = stock.GetSymbol(),
            .side = side,
            .orderType = side == Side::Buy ? OrderType::Margin : OrderType::Short,
            .originTag = "QuotaEx"};
}

std::vector<QuotaCategory> ParseQuotaCategories(const CString& configured)
{
    std::vector<QuotaCategory> categories;
    for (CString entry : Split(configured, ';')) {
        const CString code = SplitFirstToken(entry, ",");
        const bool hasFlag = entry.find(',') != CString::npos;
        CString name = SplitFirstToken(entry, ",");
        if (hasFlag && !code.empty() && !name.empty())
            categories.push_back({ToInt(code), std::move(name), EqualsNoCase(entry, "Y")});
    }
    return categories;
}

CString FormatQuotaList(const SymbolList& list)
{
    CString codes;
    for (const CString& symbol : list.symbols) {
        // Not by its code: another exchange may have a stock with the same one.
        const std::optional<SymbolInfo> info = LookUpSymbol(symbol);
        if (info && info->market == SymbolMarket::Listed)
            codes += "," + SymbolCode(info->id);
    }
    return codes;
}
