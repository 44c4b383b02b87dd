// The rows of a futures or options order's detail. A step of a two-leg order has a child row for its second leg.
#pragma once

#include "framework/detail/DetailRec.h"
#include "framework/detail/HistorySteps.h"
#include "platform/report/Column.h"

// What a line of the detail shows of one leg of a step, as figures. The line of a second leg has no action or time.
struct FutOptDetailLine
{
    // The forms of the price ordered.
    enum class PriceForm
    {
        None,   // "--"
        Market, // "市價"
        Plain,  // 1005.0000, or "--" for none
        Grouped // 1,005.0000, also for none
    };

    bool secondLeg = false;
    CString action;
    CTime time;
    Side side = Side::None;
    CString symbol;
    CString contractName; // where the contract list has no name
    DealKind dealKind = DealKind::Futures;
    std::optional<std::int64_t> current; // nothing: no figure at all
    PriceForm priceForm = PriceForm::None;
    double price = 0;
    std::optional<std::optional<std::int64_t>> cancelled; // nothing: no figure at all
    std::optional<std::int64_t> matched;
    double matchPrice = 0;
    // Whether this step's cancelled volume is taken off the one above, which the server has confirmed.
    bool cancellationConfirmed = false;
    // The volume left after the line above, less what this step cancelled and filled; below zero for none.
    std::optional<std::int64_t> remaining;
};

std::span<const ColumnLook> GetFutOptDetailColumns();

class CFutOptDetailRec : public CDetailRec
{
public:
    // Sets the current volume of both legs to that of the row above, less what this step cancelled and filled.
    void RecalcRemaining(const CXTPReportRecord& above);

    explicit CFutOptDetailRec(FutOptDetailLine line);

protected:
    void AddSecondLeg(FutOptDetailLine leg);

private:
    void ShowRemaining(std::int64_t remaining);
    CFutOptDetailRec* GetSecondLeg() const;
    static const FutOptDetailLine* LineOf(const CFutOptDetailRec* row) { return row ? &row->m_line : nullptr; }

    FutOptDetailLine m_line;
};

class CVorlTFXQueryDetailRec : public CFutOptDetailRec
{
public:
    // A record made from the order shows the order's status in place of an action.
    CVorlTFXQueryDetailRec(const KXP_TFX_QUERYORDERDETAIL_REC& step, bool fromOrder);
};

class CVorlTFXHisQueryDetailRec : public CFutOptDetailRec
{
public:
    explicit CVorlTFXHisQueryDetailRec(const TFXHisDetailLine& line);
};
