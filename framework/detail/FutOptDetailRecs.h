// The rows of a futures or options order's detail. A step of a two-leg order has a child row for its second leg.
#pragma once

#include "framework/detail/DetailRec.h"
#include "framework/detail/HistorySteps.h"
#include "platform/report/Column.h"

std::span<const ColumnLook> GetFutOptDetailColumns();

class CFutOptDetailRec : public CDetailRec
{
public:
    // Sets the current volume of both legs to that of the row above, less what this step cancelled and filled.
    void RecalcRemaining(const CXTPReportRecord& above);

protected:
    // A row without cells, for a second leg.
    CFutOptDetailRec() = default;
    explicit CFutOptDetailRec(bool accepted) : m_accepted(accepted) {}

private:
    bool m_accepted = false;
};

class CVorlTFXQueryDetailRec : public CFutOptDetailRec
{
public:
    CVorlTFXQueryDetailRec() = default;
    // A record made from the order shows the order's status in place of an action.
    CVorlTFXQueryDetailRec(const KXP_TFX_QUERYORDERDETAIL_REC& step, bool fromOrder);

private:
    void AddLeg(const KXP_ORDERDETAIL_REC_BASE& leg, const CString& contractName, bool withPrice);
    void AddSecondLegRow(const KXP_TFX_QUERYORDERDETAIL_REC& step);
};

class CVorlTFXHisQueryDetailRec : public CFutOptDetailRec
{
public:
    CVorlTFXHisQueryDetailRec() = default;
    explicit CVorlTFXHisQueryDetailRec(const TFXHisDetailLine& line);

private:
    void AddSecondLegRow(const TFXHisDetailLine& line);
};
