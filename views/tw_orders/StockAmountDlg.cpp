#include "views/tw_orders/StockAmountDlg.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "resources/tw_orders/Forms.h"

CStockAmountDlg::CStockAmountDlg(double amount, CWnd* parent)
    : CDialog(kStockAmountForm, parent), m_amountEdit(this, IDC_BUDGET_AMOUNT), m_amount(amount)
{}

void CStockAmountDlg::OnInitDialog()
{
    constexpr int kMostDigits = 9;
    // Digits only, or "1,000,000" would be read as a budget of one dollar.
    m_amountEdit.AcceptNumbersOnly(0);
    m_amountEdit.SetLimitText(kMostDigits);
    m_amountEdit.SetWindowText(FormatDecimals(m_amount, 0));
    m_amountEdit.SetFocus();
    m_amountEdit.SelectAll();
}

void CStockAmountDlg::OnOK()
{
    m_amount = ToDouble(m_amountEdit.GetWindowText());
    CDialog::OnOK();
}
