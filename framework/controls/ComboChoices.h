// Tables of named values, for combos and for the texts of codes.
#pragma once

#include "platform/base/StringTable.h"
#include "platform/ui/Controls.h"

#include <algorithm>
#include <span>

template <class Value>
struct Choice
{
    UINT text; // a string id
    Value value;
};

// Replaces the combo's items and selects the first.
template <class Value>
void FillCombo(CComboBox& combo, std::span<const Choice<Value>> choices)
{
    combo.ResetContent();
    for (const Choice<Value>& choice : choices)
        combo.AddString(LoadStringById(choice.text), choice.value);
    combo.SetCurSel(0);
}

// Empty for a value that is not in the table.
template <class Value>
CString ChoiceText(std::span<const Choice<Value>> choices, const Value& value)
{
    const auto found = std::ranges::find(choices, value, &Choice<Value>::value);
    return found == choices.end() ? CString() : LoadStringById(found->text);
}
