// Strings of the web page and service screens.
#pragma once

#include "resources/StringResource.h"
#include "resources/common/Strings.h"

// Messages
QV_STRING(IDS_MSG_NO_ANSWER, 35095, "交易主機沒有回應，請稍後再試");
QV_STRING(IDS_MSG_NO_CURRENCY_OFFERED, 35096, "沒有可供查詢的幣別");

// Withdrawals
QV_STRING(IDS_COL_WITHDRAWAL_BANK, 47875, "銀行帳戶");
QV_STRING(IDS_COL_WITHDRAWABLE_AMOUNT, 47876, "可出金金額");
QV_STRING(IDS_MSG_WITHDRAWAL_SENT, 47879, "出金申請已送出");
