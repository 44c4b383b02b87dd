// The rows of a stock order's detail: a step of today, a step of an earlier day, and a fill.
#pragma once

#include "framework/detail/DetailRec.h"
#include "framework/detail/HistorySteps.h"
#include "platform/report/Column.h"

std::span<const ColumnLook> GetStockDetailColumns();
std::span<const ColumnLook> GetMatchDetailColumns();

class CVorlStockDetailRec : public CDetailRec
{
public:
    // A record made from the order shows the order's status in place of an action.
    CVorlStockDetailRec(KXP_QUERYORDERDETAIL_REC step, bool fromOrder);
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
