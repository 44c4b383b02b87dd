// A control that paints itself.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Drawing.h"

class CPanel : public CControl
{
public:
    CPanel(CFormWnd* parent, ControlId id);

    // The least room that the drawing needs.
    void SetMinimumSize(CSize size);

protected:
    virtual void OnPaint(CDC& dc, const CRect& client) = 0;

private:
    class Widget;
};
