// The messages between the expert containers and their tabs.
#pragma once

#include "framework/host/WarrExpertMessages.h"

// What a tab is given with its filter: the filter, and the long title that heads the tab.
struct ExpertTabFilter
{
    warr_expert::WarrFilterInfo filter;
    CString title;
};

// From the container to a tab, posted: take this filter, forget the rows and query.
inline constexpr Message<int, ExpertTabFilter> WM_EXPERT_FILTER{0x60A};
// From a tab to its container, sent as the tab's last act: close the selected tab, which is the sender's.
inline constexpr Message<int> WM_EXPERT_CLOSE_TAB{0x609};

inline constexpr const char* kExpertBuyPaneClass = "CViewVorlWarrExpertBuyView";
inline constexpr const char* kExpertSellPaneClass = "CViewVorlWarrExpertSellView";
