// The warrant agent's buy pane under a stream of quotes, against a table of items that sets the changed texts.
#pragma once

#include "bench/Measuring.h"

class CSimulatedBroker;

// That many quote changes on a pane of that many warrant rows, handled and painted. Each moves a row's whole book.
Cost ChangeWarrantQuotes(CSimulatedBroker& broker, int rows, int changes);
// The same changes on a table widget of as many rows, shaped as the pane's grid: the same size, columns and row
// height. Each sets the texts of the cells that it changes on the pane. The broker serves to measure the pane once.
Cost ChangeQuotesAsItems(CSimulatedBroker& broker, int rows, int changes);
