/*
 * Runs two queries from one dialog: the current rate on opening, and a trial when the user asks
 * for one. Send notes in m_reply which of them is under way, and the result and timeout handlers
 * read it to choose the fields and boxes. As that member holds a single value, a second query must
 * not start before the first has ended.
 */
#include "views/tw_margin/StockMaintainRateDlg.h"

#include "framework/controls/ViewMessage.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/tw_margin/Forms.h"
#include "resources/tw_margin/Strings.h"

#include <algorithm>

namespace {

// Shared by both field tables; a row answers only to the fields of the table it was read with.
enum Field
{
    Rate,
    MarginAmount,
    ShortAmount
};

constexpr ViewFieldDef kRateFields[] = {{Rate, "SUTRATE", ReplyFieldKind::Figure}};
constexpr ViewFieldDef kTrialFields[] = {{MarginAmount, "CRDBAMT_UD", ReplyFieldKind::Figure},
                                         {ShortAmount, "CRSFAMT_UD", ReplyFieldKind::Figure}};

constexpr int kLeastTrial = 1;
constexpr int kMostTrial = 999;
constexpr size_t kGroupDigits = 3;

// Refuses an empty text, a sign, a decimal point and blanks.
bool IsAllDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CStockMaintainRateDlg::CStockMaintainRateDlg(CWnd* parent, TradeAccountRec account)
    : CQueryDialog(kMarginCallTrialForm, parent), m_account(std::move(account)), m_trialButton(this, IDC_TRIAL_START),
      m_accountLabel(this, IDC_TRIAL_ACCOUNT), m_currentRate(this, IDC_CURRENT_RATE),
      m_trialValue(this, IDC_TRIAL_VALUE), m_marginAmount(this, IDC_TRIAL_MARGIN_AMOUNT),
      m_shortAmount(this, IDC_TRIAL_SHORT_AMOUNT)
{
    OnCommand(IDC_TRIAL_START, [this] { OnTrial(); });
}

// Works on the characters without converting them to a number, so a long amount loses no digits:
// -1234567.50 becomes -1,234,567.50.
CString CStockMaintainRateDlg::FormatThousands(const CString& text)
{
    // The sign and the decimals stay where they are; only the whole part is grouped.
    const size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == start)
        return text;
    CString grouped = text.substr(0, start);
    for (size_t place = start; place < end; ++place) {
        grouped += text[place];
        // In 1234567 a comma follows the 1, with 6 digits left, and the 4, with 3 left. With none
        // left there is no comma, so the whole part never ends in one.
        const size_t left = end - place - 1;
        if (left > 0 && left % kGroupDigits == 0)
            grouped += ',';
    }
    return grouped + text.substr(end);
}

void CStockMaintainRateDlg::OnInitDialog()
{
    if (!m_account.displayText.empty())
        m_accountLabel.SetWindowText(m_account.displayText);
    Send(Reply::CurrentRate);
    m_trialValue.SetFocus();
}

void CStockMaintainRateDlg::Send(Reply reply)
{
    // Set before the query starts, so that the handlers find the right kind whenever the answer
    // comes.
    m_reply = reply;
    const ITSParam params = reply == Reply::CurrentRate ? ITSParam{"1004", "", "A", "", "S"}
                                                        : ITSParam{"1", m_trialValue.GetWindowText(), "0", "0"};
    const char* service = reply == Reply::CurrentRate ? "eUnrelidPrfitLoss" : "ePursuetrialBalance";
    StartQuery(KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), service, params), m_account.accountId,
               m_account.secondId);
}

void CStockMaintainRateDlg::OnTrial()
{
    // One request at a time: Enter must not start another while the button is off.
    if (IsQuerying())
        return;
    const CString typed = m_trialValue.GetWindowText();
    const int value = ToInt(typed);
    // The digits are tested as well as the range because Send passes on the box's text, not this
    // converted value.
    if (!IsAllDigits(typed) || value < kLeastTrial || value > kMostTrial) {
        ShowViewMessageId(this, IDS_MSG_TRIAL_RANGE);
        ClearTrial(true);
        return;
    }
    Send(Reply::Trial);
}

// A refused entry is cleared along with the amounts; after a timeout the typed value stays, so the
// user can try it again.
void CStockMaintainRateDlg::ClearTrial(bool withValue)
{
    if (withValue)
        m_trialValue.SetWindowText({});
    m_marginAmount.SetWindowText({});
    m_shortAmount.SetWindowText({});
}

void CStockMaintainRateDlg::OnQueryResult(const ITSResult& result)
{
    const bool trial = m_reply == Reply::Trial;
    // The two field arrays differ in length. Turning each into a Table gives the conditional one
    // type; bare arrays would decay to pointers and lose their lengths.
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(
        result.GetReplyText(), trial ? CTradeViewParser::Table(kTrialFields) : CTradeViewParser::Table(kRateFields));
    if (!rows)
        return;
    // With several rows the last one counts.
    for (const ReplyRow& row : *rows) {
        if (trial) {
            m_marginAmount.SetWindowText(FormatThousands(row[MarginAmount]));
            m_shortAmount.SetWindowText(FormatThousands(row[ShortAmount]));
        } else {
            m_currentRate.SetWindowText(row[Rate]);
        }
    }
    m_trialValue.SetFocus();
}

// A trial that has no answer must not leave the amounts of the one before beside the new value.
void CStockMaintainRateDlg::OnQueryTimeout()
{
    if (m_reply == Reply::Trial)
        ClearTrial(false);
}

void CStockMaintainRateDlg::SetQueryState(bool querying)
{
    m_trialButton.EnableWindow(!querying);
}
