/*
 * Answers popups in the user's place while an instance lives. An event filter on the application
 * notices each dialog or menu being shown, and a zero timer then passes it to Handle, which
 * records it, offers it to the callback and dismisses what is still open. Web addresses go to a
 * relay object instead of the browser. Those URL handlers belong to the whole process, so
 * destroying one watcher removes them for another too.
 */
#include "host/core/PopupWatcher.h"

#include "platform/base/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

constexpr const char* kWebSchemes[] = {"http", "https"};

void Dismiss(QWidget& popup)
{
    // Guarded, because rejecting a dialog may delete it.
    const QPointer<QDialog> dialog = qobject_cast<QDialog*>(&popup);
    if (const auto* box = qobject_cast<QMessageBox*>(&popup); box && box->escapeButton())
        box->escapeButton()->click();
    else if (dialog)
        dialog->reject();
    else
        popup.close();
    // A dialog of ours may refuse to be cancelled.
    if (dialog && dialog->isVisible())
        dialog->QDialog::done(QDialog::Rejected);
}

} // namespace

CPopupWatcher::CPopupWatcher(std::function<void(QWidget&)> answer) : m_answer(std::move(answer))
{
    qApp->installEventFilter(this);
    // Qt wants a method that it knows by name. Having no moc, we borrow a signal that carries an address.
    connect(&m_addressRelay, &QTextDocument::baseUrlChanged,
            [this](const QUrl& url) { addresses.push_back(FromQt(url.toString(QUrl::FullyEncoded))); });
    for (const char* scheme : kWebSchemes)
        QDesktopServices::setUrlHandler(scheme, &m_addressRelay, "baseUrlChanged");
}

CPopupWatcher::~CPopupWatcher()
{
    for (const char* scheme : kWebSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

bool CPopupWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show events come from the window system, as when a window is restored, and
    // announce no new popup.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (qobject_cast<QDialog*>(watched) || qobject_cast<QMenu*>(watched)) {
        // Put off because the event arrives while the popup is still being shown; by the next turn
        // of the loop it may be hidden or gone.
        QTimer::singleShot(0, this, [this, popup = QPointer(static_cast<QWidget*>(watched))] {
            if (popup && popup->isVisible())
                Handle(*popup);
        });
    }
    return false;
}

void CPopupWatcher::Handle(QWidget& popup)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&popup))
        messages.push_back(FromQt(box->detailedText().isEmpty() ? box->text() : box->detailedText()));
    else if (qobject_cast<QDialog*>(&popup))
        dialogs.push_back(FromQt(popup.windowTitle()));

    // The callback may close or even delete the popup, so its text is recorded beforehand and its
    // life checked afterwards.
    const QPointer<QWidget> alive(&popup);
    if (m_answer)
        m_answer(popup);
    if (alive && alive->isVisible())
        Dismiss(popup);
}
