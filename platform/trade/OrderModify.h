// The dialogs that change the price of a standing order or reduce it.
#pragma once

#include "platform/trade/Order.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

enum class ModifyKind
{
    Price,
    Volume
};

inline constexpr ControlId IDC_MODIFY_VALUE{8101}; // the new price, or how much to take off
inline constexpr ControlId IDC_MODIFY_DOWN{8102};
inline constexpr ControlId IDC_MODIFY_UP{8103};
inline constexpr ControlId IDC_MODIFY_ERROR{8104};
// What the dialog shows of the order, and the unit of the value.
inline constexpr ControlId IDC_MODIFY_TYPE{8112};
inline constexpr ControlId IDC_MODIFY_PRICE{8113};
inline constexpr ControlId IDC_MODIFY_OPEN{8114};
inline constexpr ControlId IDC_MODIFY_UNIT{8116};

// OK writes `price` and `priceKind`, or `reduceVolume`, into the order, ready for OrderAction::ChangePrice or
// Reduce. A value that the exchange would not take keeps the dialog open, with the reason.
class COrderModifyDlg : public CDialog
{
public:
    COrderModifyDlg(COrder& order, ModifyKind kind, CWnd* parent);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void Step(bool up);
    // The reason why the typed value is refused; empty once it is in the order.
    CString ApplyPrice();
    CString ApplyReduction();

    COrder& m_order;
    ModifyKind m_kind;
    // The order as it is counted here: in shares when what is open is no whole number of lots.
    COrder m_counted;
    CEdit m_value{this, IDC_MODIFY_VALUE};
    CStatic m_error{this, IDC_MODIFY_ERROR};
};

// One dialog serves both markets; it takes its units, price steps and texts from the order.
using COrderModify3 = COrderModifyDlg;
using COrderModifyFutOpt = COrderModifyDlg;
