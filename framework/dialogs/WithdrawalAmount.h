// The amount that a withdrawal screen's row takes for an application, and the rule by which a typed amount is read.
#pragma once

#include "platform/report/EditItems.h"

#include <optional>

// The most that an application may ask for.
inline constexpr std::int64_t kLargestWithdrawal = 999'999'999'999;

// Any number of digits with at most one point, rounded to six decimals; nothing for any other text.
std::optional<double> ParseWithdrawalAmount(const CString& text);

// A text that is no amount stays on show and counts as 0, so that applying refuses it and never falls back on the
// amount that was there before.
class CWithdrawalAmountItem : public CQvtRecItemEdit
{
public:
    CWithdrawalAmountItem() : CQvtRecItemEdit(0) {}

    bool EnterText(const CString& text) override;
};
