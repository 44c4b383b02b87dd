/*
 * Registers one screen class under two names and builds its form. Creation fills the account list
 * and the grid header; a query then turns the chosen account, symbol and date into one request,
 * splits the reply at commas and adds one grid row per piece, with their count in the summary.
 */
#include "tests/host/ProbeScreen.h"

#include "framework/controls/ViewMessage.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Text.h"
#include "platform/proxy/TSRequest.h"
#include "platform/report/EditItems.h"
#include "platform/trade/DealMgr.h"
#include "simulator/Customer.h"

namespace {

const ViewClass<CProbeScreen> kProbe{CProbeScreen::kClass, "測試", "探針"};
const ViewClass<CProbeScreen> kLinkedProbe{CProbeScreen::kLinkedClass, "測試", "連結探針"};

const Form kForm{IDD_VIEW_BASE, Band{Combo{IDC_ACCOUNT}, Edit{IDC_SYMBOL}, DatePicker{IDC_DATE_FROM}, QueryButton{}},
                 GridArea{}, Slot{IDC_SUMMARY}, Slot{IDC_HTML}};

// Each item number is the place of a cell in the order OnQuery adds them: 0 account, 1 symbol, 2
// sequence. The array itself sets the column order, so the two must be changed together.
const ColumnLook kColumns[] = {{.item = 1, .caption = IDS_COL_SYMBOL},
                               {.item = 0, .caption = IDS_COL_ACCOUNT, .visible = false},
                               {.item = 2, .caption = IDS_COL_SEQUENCE}};
const ListColumn kSummaryColumns[] = {{}, {}};

} // namespace

CProbeScreen::CProbeScreen() : CViewBase(kForm), m_summary(this, IDC_SUMMARY, kSummaryColumns)
{
    OnCommand(IDC_QUERY, [this] { OnQuery(); });
    OnMessage(WM_HOST_ORDER, [this](HostOrderCommand, const std::vector<COrder>& orders) { linkedOrders = orders; });
}

void CProbeScreen::OnCreate()
{
    viewDataAtCreation = GetViewData();
    m_account.SetCurSel(m_account.AddString("全部帳號"));
    for (const TradeAccountRec& account : Customer::Accounts())
        m_account.AddString(account.displayText);
    m_grid.InitHeader(kColumns);
}

void CProbeScreen::OnQuery()
{
    // Row 0 stands for all accounts and no selection gives -1, so both are turned away. Row 1 is
    // then Accounts()[0], which holds only while OnCreate adds the accounts in their own order.
    if (m_account.GetCurSel() < 1) {
        ShowViewMessage(this, "請選擇帳號");
        return;
    }
    const CString& account = Customer::Accounts().at(m_account.GetCurSel() - 1).accountId;
    const ITSParam params{"x" + GetDlgItem<CEdit>(IDC_SYMBOL)->GetWindowText(),
                          GetDlgItem<CDateTimeCtrl>(IDC_DATE_FROM)->GetTime().GetDateNumber(), ITSParam::Unset{}};
    const auto request = KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), kService, params);
    request->AddAccountInfo({.accountId = account});
    const std::vector<CString> symbols = Split(Trim(DealMgr()->HandleRequest(request)->GetReplyText()), ',');

    m_grid.RemoveAllRecords();
    for (const CString& symbol : symbols) {
        CXTPReportRecord& record = m_grid.AddRecord(std::make_unique<CXTPReportRecord>());
        record.AddText(account);
        record.AddText(symbol);
        record.AddItem<CQvtRecItemEdit>(1);
    }
    m_grid.Populate();
    m_summary.SetRows({{"筆數", std::to_string(symbols.size())}});
    ShowViewMessage(this, "查詢完成");
}
