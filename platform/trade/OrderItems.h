// The cells and drop-down lists of an order's row: quantities by lot, prices by tick and by kind, the conditions and
// the boards of a stock order. They are the grid's editable cells, told what an order is.
#pragma once

#include "platform/report/EditItems.h"
#include "platform/report/Picker.h"
#include "platform/report/Record.h"
#include "platform/trade/OrderCodes.h"

// The order that a row stands for; null for a row without one.
const COrder* OrderOfRow(const CXTPReportRecord& row);

// A whole quantity. Its column's CQvtVolPicker gives it a list.
class CQvtRecItemComboSpin : public CSpinItem
{
public:
    explicit CQvtRecItemComboSpin(double quantity);

    double GetFirstValue() const { return m_firstValue; }
    double GetNextValue(const CXTPReportRecord& row, bool up) const override;

    // One, or the board lot of a Hong Kong stock, whose quantity is in shares.
    static double GetStep(const COrder* order);

private:
    double m_firstValue;
};

using CQvtSellingRecItemComboSpin = CQvtRecItemComboSpin;

// A price, or a price kind that is shown by name. It steps by the ticks of the symbol of the row's order, and its
// column's CQvtPricePicker2 gives it a list. A price from the user makes the kind Limit.
class CQvtRecItemComboSpinButton2 : public CSpinItem
{
public:
    explicit CQvtRecItemComboSpinButton2(double price, PriceKind kind = PriceKind::Limit);

    PriceKind GetPriceKind() const { return m_kind; }
    // No fewer decimals than the symbol's, so that the price reads as the symbol's quote does beside it.
    void SetLeastDecimals(int decimals) { m_leastDecimals = decimals; }
    // Also drops a caption that was set.
    void SetPriceKind(PriceKind kind);
    // Whether the list offers price kinds, or prices only.
    void EnableButton(bool enable) { m_offersKinds = enable; }
    bool IsButtonEnabled() const { return m_offersKinds; }

    CString GetCaption() const override;
    CString GetEditText() const override;
    void EnterValue(double value) override;
    // A kind in the choice is a PriceKind.
    bool PickChoice(const CellChoice& choice) override;
    double GetNextValue(const CXTPReportRecord& row, bool up) const override;

    static CString FormatPrice(double price);

private:
    CString FormatValue() const override;

    PriceKind m_kind;
    int m_leastDecimals;
    bool m_offersKinds = true;
};

// ROD, IOC or FOK, in the stock exchange's codes.
class CQvtRecItemComboCond : public CQvtRecItemCombo<OrderCondition>
{
public:
    explicit CQvtRecItemComboCond(OrderCondition condition);
};

// The board that a stock order goes to.
class CQvtRecItemComboTT : public CQvtRecItemCombo<TradeType>
{
public:
    explicit CQvtRecItemComboTT(TradeType type,
                                std::vector<TradeType> choices = {TradeType::RoundLot, TradeType::FixedPrice});
};

// The quantity that the row started with, then round numbers of lots or shares. A picker goes by the order of the row
// that it opens on, so one serves a column that mixes round lots, odd lots and markets.
class CQvtVolPicker : public CQvtPicker
{
public:
    std::vector<CellChoice> GetChoices(const CQvtRecItemEdit& cell, const CXTPReportRecord& row) const override;
};

// "現價" and the price kinds, then the prices of the order book. A Hong Kong order has no price kinds.
class CQvtPricePicker2 : public CQvtPicker
{
public:
    explicit CQvtPricePicker2(bool marketPrice = false) : m_marketPrice(marketPrice) {}

    std::vector<CellChoice> GetChoices(const CQvtRecItemEdit& cell, const CXTPReportRecord& row) const override;

private:
    bool m_marketPrice;
};
