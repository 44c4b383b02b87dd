// The messages between the host, the warrant containers and their panes.
#pragma once

#include "platform/trade/WarrantArgv.h"
#include "platform/ui/Message.h"

// What the host sends with its filter messages, and the panes with theirs.
inline constexpr int kWarrantHostTag = -18;

// From the host's filter panel, and from the tabs' loader: open or reuse the tab of these settings.
inline constexpr Message<int, CWarrantArgv> WM_WARRANT_ADD_TAB{0x5D2};
// From the host: save and load every tab.
inline constexpr Message<int> WM_WARRANT_LOAD_TABS{0x5DE};
inline constexpr Message<int> WM_WARRANT_SAVE_TABS{0x5DF};
// From a pane: close the current tab of the buy strip (1) or of the sell strip (any other value).
inline constexpr Message<int> WM_WARRANT_CLOSE_TAB{0x5F5};
// From the container to a pane, posted: apply these settings and query.
inline constexpr Message<int, CWarrantArgv> WM_WARRANT_APPLY_FILTER{0x5F6};
// From a pane: the layout mode of the container.
inline constexpr Message<int> WM_WARRANT_LAYOUT{0x5F7};

enum class WarrantLayout
{
    Both = 1,
    BuyOnly = 2,
    SellOnly = 3
};
