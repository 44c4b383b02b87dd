// The cells that the five kinds of detail row are made of.
#pragma once

#include "framework/detail/DetailVolumes.h"
#include "framework/orders/CellTexts.h"
#include "platform/report/ColumnTable.h"
#include "platform/report/Record.h"

// Empty for a code that it does not know.
CString GetDetailActionText(StepAction action);

class CDetailRec : public CStockTradeRec
{
public:
    // The cells that the Add functions below add, for a record made from a column table.
    static CellItem MakeSideCell(Side side, OrderType orderType = OrderType::Cash);
    static CellItem MakeContractCell(const CString& symbol, const CString& fallbackName, DealKind kind);

    static constexpr const char* kDateAndTime = "%Y/%m/%d %H:%M:%S";

    // The time of a step's fill, or else of the step.
    static CTime GetStepTime(const KXP_ORDERDETAIL_REC_BASE& step);

protected:
    using GroupedNumber = CReportRecordItemNumber;  // 1,005.00
    using PlainNumber = CXTPReportRecordItemNumber; // 1005.00

    // Empty for the unset time.
    void AddTime(CTime time, const char* format, int milliseconds);
    // A sell-first day trade shows its order type instead.
    void AddSide(Side side, OrderType orderType = OrderType::Cash);
    // Returns the symbol's id.
    CString AddStockSymbol(const CString& symbol, DealKind kind);
    void AddTextUnlessEmpty(const CString& text);

    // Always a number cell, whose value is in shares or contracts: 0 when there is no volume.
    template <class Cell = GroupedNumber>
    void AddVolume(std::optional<std::int64_t> volume, DetailUnit unit = {})
    {
        AddItem<Cell>(static_cast<double>(volume.value_or(0))).SetCaption(FormatDetailVolume(volume, unit));
    }

    template <class Cell = GroupedNumber>
    void AddVolumeUnlessZero(std::int64_t volume, DetailUnit unit = {})
    {
        AddVolume<Cell>(volume == 0 ? std::nullopt : std::optional(volume), unit);
    }

    template <class Cell = GroupedNumber>
    void AddPriceUnlessZero(double price, const char* format)
    {
        if (price == 0)
            AddText(kNoValueText);
        else
            AddItem<Cell>(price, format);
    }
};
