#include "framework/query/QueryMessages.h"

#include "platform/base/Format.h"
#include "platform/proxy/TSResult.h"
#include "platform/trade/DealMgr.h"
#include "resources/common/Strings.h"

CString DescribeResultError(const ITSResult& result)
{
    if (std::optional<CString> text = CDealMgr::XferErrorCode(result.GetResultCode()))
        return *text;
    return Format("%s:%s\n%s:%s", LoadStringById(IDS_ERROR_CODE), result.GetCodeText(),
                  LoadStringById(IDS_ERROR_MESSAGE), result.GetCodeMsg());
}
