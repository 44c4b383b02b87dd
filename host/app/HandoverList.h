// The list, under the screens, of the orders and links that they have handed over. The newest stand at the top.
#pragma once

#include "host/core/Handover.h"

#include <QTreeWidget>
#include <functional>

class CHandoverList : public QTreeWidget
{
public:
    // `enter` gets a waiting order that the user has double-clicked.
    explicit CHandoverList(std::function<void(const COrder&)> enter);

    // False for a hand-over that only prepares the next one, and is not listed.
    bool Add(const Handover& handover);

private:
    std::vector<COrder> m_waiting;
};
