#include "platform/report/EditItems.h"

#include "platform/base/DigitGroups.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/report/NumberText.h"

CellMetrics CEditableItem::GetMetrics() const
{
    CellMetrics metrics = CXTPReportRecordItem::GetMetrics();
    if (m_enabled)
        metrics.field = GetField();
    return metrics;
}

void CQvtRecItemEdit::SetValue(double value)
{
    m_value = value;
    m_caption.reset();
}

int CQvtRecItemEdit::GetWholeValue() const
{
    return ClampToInt(TruncateToInt64(GetValue()));
}

CQvtRecItemEdit& CQvtRecItemEdit::SetDP(int decimals)
{
    m_decimals = decimals;
    return *this;
}

CQvtRecItemEdit& CQvtRecItemEdit::SetMaxValue(double most)
{
    m_most = most;
    return *this;
}

CString CQvtRecItemEdit::FormatValue() const
{
    return m_decimals ? FormatDecimals(GetValue(), *m_decimals) : FormatCellNumber(GetValue());
}

CQvtRecItemEdit& CQvtRecItemEdit::SetGrouping(bool grouped)
{
    m_grouped = grouped;
    return *this;
}

CString CQvtRecItemEdit::GetCaption() const
{
    if (m_caption)
        return *m_caption;
    return m_grouped ? GroupDigits(GetEditText()) : GetEditText();
}

CString CQvtRecItemEdit::GetEditText() const
{
    return IsEmpty() ? CString() : FormatValue();
}

bool CQvtRecItemEdit::EnterText(const CString& text)
{
    if (TrimView(text).empty()) {
        EnterValue(0);
        if (m_mayBeEmpty)
            m_value.reset();
        return true;
    }
    const std::optional<double> value = ParseTypedNumber(text, m_decimals.value_or(kMostCellDecimals));
    if (!value || !IsInRange(*value))
        return false;
    EnterValue(*value);
    return true;
}

bool CQvtRecItemEdit::PickChoice(const CellChoice& choice)
{
    if (choice.kind || !IsInRange(choice.value))
        return false;
    EnterValue(choice.value);
    return true;
}
