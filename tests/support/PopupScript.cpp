/*
 * Keeps a queue of prepared answers for each kind of popup and plays them back as popups open. The
 * public calls only add a function to a queue; the watcher then hands each opening popup to
 * Answer, which picks the queue by the widget's type, and UseNext runs the oldest function in it.
 * An answer must therefore be queued before the action that opens its popup. Whatever is left in a
 * queue at destruction fails the test.
 */
#include "tests/support/PopupScript.h"

#include "platform/base/QtText.h"
#include "platform/base/Text.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <qtestkeyboard.h>

namespace {

const std::map<DialogResult, QMessageBox::StandardButton> kButtons = {{DialogResult::Ok, QMessageBox::Ok},
                                                                      {DialogResult::Cancel, QMessageBox::Cancel},
                                                                      {DialogResult::Yes, QMessageBox::Yes},
                                                                      {DialogResult::No, QMessageBox::No}};

CString TextOf(const QAction& item)
{
    return FromQt(item.text().replace("&&", "&"));
}

// An exact match wins even after an earlier partial one: for "Buy" in a menu of "Buy all", "Buy",
// the second item is returned. Null when nothing matches.
QAction* FindItem(const QMenu& menu, const CString& text)
{
    QAction* start = nullptr;
    for (QAction* item : menu.actions()) {
        if (TextOf(*item) == text)
            return item;
        if (!start && TextOf(*item).starts_with(text))
            start = item;
    }
    return start;
}

QLineEdit& NameEdit(const QFileDialog& dialog)
{
    return *dialog.findChild<QLineEdit*>("fileNameEdit");
}

// The answer leaves the queue before it runs, so a popup that it opens itself gets the next answer
// and not this one again.
template <class Answers, class Popup>
void UseNext(Answers& answers, Popup& popup)
{
    if (answers.empty())
        return;
    const auto answer = std::move(answers.front());
    answers.pop_front();
    // An exception must not pass through Qt's event loop.
    try {
        answer(popup);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

} // namespace

// The watcher is the last member, so it is destroyed before the queues that its callback uses.
CPopupScript::CPopupScript() : m_watcher([this](QWidget& popup) { Answer(popup); }) {}

CPopupScript::~CPopupScript()
{
    EXPECT_TRUE(m_boxes.empty()) << "an expected message box never opened";
    EXPECT_TRUE(m_dialogs.empty()) << "an expected dialog never opened; messages: " << Join(Messages(), "|");
    EXPECT_TRUE(m_menus.empty()) << "an expected menu never opened";
    EXPECT_TRUE(m_files.empty()) << "an expected file dialog never opened; messages: " << Join(Messages(), "|");
}

void CPopupScript::AnswerMessage(DialogResult answer)
{
    m_boxes.push_back([answer](QMessageBox& box) {
        QAbstractButton* button = box.button(kButtons.at(answer));
        ASSERT_TRUE(button) << "the message box has no such button: " << FromQt(box.text());
        button->click();
    });
}

void CPopupScript::OnMessageBox(std::function<void()> action)
{
    m_boxes.push_back([action = std::move(action)](QMessageBox&) { action(); });
}

void CPopupScript::OnDialog(std::function<void()> action)
{
    m_dialogs.push_back([action = std::move(action)](QWidget&) { action(); });
}

void CPopupScript::AnswerMenu(const CString& item)
{
    m_menus.push_back([this, item](QMenu& menu) {
        QAction* action = FindItem(menu, item);
        ASSERT_TRUE(action && action->isEnabled()) << "no item " << item << " among " << Join(m_menuItems, "|");
        menu.setActiveAction(action);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
}

void CPopupScript::AnswerFileDialog(const CString& path)
{
    m_files.push_back([path](QFileDialog& dialog) {
        // Otherwise accepting the path of an existing file would open a further question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        NameEdit(dialog).setText(ToQt(path));
        // QFileDialog makes accept() protected; through the base class it is public, and the
        // virtual call still runs the file dialog's own.
        static_cast<QDialog&>(dialog).accept();
    });
}

void CPopupScript::Answer(QWidget& popup)
{
    if (auto* box = qobject_cast<QMessageBox*>(&popup)) {
        UseNext(m_boxes, *box);
    } else if (auto* files = qobject_cast<QFileDialog*>(&popup)) {
        // Read before the answer types its own path over it.
        m_proposedFile = FromQt(NameEdit(*files).text());
        UseNext(m_files, *files);
    } else if (auto* menu = qobject_cast<QMenu*>(&popup)) {
        // Filled before the answer runs, because the failure text in AnswerMenu lists these items.
        m_menuItems.clear();
        for (const QAction* item : menu->actions()) {
            if (!item->isSeparator())
                m_menuItems.push_back(TextOf(*item));
        }
        UseNext(m_menus, *menu);
    } else {
        UseNext(m_dialogs, popup);
    }
}
