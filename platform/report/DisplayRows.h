// Which records the grid shows, and in what order.
#pragma once

#include "platform/report/Record.h"

#include <algorithm>
#include <numeric>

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

// The places of the keys in sorted order, for record and virtual grids alike. Equal keys keep their order; without a
// direction nothing moves.
template <class Key>
std::vector<int> SortPlaces(const std::vector<Key>& keys, SortDirection direction)
{
    std::vector<int> places(keys.size());
    std::iota(places.begin(), places.end(), 0);
    if (direction == SortDirection::None)
        return places;
    const bool ascending = direction == SortDirection::Ascending;
    std::ranges::stable_sort(
        places, [&](int left, int right) { return ascending ? keys[left] < keys[right] : keys[right] < keys[left]; });
    return places;
}

// The visible records, each followed by its visible children when it is expanded. Equal keys, and children, keep the
// order in which they were added.
std::vector<DisplayRow> MakeDisplayRows(const CXTPReportRecord::Records& records, SortState sort);
