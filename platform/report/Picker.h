// The drop-down lists of quantity and price columns. A picker goes by the order of the row that it opens on, so one
// serves a column that mixes round lots, odd lots and markets.
//
//   grid.FindColumn(PriceItem)->SetPicker(std::make_unique<CQvtPricePicker2>(true));
#pragma once

#include "platform/report/EditItems.h"

class CQvtPicker
{
public:
    virtual ~CQvtPicker() = default;

    // The order is null for a row without one.
    virtual std::vector<CellChoice> GetChoices(const CQvtRecItemEdit& cell, const COrder* order) const = 0;
};

// The quantity that the row started with, then round numbers of lots or shares.
class CQvtVolPicker : public CQvtPicker
{
public:
    std::vector<CellChoice> GetChoices(const CQvtRecItemEdit& cell, const COrder* order) const override;
};

// "現價" and the price kinds, then the prices of the order book. A Hong Kong order has no price kinds.
class CQvtPricePicker2 : public CQvtPicker
{
public:
    explicit CQvtPricePicker2(bool marketPrice = false) : m_marketPrice(marketPrice) {}

    std::vector<CellChoice> GetChoices(const CQvtRecItemEdit& cell, const COrder* order) const override;

private:
    bool m_marketPrice;
};
