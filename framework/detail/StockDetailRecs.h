// The rows of a stock order's detail: a step of today, a step of an earlier day, and a fill.
#pragma once

#include "framework/detail/DetailRec.h"
#include "framework/detail/HistorySteps.h"
#include "platform/report/Column.h"
#include "platform/trade/OrderUtil.h"

// What a line of a stock order's detail shows of one step, as figures.
struct StockDetailLine
{
    // A volume and the unit it is counted in; nothing where the step has no such volume ("--").
    struct Volume
    {
        std::optional<std::int64_t> shares;
        DetailUnit unit;
    };

    CString action;
    CTime time;
    int milliseconds = 0;
    Side side = Side::None;
    OrderType orderType = OrderType::Cash;
    SymbolAndName symbol;
    std::optional<CString> priceText; // shown in place of the price
    double price = 0;                 // "--" for none
    Volume current;
    Volume cancelled;
    Volume matched;
    bool groupedVolumes = false; // whether the volumes' thousands are grouped
    double matchPrice = 0;
    CString code;
    CString message;
};

std::span<const ColumnLook> GetStockDetailColumns();
std::span<const ColumnLook> GetMatchDetailColumns();

class CVorlStockDetailRec : public CDetailRec
{
public:
    // A record made from the order shows the order's status in place of an action.
    CVorlStockDetailRec(const KXP_QUERYORDERDETAIL_REC& step, bool fromOrder);
};

class CVorlStockHisOrderDetailRec : public CDetailRec
{
public:
    explicit CVorlStockHisOrderDetailRec(const StockHisDetailLine& line);
};

class CVorlStockMatchDetailRec : public CDetailRec
{
public:
    explicit CVorlStockMatchDetailRec(const KXP_QUERYMATCH_RECORD& fill);
};
