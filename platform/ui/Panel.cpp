/*
 * Forwards the paint event of a private widget to the panel's OnPaint, through Dispatch, so that a
 * retired panel draws nothing.
 */
#include "platform/ui/Panel.h"

#include "platform/ui/QtConvert.h"
#include "platform/ui/QtWindows.h"

#include <QPainter>

class CPanel::Widget : public QWidget
{
public:
    CPanel* owner = nullptr;

    QSize sizeHint() const override { return minimumSize(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CDC dc(painter);
        owner->Dispatch([&] { owner->OnPaint(dc, FromQRect(rect())); });
    }
};

CPanel::CPanel(CFormWnd* parent, ControlId id) : CControl(new Widget, parent, id)
{
    // The base must hold the widget first; paintEvent follows this pointer without a check.
    WidgetOf<Widget>(*this).owner = this;
}

void CPanel::SetMinimumSize(CSize size)
{
    GetWidget()->setMinimumSize(std::max(size.cx, 0), std::max(size.cy, 0));
}
