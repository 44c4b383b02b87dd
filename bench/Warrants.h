// The warrant panes under a stream of quotes, each against a table of items that sets the changed texts.
#pragma once

#include "bench/Measuring.h"

#include <utility>

class CSimulatedBroker;
class CSimulatedFeed;

enum class WarrantPaneKind
{
    AgentBuy,
    AgentSell,
    StockBuy,      // the first generation of the by-stock screen
    StockSell,     // its sell pane
    StockCombined, // the second generation's pane, on a tab that buys
    ExpertBuy,     // the expert's buy tab
    Folder,        // a warrant folder, which shows a row's last trade and no book
};

// Lists that many invented warrants of one underlying, or lists them again with their first books.
void ListWarrants(CSimulatedFeed& feed, int rows);
// That many quote changes on a pane of that many warrant rows, handled and painted. Each moves a row's whole book.
// The time is that of them all, painted once after the last, or, with `paintEach`, that of one change and the paint
// after it, the mean of them all.
Cost ChangeWarrantQuotes(CSimulatedBroker& broker, WarrantPaneKind kind, int rows, int changes, bool paintEach = false);
// From the answer to a pane's query for that many warrants until its rows are listed and painted.
Cost ListWarrantPane(CSimulatedBroker& broker, WarrantPaneKind kind, int rows);
// The same changes on the pane and on a table widget of as many rows, shaped as the pane's grid: the same size, columns
// and row height, each change setting the texts of the cells that it changes on the pane. The two take their changes
// in turn, a slice at a time, so that both figures are of the same moments; each is that of its own changes and of its
// one paint after the last. The pane's figure first.
std::pair<Cost, Cost> ChangeQuotesBesideItems(CSimulatedBroker& broker, WarrantPaneKind kind, int rows, int changes);
