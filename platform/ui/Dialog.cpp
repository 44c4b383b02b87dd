/*
 * Runs a form as a modal Qt dialog in which closing is a request, not a fact. Enter, Escape and
 * the close box end up in done(), which only sends IDC_OK or IDC_CANCEL to the owner. Those
 * commands call OnOK or OnCancel, and EndDialog then stores the result and stops the loop that
 * DoModal waits in.
 */
#include "platform/ui/Dialog.h"

#include "platform/base/QtText.h"
#include "platform/ui/DialogStrings.h"
#include "platform/ui/QtWindows.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

class CDialog::Widget : public QDialog
{
public:
    CDialog* owner = nullptr;

    // Escape and the close box only ask: the dialog ends when its handler says so.
    void done(int code) override { owner->SendCommand(code == Accepted ? IDC_OK : IDC_CANCEL); }
    // Calls the base version, since the override would send a command again. The code passed is
    // irrelevant: DoModal ignores what exec() returns and uses m_result.
    void End() { QDialog::done(Rejected); }

    void ResizeWithinScreen(QSize wanted) { resize(wanted.boundedTo(screen()->availableSize())); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!IsEnterKey(event))
            return QDialog::keyPressEvent(event);
        // A key that is still held down from the previous window must not confirm this one.
        const CControl* ok = owner->GetDlgItem(IDC_OK);
        // A form without an OK control still accepts Enter; a disabled or hidden one blocks it.
        if (!event->isAutoRepeat() && (!ok || (ok->IsWindowEnabled() && ok->IsWindowVisible())))
            accept();
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && isVisible() && layout()->hasHeightForWidth()) {
            // Wrapped text can need more height after a change. The dialog only grows here, never
            // shrinks.
            if (const int needed = layout()->totalMinimumHeightForWidth(width()); needed > height())
                ResizeWithinScreen({width(), needed});
        }
        return QDialog::event(event);
    }
};

CDialog::CDialog(Form form, CWnd* parent) : CFormWnd(new Widget, parent, std::move(form))
{
    WidgetOf<Widget>(*this).owner = this;
    OnCommand(IDC_OK, [this] { OnOK(); });
    OnCommand(IDC_CANCEL, [this] { OnCancel(); });
}

DialogResult CDialog::DoModal()
{
    if (!IsWindow())
        FailForm(GetFormId(), ControlId::None, "a dialog runs only once");
    const CDeletionGuard guard;
    const CReplyReadingPause modal;
    auto& dialog = WidgetOf<Widget>(*this);
    dialog.setParent(TopLevelWidget(GetParent()), Qt::Dialog);

    // Building the form may overwrite the window title, so one set in code beforehand is kept and
    // put back.
    const QString titleFromCode = dialog.windowTitle();
    BuildForm(true);
    if (!titleFromCode.isEmpty())
        dialog.setWindowTitle(titleFromCode);
    if (dialog.windowTitle().isEmpty())
        dialog.setWindowTitle(ToQt(LoadStringById(IDS_APP_TITLE)));
    if (const CControl* ok = GetDlgItem(IDC_OK)) {
        if (auto* button = qobject_cast<QPushButton*>(ok->GetWidget()))
            button->setDefault(true);
    }

    OnInitDialog();
    // EndDialog may already have run in OnInitDialog; entering exec() then would wait for an end
    // that has passed.
    if (!m_ended && IsWindow()) {
        dialog.ResizeWithinScreen(dialog.sizeHint());
        dialog.exec();
    }
    DestroyWindow();
    // The controls are read afterwards, so they must not go with the parent.
    if (QWidget* widget = GetWidget())
        widget->setParent(nullptr, Qt::Dialog);
    return m_result;
}

void CDialog::EndDialog(DialogResult result)
{
    m_ended = true;
    m_result = result;
    // Before the dialog shows there is no loop to stop, and m_ended alone keeps DoModal from
    // starting one.
    if (IsWindowVisible())
        WidgetOf<Widget>(*this).End();
}

void CDialog::SetWindowText(const CString& title)
{
    GetWidget()->setWindowTitle(ToQt(title));
}
