/*
 * Queries one stock's margin and short quotas under a chosen account and shows the reply as a
 * table of label and value pairs. Opening fills the account list, draws a blank table and, if a
 * start symbol was set, posts the query command. A query checks the account and the symbol, notes
 * the account id and sends the request; the reply is stored with that id and then drawn. Drawing
 * compares the stored id with the selected account, so a change of account redraws but sends
 * nothing. The start keys must be set before DoModal, as they are read while the dialog opens.
 */
#include "framework/dialogs/QuotaDetailDlg.h"

#include "framework/accounts/AccountKinds.h"
#include "framework/controls/ViewMessage.h"
#include "framework/host/ViewInterface.h"
#include "framework/query/QueryTime.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderUtil.h"
#include "resources/dialogs/Forms.h"
#include "resources/dialogs/Strings.h"

namespace {

constexpr ListColumn kLabelColumn{.width = 150};
constexpr ListColumn kValueColumn{.width = 200};
constexpr ListColumn kColumns[] = {kLabelColumn, kValueColumn, kLabelColumn, kValueColumn};
// Must agree with the number of lines that MakeQuotaSummary returns.
constexpr int kSummaryLines = 9;

// The entries follow the order of kColumns, so a change to the columns there needs the same change
// here.
ListStyles SummaryStyles()
{
    const CListCtrlItemInfo label(CListCtrlItemInfo::kCenter, GetColor(PaletteColor::SummaryLabelText),
                                  GetColor(PaletteColor::SummaryLabelFill));
    const CListCtrlItemInfo value(CListCtrlItemInfo::kCenter, kBlack, kWhite);
    return {.entries = {label, value, label, value}};
}

// The only dialog that says when it has waited in vain.
constexpr RequestCycleTraits kQuotaCycle{.timeoutMilliseconds = kDialogTimeoutMilliseconds,
                                         .wording = ServerErrorWording::MessageThenCode};

} // namespace

CQuotaDetailDlg::CQuotaDetailDlg(CWnd* parent)
    : CQueryDialog(MakeQuotaDetailForm(), parent, kQuotaCycle), m_accounts(this, IDC_ACCOUNT),
      m_symbolEdit(this, IDC_SYMBOL), m_queryButton(this, IDC_QUERY),
      m_stockLabel(this, IDC_QUOTA_STOCK, {.add = {.bold = true}}),
      m_timeLabel(this, IDC_QUERY_TIME, kFontBold12, GetColor(PaletteColor::TimeText)),
      m_summary(this, IDC_SUMMARY, kColumns, kSummaryLines)
{
    m_symbolEdit.SetEnterCommand(IDC_QUERY);
    OnCommand(IDC_QUERY, [this] { OnQuery(); });
    OnCommand(IDC_ACCOUNT, [this] { ShowAnswer(); });
}

void CQuotaDetailDlg::SetOrderKeys(CString symbol, CString accountId)
{
    m_startSymbol = std::move(symbol);
    m_startAccountId = std::move(accountId);
}

void CQuotaDetailDlg::OnInitDialog()
{
    FillAccounts();
    ShowAnswer();
    m_symbolEdit.SetWindowText(m_startSymbol);
    m_symbolEdit.SetFocus();
    // OnQuery reads the account and the symbol from the controls, so both are filled in before the
    // command is posted.
    if (!m_startSymbol.empty())
        PostCommand(IDC_QUERY);
}

void CQuotaDetailDlg::FillAccounts()
{
    std::vector<TradeAccountRec> accounts;
    if (const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID()))
        std::ranges::copy_if(service->accounts, std::back_inserter(accounts), IsStockAccount);
    m_accounts.Fill(std::move(accounts), false);

    // Of several accounts with the id, the last.
    int item = m_accounts.GetCount() - 1;
    // Item 0 is the fallback and is not compared: with three accounts and no match the index goes
    // 2, 1, 0. An empty list starts at -1 and skips the loop.
    while (item > 0 && !EqualsNoCase(m_accounts.GetAccount(item)->accountId, m_startAccountId))
        --item;
    m_accounts.SetCurSel(item);
}

void CQuotaDetailDlg::OnQuery()
{
    const TradeAccountRec* account = m_accounts.GetSelectedAccount();
    if (!account) {
        ShowViewMessageId(this, IDS_MSG_NO_ACCOUNT);
        return m_accounts.SetFocus();
    }
    if (m_symbolEdit.GetWindowText().empty()) {
        ShowViewMessageId(this, IDS_MSG_ENTER_SYMBOL);
        return m_symbolEdit.SetFocus();
    }
    const std::optional<CString> symbol = LookUpTypedSymbol();
    if (!symbol) {
        m_symbolEdit.SetFocus();
        return m_symbolEdit.SelectAll();
    }

    // Noted when the request is sent, because the selection may have changed by the time the reply
    // comes.
    m_pendingAccountId = account->accountId;
    const ITSParam params{KWGetTradeID(*symbol).value_or(CString())};
    StartQuery(KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), "eRtQuota", params), account->accountId,
               account->secondId);
}

std::optional<CString> CQuotaDetailDlg::LookUpTypedSymbol()
{
    const CString typed = m_symbolEdit.GetWindowText();
    // A view interface decides alone: when it finds nothing, the service is not tried. With
    // neither of them no symbol resolves, and OnQuery sends nothing.
    if (!m_viewFace)
        return m_service ? m_service->ResolveSymbol(typed) : std::nullopt;
    const std::optional<ResolvedSymbol> resolved = m_viewFace->ResolveSymbol(m_symbolEdit, *this, typed);
    return resolved ? std::optional(resolved->symbol) : std::nullopt;
}

void CQuotaDetailDlg::OnQueryResult(const ITSResult& result)
{
    m_timeLabel.SetWindowText(FormatQueryTime(result.GetServerTime()));
    const std::optional<std::vector<QuotaDetailRow>> rows = ParseQuotaDetail(result.GetReplyText());
    if (!rows)
        return;
    // An empty reply clears the earlier answer, while one that does not parse has returned above
    // and left it in place. Of several rows only the first is kept.
    m_answer = rows->empty() ? std::nullopt : std::optional(Answer{m_pendingAccountId, rows->front()});
    ShowAnswer();
}

void CQuotaDetailDlg::ShowAnswer()
{
    // The answer is hidden, not dropped, when another account is selected; choosing its account
    // again brings the figures back without a query.
    const bool selected = m_answer && m_answer->accountId == m_accounts.GetSelectedAccountId();
    const QuotaDetailRow* quota = selected ? &m_answer->quota : nullptr;
    // The edit box may hold another symbol by now, so the figures are headed by their own.
    m_stockLabel.SetWindowText(quota ? COrderUtil::FormatSymbolString(quota->stockId, quota->stockName) : CString());
    m_summary.SetRows(MakeQuotaSummary(quota), SummaryStyles());
}

void qvTradeViewQuotaDetail(CWnd* parent, COrder* order, CTradeServiceInterface* service)
{
    CQuotaDetailDlg dialog(parent);
    if (order)
        dialog.SetOrderKeys(order->symbol, order->accountId);
    dialog.SetTradeService(service);
    dialog.DoModal();
}
