// The fills of one of today's stock orders.
#pragma once

#include "framework/detail/DetailDialog.h"

class CViewVorlMatchDetailDlg : public CDetailDialog
{
public:
    CViewVorlMatchDetailDlg(CString serviceId, std::optional<COrder> order, CWnd* parent);

private:
    std::shared_ptr<ITSRequest> MakeRequest(const std::shared_ptr<ITSObject>& object) const override;
    std::optional<Rows> MakeRows(const ITSResult& result) const override;
};
