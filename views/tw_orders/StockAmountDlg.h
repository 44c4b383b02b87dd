// Asks for the day's budget.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CStockAmountDlg : public CDialog
{
public:
    CStockAmountDlg(double amount, CWnd* parent);

    double GetAmount() const { return m_amount; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    CEdit m_amountEdit;
    double m_amount;
};
