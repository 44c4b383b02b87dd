// The last look at a batch of orders before it is sent.
#pragma once

#include "platform/trade/Order.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

// The form places the question and the list by these ids, and the control members below are built
// with the same ones.
inline constexpr ControlId IDC_CONFIRM_QUESTION{8001};
inline constexpr ControlId IDC_CONFIRM_LIST{8002};

class COrderConfirmDlg : public CDialog
{
public:
    COrderConfirmDlg(const std::vector<COrder>& orders, OrderAction action, CWnd* parent);

private:
    void OnInitDialog() override;
    void PaintCell(CDC& dc, const CRect& cell, int item, int column) const;

    // Held by reference: the caller's vector must outlive the dialog and stay unchanged while it
    // is shown.
    const std::vector<COrder>& m_orders;
    OrderAction m_action;
    CStatic m_question{this, IDC_CONFIRM_QUESTION};
    CListCtrl m_list{this, IDC_CONFIRM_LIST};
};
