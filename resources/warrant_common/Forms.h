// The forms and controls that the warrant screens share.
#pragma once

#include "resources/common/Forms.h"

// The controls that the warrant agent's buy and sell panes both have.
inline constexpr ControlId IDC_FUTURES_ACCOUNT{671};
inline constexpr ControlId IDC_EDIT_MODE{739};
inline constexpr ControlId IDC_LAYOUT{754};
inline constexpr ControlId IDC_IOC{756};
inline constexpr ControlId IDC_CLOSE_TAB{757};
inline constexpr ControlId IDC_CANCEL_ALL{758};
inline constexpr ControlId IDC_APPEND_IOC{759};
inline constexpr ControlId IDC_DELAY_IOC{769};
inline constexpr ControlId IDC_LEVELS_1{721};
inline constexpr ControlId IDC_LEVELS_2{722};
inline constexpr ControlId IDC_LEVELS_3{723};
inline constexpr ControlId IDC_FUTURES_REPORT{6948};
inline constexpr ControlId IDC_SPREAD_LOW{716};
inline constexpr ControlId IDC_SPREAD_HIGH{717};
inline constexpr ControlId IDC_SPREAD_ADD{764};
inline constexpr ControlId IDC_TARGET_SPREAD_RATIO{807};
inline constexpr ControlId IDC_TARGET_SPREAD_TICKS{808};

inline constexpr UINT IDD_SELECT_ISSUERS = 39078;

// The button of a warrant pane that puts the ticked rows' symbols into one of the user's symbol groups.
inline constexpr ControlId IDC_ADD_TO_GROUP{753};

inline const Form kSelectIssuersForm{IDD_SELECT_ISSUERS, Title{"選擇發行券商"}, GridArea{48, 8}, OkCancel{}};
