// The forms that the warrant screens share.
#pragma once

#include "resources/common/Forms.h"

inline constexpr UINT IDD_SELECT_ISSUERS = 39078;

inline const Form kSelectIssuersForm{IDD_SELECT_ISSUERS, Title{"選擇發行券商"}, GridArea{48, 8}, OkCancel{}};
