// The life of one order, a row for each step: its entry, changes, fills and failures.
#pragma once

#include "framework/detail/DetailDialog.h"
#include "platform/base/Export.h"

class CViewVorlDetailDlg : public CDetailDialog
{
public:
    CViewVorlDetailDlg(QueryType kind, CString serviceId, std::optional<COrder> order, CWnd* parent);

private:
    static Look LookOf(QueryType kind);
    std::shared_ptr<ITSRequest> MakeRequest(const std::shared_ptr<ITSObject>& object) const override;
    std::optional<Rows> MakeRows(const ITSResult& result) const override;

    QueryType m_kind;
};

// Runs the dialog. It takes over the order, which the host has made with new.
extern "C" QV_EXPORT void qvTradeViewOpenDetail(QueryType type, CString serviceId, COrder* order, CWnd* parent);
