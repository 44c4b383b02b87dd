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

// A warrant folder, a tab of the folder screen.
inline constexpr ControlId IDC_FOLDER_STRIP{789};
inline constexpr ControlId IDC_FOLDER_PRICE{711};
inline constexpr ControlId IDC_FOLDER_SEND{750};
inline constexpr ControlId IDC_FOLDER_REFRESH{751};
inline constexpr ControlId IDC_FOLDER_CLEAR{753};
inline constexpr ControlId IDC_FOLDER_APPLY_PRICE{754};
inline constexpr ControlId IDC_FOLDER_COUNT{652};

inline constexpr UINT IDD_WARRANT_FOLDER = 30070;

inline const Form kWarrantFolderForm{IDD_WARRANT_FOLDER,
                                     Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, QueryButton{},
                                          Button{IDC_FOLDER_REFRESH, "更新報價"}, Button{IDC_FOLDER_CLEAR, "清除"},
                                          Label{"買進價"}, Edit{IDC_FOLDER_PRICE, 6},
                                          Button{IDC_FOLDER_APPLY_PRICE, "套用"}, Button{IDC_FOLDER_SEND, "送出"},
                                          Label{IDC_FOLDER_COUNT}, Label{IDC_QUERY_TIME}},
                                     GridArea{}};

// The folder screen: a strip of tabs, the first of which chooses the columns.
inline constexpr ControlId IDC_FOLDER_MENU{755};
inline const Form kWarrantFoldersForm{IDD_VIEW_BASE, Band{Stretch{}, Button{IDC_FOLDER_MENU, "資料夾"}},
                                      Area{IDC_FOLDER_STRIP}};
