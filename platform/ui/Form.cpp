/*
 * Resolves captions, where a literal text wins over a string id, and extends forms by copying,
 * leaving the original form unchanged.
 */
#include "platform/ui/Form.h"

#include "platform/base/StringTable.h"

CString Caption::Text() const
{
    if (m_text)
        return m_text;
    return m_id != 0 ? LoadStringById(m_id) : CString();
}

Form Form::WithTop(const FormItem& item) const
{
    Form form = *this;
    form.items.insert(form.items.begin(), item);
    return form;
}

Form Form::WithBottom(const FormItem& item) const
{
    Form form = *this;
    form.items.push_back(item);
    return form;
}
