// The control ids and forms of the warrant expert screens, the warrant folders and the warrant account queries.
#pragma once

#include "resources/common/Forms.h"
#include "resources/warrant_expert/Strings.h"

inline constexpr const char* kWarrantExpertFamily = "權證專家";

inline constexpr ControlId IDC_HAND_OVER{744};

inline constexpr UINT IDD_WARRANT_ACCOUNT_QUERY = 30058;
inline constexpr UINT IDD_WARRANT_FUNDS = 30073;

// The profit and the settlement: an account and its figures.
inline const Form kWarrantAccountQueryForm{
    IDD_WARRANT_ACCOUNT_QUERY,
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, QueryButton{}, Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
    GridArea{}};
inline const Form kWarrantSettlementForm{IDD_WARRANT_ACCOUNT_QUERY, AccountBand{}, GridArea{}};

// The funds: the ticked rows' underlyings go to the trade dialog.
inline const Form kWarrantFundsForm{IDD_WARRANT_FUNDS,
                                    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, QueryButton{},
                                         Button{IDC_HAND_OVER, "下單"}, Label{IDC_QUERY_TIME}, Stretch{},
                                         ExportButton{}},
                                    GridArea{}};
