// The rows of a batch that cannot be sent: each is named to the trader with its reason before the rest go out, and
// counted after they have.
#pragma once

#include "platform/base/Types.h"

#include <vector>

class CWnd;

struct RefusedRow
{
    CString product; // as the trader reads it, with its code
    CString reason;
};

// True to go on with the send. Without refusals nothing is asked. With nothing left to send the trader is told of the
// refused rows and false comes back; otherwise the trader reads them and confirms the rest.
bool ConfirmRefusedRows(CWnd* owner, const std::vector<RefusedRow>& refused, std::size_t sending);

// After a send that left rows behind: how many went out and how many did not.
CString SentAndRefusedText(int sent, std::size_t refused);
