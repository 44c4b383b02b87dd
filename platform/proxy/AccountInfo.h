// The account that a request or an order is made for.
#pragma once

#include "platform/base/Types.h"
#include "platform/proxy/TradeCodes.h"

// Filled only by CDealMgr::BuildRequestAccInfo.
struct KXP_ACCOUNT_INFO
{
    CString accountId = {}; // the account key
    CString secondId = {};
    MarketKind marketKind = MarketKind::All;
    CString channel = {}; // how the customer reaches the broker
    CString token = {};   // the login's secret: never logged or shown, sent on only through EncryptParam
};
