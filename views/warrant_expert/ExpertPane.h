// What sets the expert buy and sell tabs apart: their columns, query, log source and the buttons and texts of a side.
#pragma once

#include "platform/report/ColumnTable.h"
#include "platform/ui/Message.h"
#include "views/warrant_expert/ExpertRows.h"

#include <span>

struct ExpertPane
{
    ExpertSide side;
    const char* logSource;
    std::span<const RecordColumn<ExpertRow>> columns;
    const char* service;
    const char* recomputeText; // the buy side recomputes under the typed total cap; the sell side queries again
    ControlId firstLevelButton;
    ControlId hiddenPriceButton;
    UINT limitText;
};

extern const ExpertPane kExpertBuyPane;
extern const ExpertPane kExpertSellPane;
