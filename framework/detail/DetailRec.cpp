/*
 * Makes the single cells that detail rows are built from, and looks up the text for a step's
 * action. The functions share no state and can be called in any order: each takes figures of one
 * step and hands back a cell, a time or a text for a row to use. In the time and side cells the
 * shown text is separate from the value behind it, which is what sorting or reading the cell goes
 * by.
 */
#include "framework/detail/DetailRec.h"

#include "platform/base/StringTable.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderUtil.h"
#include "resources/dialogs/Strings.h"

namespace {

constexpr COLORREF kSellFirstColor = RGB(0, 212, 0);

constexpr std::pair<StepAction, UINT> kActionTexts[] = {
    {StepAction::Reserved, IDS_STEP_RESERVED},
    {StepAction::Order, IDS_STEP_ORDER},
    {StepAction::Reduce, IDS_STEP_REDUCE},
    {StepAction::Cancel, IDS_STEP_CANCEL},
    {StepAction::Fill, IDS_STEP_FILLED},
    {StepAction::Reprice, IDS_STEP_REPRICE},
    {StepAction::OrderFailed, IDS_STEP_ORDER_FAILED},
    {StepAction::OrderAccepted, IDS_STEP_ORDER_ACCEPTED},
    {StepAction::OrderPartlyAccepted, IDS_STEP_ORDER_PARTLY_ACCEPTED},
    {StepAction::Reduced, IDS_STEP_REDUCED},
    {StepAction::ReduceFailed, IDS_STEP_REDUCE_FAILED},
    {StepAction::Cancelled, IDS_STEP_CANCELLED},
    {StepAction::CancelFailed, IDS_STEP_CANCEL_FAILED},
    {StepAction::Repriced, IDS_STEP_REPRICED},
    {StepAction::RepriceFailed, IDS_STEP_REPRICE_FAILED},
};

class CMillisecondTimeItem : public CXTPReportRecordItem
{
public:
    CMillisecondTimeItem(CTime time, TimeWriting writing, int milliseconds)
        : m_time(time), m_writing(writing), m_milliseconds(milliseconds)
    {}

    CString GetCaption() const override { return FormatTimeCell(m_time, m_writing, m_milliseconds); }

    // Sorts by the moment itself and not by the caption: second 100 with 250 ms gives 100250 and
    // so comes after second 100 with 90 ms, at 100090.
    SortKey GetSortKey() const override
    {
        constexpr std::int64_t kMillisecondsPerSecond = 1000;
        return m_time.GetTime() * kMillisecondsPerSecond + m_milliseconds;
    }

private:
    CTime m_time;
    TimeWriting m_writing;
    int m_milliseconds;
};

} // namespace

CString GetDetailActionText(StepAction action)
{
    // An action without an entry in the table leaves this at the table's end, so that has to be
    // tested before the entry is read.
    const auto* found = std::ranges::find(kActionTexts, action, &std::pair<StepAction, UINT>::first);
    return found == std::end(kActionTexts) ? CString() : LoadStringById(found->second);
}

CellItem CDetailRec::MakeTimeCell(CTime time, TimeWriting writing, int milliseconds)
{
    return std::make_unique<CMillisecondTimeItem>(time, writing, milliseconds);
}

CellItem CDetailRec::MakeSideCell(Side side, OrderType orderType)
{
    const bool sellFirst = orderType == OrderType::DayTradeSellFirst;
    // The value stays the side even for a sell-first day trade; just the caption and the colour
    // differ.
    auto cell = std::make_unique<CReportRecordItemNumber>(static_cast<char>(side));
    cell->SetCaption(sellFirst ? COrderUtil::FormatOTString(DealMgr()->GetCreditType(), orderType)
                               : COrderUtil::FormatBSString(side));
    cell->SetTextColor(sellFirst ? kSellFirstColor : GetBSTextColor({.side = side}));
    return cell;
}

CellItem CDetailRec::MakeStockSymbolCell(const SymbolAndName& symbol)
{
    return std::make_unique<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(symbol.symbol, symbol.name),
                                                     symbol.symbol);
}

CellItem CDetailRec::MakeContractCell(const CString& symbol, const CString& fallbackName, DealKind kind)
{
    // The name found for the symbol wins, and the caller's name steps in when that one is empty.
    const CString name = COrderUtil::ConvertSymbol(symbol, kind).name;
    return std::make_unique<CReportRecordItemProdID>(name.empty() ? fallbackName : name, CString());
}

CTime CDetailRec::GetStepTime(const KXP_ORDERDETAIL_REC_BASE& step)
{
    // A zero match time marks a step without a fill. Date and time switch together, since a match
    // time goes with tradeDate and a step time with stepDate.
    return step.matchTime != 0 ? COrderUtil::ConvertTime(step.tradeDate, step.matchTime)
                               : COrderUtil::ConvertTime(step.stepDate, step.stepTime);
}
