// The control ids and forms that the screens of web pages share.
#pragma once

#include "resources/common/Forms.h"

inline constexpr ControlId IDC_ACCOUNT_GROUP{672};
inline constexpr ControlId IDC_PAGE{6934};

inline constexpr UINT IDD_ACCOUNT_PAGE = 30035;
inline constexpr UINT IDD_CONFIGURED_PAGE = 30042;
inline constexpr UINT IDD_GROUP_PAGE = 30065;
inline constexpr UINT IDD_CA_INFO = 30081;

struct PageArea : Area
{
    PageArea(int width = 0, int height = 0) : Area(IDC_PAGE, width, height) {}
};

inline const Form kAccountPageForm{IDD_ACCOUNT_PAGE, AccountBand{}, PageArea{}};

inline const Form kConfiguredPageForm{IDD_CONFIGURED_PAGE, Band{QueryButton{}}, PageArea{}};

// Only one of the two combos is shown: that of the accounts when they form no group.
inline const Form kGroupPageForm{
    IDD_GROUP_PAGE,
    Band{Label{"帳號群組"}, Combo{IDC_ACCOUNT_GROUP, 12}, Combo{IDC_ACCOUNT}, QueryButton{}, Label{IDC_QUERY_TIME}},
    PageArea{}};

inline const Form kCAInfoForm{IDD_CA_INFO, Title{"公司行動資訊"}, PageArea{96, 20}, OkOnly{}};
