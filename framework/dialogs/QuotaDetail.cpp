#include "framework/dialogs/QuotaDetail.h"

#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/dialogs/Strings.h"

namespace {

// The fields that are shown. Those ending in 1 and starting with CR are of margin purchases, 2 and DB of short sales.
enum Field
{
    StockId,
    StockName,
    MarginQuota,
    MarginRatio,
    ShortQuota,
    ShortRatio,
    LastCoverDate,
    CreditDayTrade,
    ShortBelowReference,
    MarginStopFrom,
    MarginStopUntil,
    ShortStopFrom,
    ShortStopUntil,
    CashDayTrade,
    MarginStatus,
    ShortStatus,
    ControlMark,
    Warning,
    BrokerWarning,
    LotSize,
    Currency,
    CurrencyName,
    // Read as dates, though nothing shows them: a reply with an impossible one is damaged all the same.
    TradeDate,
    FirstDate,
    SecondDate
};

constexpr ReplyFieldKind kQuantity = ReplyFieldKind::Quantity;
constexpr ReplyFieldKind kDate = ReplyFieldKind::Date;

constexpr ViewFieldDef kFields[] = {
    {StockId, "StockID"},
    {StockName, "StockName"},
    {MarginQuota, "Qty1", kQuantity},
    {MarginRatio, "Marge1", kQuantity},
    {ShortQuota, "Qty2", kQuantity},
    {ShortRatio, "Marge2", kQuantity},
    {LastCoverDate, "lastDate", kDate},
    {CreditDayTrade, "DayTrade"},
    {ShortBelowReference, "MarkShortSell", kQuantity},
    {MarginStopFrom, "CRDate1", kDate},
    {MarginStopUntil, "CRDate2", kDate},
    {ShortStopFrom, "DBDate1", kDate},
    {ShortStopUntil, "DBDate2", kDate},
    {CashDayTrade, "NowTrade"},
    {MarginStatus, "CRDisp"},
    {ShortStatus, "DBDisp"},
    {ControlMark, "MARK_CONTROL"},
    {Warning, "PGCL"},
    {BrokerWarning, "BROKERWARN"},
    // Shown as the server writes it, so it must be a whole figure to be shown at all.
    {LotSize, "BO_STK_UNIT", kQuantity},
    {Currency, "CURRENCY"},
    {CurrencyName, "CUR_NAME"},
    {TradeDate, "TDate", kDate},
    {FirstDate, "Date1", kDate},
    {SecondDate, "Date2", kDate},
};

QuotaDetailRow ReadRow(const ReplyRow& row)
{
    return {.stockId = row[StockId],
            .stockName = row[StockName],
            .margin = {row[MarginStatus], ToInt64(row[MarginQuota]), ToInt64(row[MarginRatio]),
                       ReadReplyDate(row[MarginStopFrom]), ReadReplyDate(row[MarginStopUntil])},
            .shortSale = {row[ShortStatus], ToInt64(row[ShortQuota]), ToInt64(row[ShortRatio]),
                          ReadReplyDate(row[ShortStopFrom]), ReadReplyDate(row[ShortStopUntil])},
            .lastCoverDate = ReadReplyDate(row[LastCoverDate]),
            .creditDayTrade = EqualsNoCase(row[CreditDayTrade], "Y"),
            .cashDayTrade = row[CashDayTrade],
            .shortBelowReference = ToInt(row[ShortBelowReference]) == 1,
            .controlMark = row[ControlMark],
            .warning = row[Warning],
            .brokerWarning = row[BrokerWarning],
            .lotSize = row[LotSize],
            .currency = row[Currency],
            .currencyName = row[CurrencyName]};
}

CString DateText(int date)
{
    return CDay::Of(COrderUtil::ConvertTime(date)).Text();
}

CString StopPeriodText(const QuotaDetailRow::Credit& credit)
{
    return DateText(credit.stoppedFrom) + "～" + DateText(credit.stoppedUntil);
}

CString YesOrNo(bool yes)
{
    return LoadStringById(yes ? IDS_YES : IDS_NO);
}

} // namespace

CString CashDayTradeText(const CString& code)
{
    if (code == "0")
        return LoadStringById(IDS_DAY_TRADE_NOT_ALLOWED);
    if (code == "1")
        return LoadStringById(IDS_DAY_TRADE_BUY_FIRST);
    return code == "2" ? LoadStringById(IDS_DAY_TRADE_BOTH_WAYS) : CString();
}

std::optional<std::vector<QuotaDetailRow>> ParseQuotaDetail(const CString& reply)
{
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml(reply, kFields);
    if (!rows)
        return std::nullopt;
    std::vector<QuotaDetailRow> quotas;
    std::ranges::transform(*rows, std::back_inserter(quotas), ReadRow);
    return quotas;
}

std::vector<std::vector<CString>> MakeQuotaSummary(const QuotaDetailRow* row)
{
    const QuotaDetailRow quota = row ? *row : QuotaDetailRow{};
    const std::pair<UINT, CString> entries[] = {
        {IDS_COL_MARGIN, quota.margin.status},
        {IDS_COL_SHORT, quota.shortSale.status},
        {IDS_COL_MARGIN_QUOTA, COrderUtil::ConvertNumber(std::to_string(quota.margin.quota))},
        {IDS_COL_SHORT_QUOTA, COrderUtil::ConvertNumber(std::to_string(quota.shortSale.quota))},
        {IDS_COL_MARGIN_RATIO, std::to_string(quota.margin.ratio)},
        {IDS_COL_SHORT_RATIO, std::to_string(quota.shortSale.ratio)},
        {IDS_COL_CREDIT_DAY_TRADE, YesOrNo(quota.creditDayTrade)},
        {IDS_COL_CASH_DAY_TRADE, CashDayTradeText(quota.cashDayTrade)},
        {IDS_COL_MARGIN_STOP_PERIOD, StopPeriodText(quota.margin)},
        {IDS_COL_SHORT_BELOW_REFERENCE, YesOrNo(quota.shortBelowReference)},
        {IDS_COL_SHORT_STOP_PERIOD, StopPeriodText(quota.shortSale)},
        {IDS_COL_LAST_COVER_DATE, DateText(quota.lastCoverDate)},
        {IDS_COL_CONTROL_MARK, quota.controlMark},
        {IDS_COL_BROKER_WARNING, quota.brokerWarning},
        {IDS_COL_WARNING, quota.warning},
        {IDS_COL_CHECK, {}}, // a blank pair fills the line
        {IDS_COL_LOT_SIZE, quota.lotSize},
        {IDS_COL_CURRENCY, quota.currency + " " + quota.currencyName},
    };

    constexpr size_t kPairsPerLine = 2;
    std::vector<std::vector<CString>> lines(std::size(entries) / kPairsPerLine);
    for (size_t index = 0; index < std::size(entries); ++index) {
        const auto& [label, value] = entries[index];
        std::vector<CString>& line = lines[index / kPairsPerLine];
        line.push_back(LoadStringById(label));
        line.push_back(row && !value.empty() ? value : " ");
    }
    return lines;
}
