/*
 * Reads typed withdrawal amounts for a report row, taking over when the base class refuses the
 * text.
 */
#include "framework/dialogs/WithdrawalAmount.h"

#include "platform/base/Format.h"

#include <charconv>

namespace {

// Unlike ToDouble, this does not take a huge number for 0.
double ReadDigits(const CString& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::optional<double> ParseWithdrawalAmount(const CString& text)
{
    if (text.find_first_not_of("0123456789.") != CString::npos || text.find('.') != text.rfind('.'))
        return std::nullopt;
    // Printing with "%f" does the rounding: 1.2345678 becomes "1.234568" and is read back. An
    // empty text gives 0.
    return ReadDigits(Format("%f", ReadDigits(text)));
}

bool CWithdrawalAmountItem::EnterText(const CString& text)
{
    if (!CQvtRecItemEdit::EnterText(text)) {
        SetValue(ParseWithdrawalAmount(text).value_or(0));
        SetCaption(text);
    }
    return true;
}
