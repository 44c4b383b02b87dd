// The list, under the screens, of the orders and links that they have handed over. The newest stand at the top.
#pragma once

#include "host/core/Handover.h"
#include "platform/base/Time.h"

#include <QTreeWidget>
#include <functional>

class CHandoverList : public QTreeWidget
{
public:
    // `enter` gets a waiting order that the user has double-clicked. `now` is the clock that stamps the rows: the
    // trade server's, which stamps every other time that the screens show, read in the host's time zone.
    CHandoverList(std::function<void(const COrder&)> enter, std::function<CTime()> now);

    // False for a hand-over that only prepares the next one, and is not listed.
    bool Add(const Handover& handover);

private:
    std::function<CTime()> m_now;
    std::vector<COrder> m_waiting;
};
