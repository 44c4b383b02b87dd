// The cells that the five kinds of detail row are made of.
#pragma once

#include "framework/detail/DetailVolumes.h"
#include "framework/orders/CellTexts.h"
#include "platform/report/ColumnTable.h"
#include "platform/report/Record.h"
#include "platform/trade/OrderUtil.h"

// Empty for a code that it does not know.
CString GetDetailActionText(StepAction action);

class CDetailRec : public CStockTradeRec
{
public:
    using GroupedNumber = CReportRecordItemNumber;  // 1,005.00
    using PlainNumber = CXTPReportRecordItemNumber; // 1005.00

    // The cells that the rows of a detail are made of, for a record made from a column table.
    // A sell-first day trade shows its order type instead.
    static CellItem MakeSideCell(Side side, OrderType orderType = OrderType::Cash);
    static CellItem MakeContractCell(const CString& symbol, const CString& fallbackName, DealKind kind);
    static CellItem MakeStockSymbolCell(const SymbolAndName& symbol);
    // Empty for the unset time.
    static CellItem MakeTimeCell(CTime time, TimeWriting writing, int milliseconds);
    static CellItem TextUnlessEmpty(const CString& text) { return TextItem(text.empty() ? kNoValueText : text); }

    // Always a number cell, whose value is in shares or contracts: 0 when there is no volume.
    template <class Cell = GroupedNumber>
    static CellItem MakeVolumeCell(std::optional<std::int64_t> volume, DetailUnit unit = {})
    {
        auto cell = std::make_unique<Cell>(static_cast<double>(volume.value_or(0)));
        cell->SetCaption(FormatDetailVolume(volume, unit));
        return cell;
    }

    template <class Cell = GroupedNumber>
    static CellItem PriceUnlessZero(double price, const char* format)
    {
        if (price == 0)
            return TextItem(kNoValueText);
        return std::make_unique<Cell>(price, format);
    }

    // The time of a step's fill, or else of the step.
    static CTime GetStepTime(const KXP_ORDERDETAIL_REC_BASE& step);
};
