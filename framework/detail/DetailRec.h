// The cells that the five kinds of detail row are made of.
#pragma once

#include "framework/detail/DetailVolumes.h"
#include "framework/orders/CellTexts.h"
#include "platform/report/Record.h"

// Empty for a code that it does not know.
CString GetDetailActionText(StepAction action);

class CDetailRec : public CStockTradeRec
{
protected:
    static constexpr const char* kDateAndTime = "%Y/%m/%d %H:%M:%S";

    // Empty for the unset time.
    void AddTime(CTime time, const char* format, int milliseconds);
    // A sell-first day trade shows its order type instead.
    void AddSide(Side side, OrderType orderType = OrderType::Cash);
    // Returns the symbol's id.
    CString AddStockSymbol(const CString& symbol, DealKind kind);
    void AddContract(const CString& symbol, const CString& fallbackName, DealKind kind);
    // Always a number cell, whose value is in shares or contracts: 0 when there is no volume.
    void AddVolume(std::optional<std::int64_t> volume, DetailUnit unit = {});
    void AddVolumeUnlessZero(std::int64_t volume, DetailUnit unit = {});
    void AddPriceUnlessZero(double price, const char* format);
    void AddTextUnlessEmpty(const CString& text);

    // The time of a step's fill, or else of the step.
    static CTime GetStepTime(const KXP_ORDERDETAIL_REC_BASE& step);
};
