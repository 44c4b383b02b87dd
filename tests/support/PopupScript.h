// A test's answers to the message boxes, dialogs and menus that are about to open. Give an answer before the action
// that opens its popup; each kind is answered in turn. A popup without an answer is recorded and dismissed as Escape
// would, and an answer that is never used fails the test.
#pragma once

#include "host/core/LiveScreen.h"
#include "host/core/PopupWatcher.h"
#include "platform/ui/Dialog.h"

#include <deque>

class QFileDialog;
class QMenu;
class QMessageBox;

class CPopupScript
{
public:
    CPopupScript();
    ~CPopupScript();

    void AnswerMessage(DialogResult answer);
    // Runs while the message box is up, which is dismissed afterwards.
    void OnMessageBox(std::function<void()> action);
    // Runs inside the dialog, where Click, Type, Grid and the rest act on it. A dialog left open is then cancelled.
    void OnDialog(std::function<void()> action);
    // The item with that text, or else the first that starts with it.
    void AnswerMenu(const CString& item);
    void AnswerFileDialog(const CString& path);

    // Oldest first.
    const Texts& Messages() const { return m_watcher.messages; }
    const Texts& DialogTitles() const { return m_watcher.dialogs; }
    const Texts& BrowserAddresses() const { return m_watcher.addresses; }
    // The messages so far, which are then forgotten.
    Texts TakeMessages() { return std::exchange(m_watcher.messages, {}); }
    const Texts& LastMenuItems() const { return m_menuItems; }
    // The name that the last file dialog proposed, without its folder.
    const CString& LastProposedFile() const { return m_proposedFile; }

private:
    template <class Popup>
    using Answers = std::deque<std::function<void(Popup&)>>;

    void Answer(QWidget& popup);

    Answers<QMessageBox> m_boxes;
    Answers<QWidget> m_dialogs;
    Answers<QMenu> m_menus;
    Answers<QFileDialog> m_files;
    Texts m_menuItems;
    CString m_proposedFile;
    CPopupWatcher m_watcher;
};
