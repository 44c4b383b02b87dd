// The warrant agent's buy pane under a stream of quotes, against a table of items that sets the changed texts.
#pragma once

#include "bench/Measuring.h"

class CSimulatedBroker;

// That many quote changes on a pane of that many warrant rows, handled and painted.
Cost ChangeWarrantQuotes(CSimulatedBroker& broker, int rows, int changes);
// The same changes on a table widget of as many rows and columns, each setting the texts of the book's cells.
Cost ChangeQuotesAsItems(int rows, int changes);
