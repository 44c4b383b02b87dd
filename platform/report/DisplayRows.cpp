#include "platform/report/DisplayRows.h"

namespace {

void Sort(std::vector<CXTPReportRecord*>& records, SortState sort)
{
    std::vector<SortKey> keys;
    keys.reserve(records.size());
    for (const CXTPReportRecord* record : records) {
        const CXTPReportRecordItem* cell = record->GetItem(sort.item);
        keys.push_back(cell ? cell->GetSortKey() : SortKey());
    }
    const std::vector<CXTPReportRecord*> unsorted = records;
    const std::vector<int> places = SortPlaces(keys, sort.direction);
    std::ranges::transform(places, records.begin(), [&](int place) { return unsorted[place]; });
}

void Append(std::vector<DisplayRow>& rows, CXTPReportRecord& record, bool striped)
{
    const CXTPReportRecord::Records& children = record.GetChilds();
    const auto isVisible = [](const auto& child) { return child->IsVisible(); };
    rows.push_back({&record, striped, std::any_of(children.begin(), children.end(), isVisible)});
    if (!record.IsExpanded())
        return;
    for (const auto& child : children) {
        if (child->IsVisible())
            Append(rows, *child, striped);
    }
}

} // namespace

SortState SortState::Next(int clickedItem) const
{
    if (clickedItem != item)
        return {clickedItem, SortDirection::Ascending};
    return direction == SortDirection::Ascending ? SortState{item, SortDirection::Descending} : SortState{};
}

std::vector<DisplayRow> MakeDisplayRows(const CXTPReportRecord::Records& records, SortState sort)
{
    std::vector<CXTPReportRecord*> shown;
    std::vector<CXTPReportRecord*> atBottom;
    for (const auto& record : records) {
        if (record->IsVisible())
            (record->IsKeptAtBottom() ? atBottom : shown).push_back(record.get());
    }
    if (sort.direction != SortDirection::None)
        Sort(shown, sort);
    shown.insert(shown.end(), atBottom.begin(), atBottom.end());

    std::vector<DisplayRow> rows;
    rows.reserve(shown.size());
    for (size_t index = 0; index < shown.size(); ++index)
        Append(rows, *shown[index], index % 2 != 0);
    return rows;
}
