// Strings of the warrant expert screens, the warrant folders and the warrant account queries.
#pragma once

#include "resources/warrant_common/Strings.h"

// The warrant profit, funds and settlement queries
QV_STRING(IDS_WARRANT_TOTAL, 51168, "合計");
QV_STRING(IDS_COL_BASE_SYMBOL, 51515, "標的代號");
QV_STRING(IDS_COL_BASE_NAME, 51516, "標的名稱");
QV_STRING(IDS_COL_WARRANT_ASSET, 51548, "權證市值");
QV_STRING(IDS_COL_WARRANT_COSTS, 63696, "權證成本");
QV_STRING(IDS_COL_WARRANT_GAINS, 63048, "權證損益");
QV_STRING(IDS_COL_FUNDS_WARRANT_ASSET, 51517, "權證部位市值");
QV_STRING(IDS_COL_FUNDS_COSTS, 51537, "成本");
QV_STRING(IDS_COL_BASE_ASSET, 51518, "標的部位市值");
QV_STRING(IDS_COL_SETTLEMENT_KIND, 51708, "商品類別");
QV_STRING(IDS_COL_WARRANT_NET_AMOUNT, 51709, "淨收付金額");
QV_STRING(IDS_FOLDER_CAPTION, 64010, "資料夾");
