// Every listed screen whose sample query brings rows, filled with its own sample reply grown to many rows.
#pragma once

#include "bench/Measuring.h"

#include <map>
#include <vector>

class CSimulatedBroker;

struct SampleScreen
{
    CString className;
    // What the sample query's services answered, by service: the first answer of each.
    std::map<CString, CString> replies;
    // The one grid, among those shown, with the most rows after the sample query, and how many.
    size_t grid = 0;
    int gridRows = 0;
};

// Queries each listed screen once with the sample replies, and keeps those whose replies have rows that a grid shows.
std::vector<SampleScreen> FindSampleScreens(CSimulatedBroker& broker);

// From the first grown reply's arrival to the painted grid. Each reply's largest block of rows is grown to that many
// rows by repeating its rows in turn; each repeat has its own order and fill numbers, so that no two rows are one.
Cost FillGrown(CSimulatedBroker& broker, const SampleScreen& screen, int rows);

// Keeps the grown replies in the folder, and takes them from there where it has them already: two builds given one
// folder measure the same replies, even where their sample replies differ.
void KeepGrownReplies(const CString& folder);
