// The control ids and forms of the warrant-by-stock screens.
#pragma once

#include "resources/common/Forms.h"
#include "resources/warrant_common/Forms.h"
#include "resources/warrant_stock/Strings.h"

#include <algorithm>

inline constexpr const char* kWarrStockFamily = "權證";

// The containers.
inline constexpr ControlId IDC_FIRST_TAB_STRIP{789};
inline constexpr ControlId IDC_SECOND_TAB_STRIP{790};

inline const Form kWarrStockAgentForm{IDD_VIEW_BASE, Row{Area{IDC_FIRST_TAB_STRIP}, Area{IDC_SECOND_TAB_STRIP}}};

// The buy pane.
inline constexpr ControlId IDC_EDIT_BY_HAND{739};
inline constexpr ControlId IDC_SEND_BUY{750};
inline constexpr ControlId IDC_RECALC{751};
inline constexpr ControlId IDC_ENLARGE{754};
inline constexpr ControlId IDC_CANCEL_SELECTED{755};
inline constexpr ControlId IDC_CLOSE_OWN_TAB{757};
inline constexpr ControlId IDC_CANCEL_EVERY_ACCOUNT{758};

inline constexpr UINT IDD_WARR_STOCK_PANE = 30063;

// The band of every pane: its account, the edit switch, the recompute and send buttons, cancel-all, the symbol
// group, and the buttons of its tab.
inline Band StockPaneBand(ControlId send, Caption sendText, Caption recalcText)
{
    return Band{Label{"帳號"},
                Combo{IDC_ACCOUNT},
                CheckBox{IDC_EDIT_BY_HAND, "手動編輯"},
                Button{IDC_RECALC, recalcText},
                Button{send, sendText},
                Button{IDC_CANCEL_SELECTED, "刪單"},
                Button{IDC_CANCEL_EVERY_ACCOUNT, "全部刪單"},
                Button{IDC_ADD_TO_GROUP, "加入自選"},
                Stretch{},
                Button{IDC_ENLARGE, "放大"},
                Button{IDC_CLOSE_OWN_TAB, "關閉"}};
}

inline const Form kWarrStockBuyForm{IDD_WARR_STOCK_PANE, StockPaneBand(IDC_SEND_BUY, "下單", "重新計算"),
                                    Slot{IDC_SUMMARY}, GridArea{}};

// The sell pane.
inline constexpr ControlId IDC_SEND_SELL{750};
inline constexpr UINT IDD_WARR_STOCK_SELL_PANE = 30072;

inline constexpr ControlId IDC_SELL_THRESHOLD{716};

// The first generation's sell band also takes the threshold by which hand pricing keeps a row at its price.
inline Band SellPaneBand()
{
    Band band = StockPaneBand(IDC_SEND_SELL, "賣出", "重新查詢");
    const auto stretch = std::ranges::find(band.children, FormItem::Kind::Stretch, &FormItem::kind);
    band.children.insert(stretch, {Label{"門檻"}, Edit{IDC_SELL_THRESHOLD, 6}});
    return band;
}

inline const Form kWarrStockSellForm{IDD_WARR_STOCK_SELL_PANE, SellPaneBand(), GridArea{}};
// The second generation's sell pane has no threshold.
inline const Form kWarrStockSecondSellForm{IDD_WARR_STOCK_PANE, StockPaneBand(IDC_SEND_SELL, "賣出", "重新查詢"),
                                           GridArea{}};

// The second generation's combined pane, which buys, sells or does both in one grid.
inline constexpr ControlId IDC_SEND_ROWS{750};

inline const Form kWarrStockCombinedForm{IDD_WARR_STOCK_PANE, StockPaneBand(IDC_SEND_ROWS, "下單", "重新計算"),
                                         Slot{IDC_SUMMARY}, GridArea{}};
