// Which records the grid shows, and in what order.
#pragma once

#include "platform/report/Record.h"

struct DisplayRow
{
    CXTPReportRecord* record = nullptr;
    bool striped = false; // a child shares its parent's stripe
    bool hasChildren = false;

    bool operator==(const DisplayRow&) const = default;
};

struct SortState
{
    int item = -1;
    SortDirection direction = SortDirection::None;

    // After a click on that column: ascending, descending, unsorted.
    SortState Next(int clickedItem) const;
};

// The visible records, each followed by its visible children when it is expanded. Equal keys, and children, keep the
// order in which they were added.
std::vector<DisplayRow> MakeDisplayRows(const CXTPReportRecord::Records& records, SortState sort);
