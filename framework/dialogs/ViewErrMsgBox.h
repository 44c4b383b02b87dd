// Shows why an order failed: a code and a message.
#pragma once

#include "platform/base/Export.h"
#include "platform/trade/Order.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class QV_EXPORT CViewErrMsgBox : public CDialog
{
public:
    CViewErrMsgBox(CString serviceId, CString message, CString code, CWnd* parent);
    // Asks the trade server for the order's code and message as it opens.
    CViewErrMsgBox(CString serviceId, const COrder& order, CWnd* parent);

private:
    void OnInitDialog() override;
    CString StockHyperLinkErrMsg() const;
    CString FutOptHyperLinkErrMsg() const;

    std::optional<COrder> m_order; // a copy: the row may be replaced while the server is asked
    CString m_serviceId;
    CStatic m_text;
    CString m_message;
    CString m_code;
};
