#include "views/warrant_common/SummaryMoney.h"

#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"

CString SummaryMoney(double value)
{
    return COrderUtil::ConvertNumber(FormatDecimals(value, 2));
}
