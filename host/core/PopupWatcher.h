// Stands in for the user where nobody watches: no message box, dialog or menu is left waiting, and the system's
// browser is not started.
#pragma once

#include "platform/base/Types.h"

#include <QTextDocument>
#include <functional>
#include <vector>

class CPopupWatcher : public QObject
{
public:
    // `answer` gets each popup from inside its loop. What it leaves open is dismissed as Escape would.
    explicit CPopupWatcher(std::function<void(QWidget& popup)> answer = nullptr);
    ~CPopupWatcher() override;

    // Oldest first: the texts of message boxes, the titles of other dialogs, the addresses meant for the browser.
    std::vector<CString> messages;
    std::vector<CString> dialogs;
    std::vector<CString> addresses;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Handle(QWidget& popup);

    std::function<void(QWidget&)> m_answer;
    QTextDocument m_addressRelay;
};
