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

// The name of a folder, as its tab shows it.
inline constexpr ControlId IDC_FOLDER_NAME{1122};
inline constexpr UINT IDD_FOLDER_NAME = 25172;
inline const Form kFolderNameForm{IDD_FOLDER_NAME, Title{"重新命名資料夾"},
                                  Row{Label{"資料夾名稱"}, Edit{IDC_FOLDER_NAME, 16}}, OkCancel{}};

// The folder screen: a strip of tabs, the first of which chooses the columns.
inline constexpr ControlId IDC_FOLDER_MENU{755};
inline const Form kWarrantFoldersForm{IDD_VIEW_BASE, Band{Stretch{}, Button{IDC_FOLDER_MENU, "資料夾"}},
                                      Area{IDC_FOLDER_STRIP}};

// The expert buy and sell screens: one strip of tabs, each tab an expert pane for one of the host's filters.
inline constexpr ControlId IDC_EXPERT_STRIP{789};
inline constexpr ControlId IDC_EXPERT_SPARE_STRIP{790}; // never shown: the tabs take one strip
inline const Form kWarrantExpertForm{IDD_VIEW_BASE, Row{Area{IDC_EXPERT_STRIP}, Area{IDC_EXPERT_SPARE_STRIP}}};

// An expert pane. The buy side prices and caps its rows; the sell side hides what only buying needs.
inline constexpr ControlId IDC_EXPERT_TITLE{661};
inline constexpr ControlId IDC_EXPERT_TOTAL_CAP_CAPTION{662};
inline constexpr ControlId IDC_EXPERT_VOLUME_CAPTION{664};
inline constexpr ControlId IDC_EXPERT_TOTAL_CAP{713};
inline constexpr ControlId IDC_EXPERT_VOLUME{715};
inline constexpr ControlId IDC_EXPERT_KEEP_TAB{733};
inline constexpr ControlId IDC_EXPERT_ADD_TO_GROUP{753};
inline constexpr ControlId IDC_EXPERT_RECOMPUTE{755}; // the buy side's total cap; the sell side queries again
inline constexpr ControlId IDC_EXPERT_AMOUNT_CAPTION{756};
inline constexpr ControlId IDC_EXPERT_CLOSE{757};
inline constexpr ControlId IDC_EXPERT_AMOUNT{759};
inline constexpr ControlId IDC_EXPERT_PRICE_ASK{761};
inline constexpr ControlId IDC_EXPERT_PRICE_BID{762};
inline constexpr ControlId IDC_EXPERT_PRICE_LAST{763};
inline constexpr ControlId IDC_EXPERT_PRICE_LIMIT{764};
inline constexpr ControlId IDC_EXPERT_SET_VOLUME{766};
inline constexpr ControlId IDC_EXPERT_HALVE_VOLUME{767};
inline constexpr ControlId IDC_EXPERT_CANCEL_ALL{768};
inline constexpr ControlId IDC_EXPERT_SEND{769};

inline constexpr UINT IDD_WARRANT_EXPERT = 30076;

inline const Form kWarrantExpertPaneForm{
    IDD_WARRANT_EXPERT,
    Band{Label{IDC_EXPERT_TITLE}, Stretch{}, Label{IDC_EXPERT_AMOUNT_CAPTION, "勾選金額"}, Label{IDC_EXPERT_AMOUNT},
         Button{IDC_EXPERT_CLOSE, "關閉"}},
    Band{Label{"帳號"}, Combo{IDC_ACCOUNT}, Label{IDC_EXPERT_TOTAL_CAP_CAPTION, "總金(萬)"},
         Edit{IDC_EXPERT_TOTAL_CAP, 6}, Button{IDC_EXPERT_RECOMPUTE, "重新計算"},
         Button{IDC_EXPERT_PRICE_ASK, "賣一價"}, Button{IDC_EXPERT_PRICE_BID, "買一價"},
         Button{IDC_EXPERT_PRICE_LAST, "成交價"}, Button{IDC_EXPERT_PRICE_LIMIT, "漲停"},
         Label{IDC_EXPERT_VOLUME_CAPTION, "張數"}, Edit{IDC_EXPERT_VOLUME, 5},
         Button{IDC_EXPERT_SET_VOLUME, "套用張數"}, Button{IDC_EXPERT_HALVE_VOLUME, "張數減半"},
         Button{IDC_EXPERT_ADD_TO_GROUP, "加入自選"}, Button{IDC_EXPERT_CANCEL_ALL, "全部刪單"},
         CheckBox{IDC_EXPERT_KEEP_TAB, "送出後保留"}, Button{IDC_EXPERT_SEND, "送出"}},
    GridArea{}};
