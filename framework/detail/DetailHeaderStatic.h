// The panel above a detail grid: the order's side as a badge, and its summary beside it.
#pragma once

#include "framework/detail/DetailHeaderText.h"
#include "platform/ui/Panel.h"

class CDetailHeaderStatic : public CPanel
{
public:
    CDetailHeaderStatic(CFormWnd* parent, ControlId id);

    void SetHeaderText(DetailHeaderText text);
    const DetailHeaderText& GetHeaderText() const { return m_text; }

private:
    void OnPaint(CDC& dc, const CRect& client) override;

    DetailHeaderText m_text;
};
