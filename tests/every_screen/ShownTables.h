// What the tables of a window show, as the every-screen and every-dialog rules compare it.
#pragma once

#include "host/core/LiveScreen.h"
#include "platform/base/Text.h"

#include <QWidget>

// Each row of each shown grid, then of each shown list, its cells joined by "|".
inline Texts ReadShownTables(const QWidget& window)
{
    Texts lines;
    for (const auto& tables : {ShownGrids(window), ShownLists(window)}) {
        for (const QTableView* table : tables) {
            for (const Texts& row : ReadRows(*table, false))
                lines.push_back(Join(row, "|"));
        }
    }
    return lines;
}
