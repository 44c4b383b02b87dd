/*
 * Tells the trader which rows cannot be sent and asks whether to send the others.
 * ConfirmRefusedRows builds one message from DescribeRefused and a closing line that depends on
 * how many orders are left.
 */
#include "framework/orders/RefusedRows.h"

#include "framework/controls/ViewMessage.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "resources/common/Strings.h"

namespace {

// A box stays on the screen: beyond these the rows are counted, not named.
constexpr std::size_t kMostNamed = 20;

CString DescribeRefused(const std::vector<RefusedRow>& refused)
{
    CString text = Format(LoadStringById(IDS_MSG_ROWS_NOT_SENDABLE), refused.size());
    for (std::size_t index = 0; index < refused.size() && index < kMostNamed; ++index)
        text += Format("\n%s：%s", refused[index].product, refused[index].reason);
    // With 23 refused rows, 20 are named and this line counts the other 3.
    if (refused.size() > kMostNamed)
        text += "\n" + Format(LoadStringById(IDS_MSG_ROWS_NOT_LISTED), refused.size() - kMostNamed);
    return text;
}

} // namespace

bool ConfirmRefusedRows(CWnd* owner, const std::vector<RefusedRow>& refused, std::size_t sending)
{
    if (refused.empty())
        return true;
    const CString rows = DescribeRefused(refused);
    // With nothing left to send there is no question to ask, so the box only informs and the
    // answer is false.
    if (sending == 0) {
        ShowViewMessage(owner, rows + "\n\n" + LoadStringById(IDS_MSG_NOTHING_SENDABLE), MessageIcon::Exclamation);
        return false;
    }
    // Any result other than Ok counts as a refusal to send.
    return ShowViewMessage(owner, rows + "\n\n" + Format(LoadStringById(IDS_MSG_SEND_THE_REST), sending),
                           MessageIcon::Question, MessageButtons::OkCancel) == DialogResult::Ok;
}

CString SentAndRefusedText(int sent, std::size_t refused)
{
    return Format(LoadStringById(IDS_MSG_SENT_AND_REFUSED), sent, refused);
}
