// Cells that can be links without the link colour: they keep that of the figures around them, and are only underlined.
#pragma once

#include "platform/report/RecordItem.h"
#include "platform/ui/Palette.h"

template <class Item>
class CUnderlinedItem : public Item
{
public:
    using Item::Item;

    CellMetrics GetMetrics() const override
    {
        CellMetrics metrics = Item::GetMetrics();
        if (metrics.link && !metrics.color)
            metrics.color = kBlack;
        return metrics;
    }
};

using CMultiLineNumberItem = CUnderlinedItem<CReportRecordItemNumber>;
using CMultiLineProdIDItem = CUnderlinedItem<CReportRecordItemProdID>;
