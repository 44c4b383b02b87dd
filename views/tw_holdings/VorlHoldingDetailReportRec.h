// The rows of one symbol in the holding detail, and the columns that show them.
#pragma once

#include "platform/report/Column.h"
#include "platform/report/Record.h"
#include "views/tw_holdings/Positions.h"

struct TradeAccountRec;

namespace DetailItem {

enum Item
{
    Kind,
    Symbol,
    LivePrice,
    LastPrice,
    TradeDate,
    OriginalTradeDate,
    OrderNo,
    OriginalVolume,
    Volume,
    Price,
    Profit,
    ReturnRate,
    NetValue,
    MaintenanceRate,
    OwnFunds,
    Interest,
    LoanOrCollateral,
    Remark,
    DueDate,
    DetailButton,
    CurrencyName,
    CurrencyCode,
    Cover,
    Debt
};

} // namespace DetailItem

class CVorlHoldingDetailReportRec : public CStockTradeRec
{
public:
    CVorlHoldingDetailReportRec() = default;
    // The record shows the first position. Its children are the others, a subtotal for each of several groups, and
    // the total; only a position has an order. The account is null for the positions of all accounts.
    CVorlHoldingDetailReportRec(const SymbolPositions& groups, const TradeAccountRec* account);

    static std::span<const ColumnLook> Columns();

private:
    CVorlHoldingDetailReportRec& AddChildRow();
    void ShowPosition(const Position& position, OrderType kind, const TradeAccountRec* account);
    void ShowSums(UINT label, const PositionSums& sums, bool withAveragePrice, const Position& first);
    void AddDate(int date);
    // The text stands in for the number when `absent`.
    void AddFigure(double value, const char* format, bool absent, const char* text);
};
