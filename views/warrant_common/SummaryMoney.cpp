/*
 * Rounds to the fixed decimals first, then has that text grouped.
 */
#include "views/warrant_common/SummaryMoney.h"

#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"

CString SummaryMoney(double value, int decimals)
{
    return COrderUtil::ConvertNumber(FormatDecimals(value, decimals));
}
