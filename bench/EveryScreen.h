// Every listed screen whose sample query brings rows, filled with its own sample reply grown to many rows.
#pragma once

#include "bench/Measuring.h"

#include <vector>

class CSimulatedBroker;

// Queries each listed screen once with the sample replies, and names those whose replies have rows that a grid shows.
std::vector<CString> FindSampleScreens(CSimulatedBroker& broker);

// The class names of every listed screen, none opened.
std::vector<CString> ListedScreens();

// From the first grown reply's arrival to the painted grid. Each reply's largest block of rows is grown to that many
// rows by repeating its rows in turn; each repeat has its own order and fill numbers, so that no two rows are one.
// The screen's sample query runs first, once in the process, where FindSampleScreens has not run it.
Cost FillGrown(CSimulatedBroker& broker, const CString& className, int rows);

// Keeps the grown replies in the folder, and takes them from there where it has them already: two builds given one
// folder measure the same replies, even where their sample replies differ.
void KeepGrownReplies(const CString& folder);
