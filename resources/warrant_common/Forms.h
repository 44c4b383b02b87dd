// The forms that the warrant screens share.
#pragma once

#include "resources/common/Forms.h"

inline constexpr UINT IDD_SELECT_ISSUERS = 39078;

// The button of a warrant pane that puts the ticked rows' symbols into one of the user's symbol groups.
inline constexpr ControlId IDC_ADD_TO_GROUP{753};

inline const Form kSelectIssuersForm{IDD_SELECT_ISSUERS, Title{"選擇發行券商"}, GridArea{48, 8}, OkCancel{}};
