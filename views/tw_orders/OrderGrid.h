// The grid of the day's orders: its columns, and what an order shows in each and sorts by.
#pragma once

#include "framework/report/ViewVirtualReport.h"

namespace OrderGrid {

// One line of the grid: an order, or the second leg of one. The host may be null.
struct Line
{
    const COrder& order;
    RowKind kind = RowKind::Order;
    CQvtViewInterface* host = nullptr;
    int number = 0;       // the line's place on the screen, from 1
    bool checked = false; // the tick of the order's line
};

using Column = VirtualColumn<Line, EntrySortKey>;
using CellMaker = CellMetrics (*)(const Line&);

std::span<const Column> GetColumns();
// The item index of the column whose cells that function makes.
int ItemOf(CellMaker cell);

// The cells of the columns that the view and the host act on.
CellMetrics SequenceCell(const Line& line);
CellMetrics CheckCell(const Line& line);
CellMetrics ActionsCell(const Line& line);
CellMetrics AccountCell(const Line& line);
CellMetrics StatusCell(const Line& line);
CellMetrics TimeCell(const Line& line);
CellMetrics SideCell(const Line& line);
CellMetrics SymbolCell(const Line& line);
CellMetrics VolumeCell(const Line& line);
CellMetrics PriceCell(const Line& line);
CellMetrics CancelledCell(const Line& line);
CellMetrics MatchedCell(const Line& line);
CellMetrics MatchPriceCell(const Line& line);
CellMetrics BrokerCell(const Line& line);
CellMetrics EstimateCell(const Line& line);

} // namespace OrderGrid
