// Strings of the Hong Kong stock screens.
#pragma once

#include "resources/StringResource.h"
#include "resources/common/Strings.h"

// Filters
QV_STRING(IDS_HK_ALL_MARKETS, 51421, "全部市場");

// Settlement currencies
QV_STRING(IDS_HK_SETTLE_ORIGINAL, 62976, "原幣");
QV_STRING(IDS_HK_SETTLE_TAIWAN, 62975, "台幣");

// Columns
QV_STRING(IDS_COL_HK_CONDITION, 37524, "委託條件");
QV_STRING(IDS_COL_HK_ORDER_TYPE, 37522, "委託種類");
QV_STRING(IDS_COL_HK_TRIGGER_PRICE, 37523, "觸發價");
QV_STRING(IDS_COL_HK_SETTLEMENT, 51228, "交割幣別");
QV_STRING(IDS_COL_HK_MATCHED_VOLUME, 51128, "已成交量");
QV_STRING(IDS_COL_HK_STATE_MESSAGE, 51110, "狀態說明");
QV_STRING(IDS_COL_HK_FILL_PRICE, 51194, "成交價");
QV_STRING(IDS_COL_HK_FEE, 51158, "手續費");
