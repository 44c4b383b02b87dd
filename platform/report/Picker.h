// The drop-down list of a column of number cells. A picker goes by the row that it opens on, so one serves a column
// whose rows want different lists (the order pickers are in platform/trade/OrderItems.h).
//
//   grid.FindColumn(PriceItem)->SetPicker(std::make_unique<CQvtPricePicker2>(true));
#pragma once

#include "platform/report/EditItems.h"

class CQvtPicker
{
public:
    virtual ~CQvtPicker() = default;

    virtual std::vector<CellChoice> GetChoices(const CQvtRecItemEdit& cell, const CXTPReportRecord& row) const = 0;
};
