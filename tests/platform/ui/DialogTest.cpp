/*
 * Opens modal dialogs, message boxes, a file dialog and menus, and plays the user's part in them.
 * The calls that open them block, so a test hands WhenOpen a callback first. The callback receives
 * the open widget, checks it and then closes it or makes a choice, which lets the blocked call
 * return its result for the last check.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StandardDialogs.h"
#include "tests/platform/ui/WindowTesting.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr ControlId IDC_AMOUNT{10}, IDC_NOTE{11};

// Ends with Yes where a plain dialog would not, so a test can tell that its own handler decided
// the result.
struct CAmountDialog : CDialog
{
    explicit CAmountDialog(CWnd* parent = nullptr)
        : CDialog(Form{1, Title{"額度"}, Fields{Label{"金額"}, Edit{IDC_AMOUNT}}, Paragraph{IDC_NOTE, 30}, OkCancel{}},
                  parent)
    {}

    // Returning without EndDialog keeps the dialog open, as happens while the amount is empty.
    void OnOK() override
    {
        if (!amount.GetWindowText().empty())
            EndDialog(DialogResult::Yes);
    }

    CEdit amount{this, IDC_AMOUNT};
    CStatic note{this, IDC_NOTE};
};

TEST(Dialog, EndsOnlyWhenItsHandlerSaysSo)
{
    // Held by pointer so that it can be destroyed before the dialog.
    auto parent = std::make_unique<CFormView>(Form{2});
    parent->Create(nullptr);
    ShowAtWidth(*parent, 700);
    CAmountDialog dialog(parent.get());
    WhenOpen<QDialog>([&](QDialog& widget) {
        // The sum of the horizontal and vertical distances between the centres, so the dialog
        // opens over its parent.
        EXPECT_LT((widget.geometry().center() - parent->GetWidget()->geometry().center()).manhattanLength(), 50);
        EXPECT_TRUE(dialog.IsTopLevelEnabled());
        // The amount is still empty, so Return must leave the dialog open.
        QTest::keyClick(dialog.amount.GetWidget(), Qt::Key_Return);
        EXPECT_TRUE(widget.isVisible());
        // The closing \r is a second Return, now with an amount entered, and ends the dialog.
        QTest::keyClicks(dialog.amount.GetWidget(), "500\r");
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Yes);
    // The dialog outlives its parent, and its controls must still give their text.
    parent.reset();
    EXPECT_EQ(dialog.amount.GetWindowText(), "500");
}

TEST(Dialog, EscapeAndTheCloseBoxCancel)
{
    WhenOpen<QDialog>([](QDialog& widget) { QTest::keyClick(&widget, Qt::Key_Escape); });
    EXPECT_EQ(CAmountDialog().DoModal(), DialogResult::Cancel);
    WhenOpen<QDialog>([](QDialog& widget) { widget.close(); });
    EXPECT_EQ(CAmountDialog().DoModal(), DialogResult::Cancel);
}

TEST(Dialog, EndedWhileStartingItNeverShows)
{
    // No WhenOpen is needed: DoModal has to return by itself, and showing the dialog even briefly
    // would fail the test.
    struct : CAmountDialog
    {
        void OnInitDialog() override { EndDialog(DialogResult::Close); }
        void OnShowWindow(bool) override { ADD_FAILURE(); }
    } dialog;
    EXPECT_EQ(dialog.DoModal(), DialogResult::Close);
}

TEST(Dialog, GrowsWithAParagraph)
{
    CAmountDialog dialog;
    WhenOpen<QDialog>([&](QDialog& widget) {
        const QSize before = widget.size();
        // 140 characters, far more than one line holds, so the paragraph must wrap.
        dialog.note.SetWindowText(QString("超過可用額度。").repeated(20).toStdString());
        // The new height comes with a later layout pass, so sizes are compared only after it.
        Settle();
        const QWidget* note = dialog.note.GetWidget();
        EXPECT_EQ(widget.width(), before.width());
        EXPECT_GT(widget.height(), before.height());
        // A label with wrapped text needs a height that depends on its width; anything less would
        // cut off lines.
        EXPECT_GE(note->height(), note->heightForWidth(note->width()));
        widget.close();
    });
    dialog.DoModal();
}

TEST(MessageBox, ALongTextStaysOnTheScreenAndEscapeMeansNo)
{
    // Three ways to grow: many lines, one word without a place to break, and characters that can
    // break anywhere. The tags must come through as plain text.
    for (const char* piece : {"<b>錯誤</b>\n", "x", "委託失敗"}) {
        const QString text = QString(piece).repeated(2000);
        WhenOpen<QMessageBox>([&](QMessageBox& box) {
            // boundedTo takes the smaller of each dimension, so the sizes are equal only if the
            // box fits the screen in both.
            EXPECT_EQ(box.size().boundedTo(box.screen()->availableSize()), box.size()) << piece;
            EXPECT_EQ(box.detailedText(), text);
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        EXPECT_EQ(qvShowMessageStr(nullptr, text.toStdString(), MessageButtons::YesNo, MessageIcon::Error),
                  DialogResult::No);
    }
}

// A box that brings no title of its own carries the application's, never the name of the program's file.
TEST(MessageBox, OneWithoutATitleCarriesTheApplicationsOwn)
{
    // An empty title takes the application's; a given one is shown as it is.
    const std::pair<CString, QString> cases[] = {{"", "交易平台"}, {"委託確認", "委託確認"}};
    for (const auto& [title, shown] : cases) {
        WhenOpen<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), shown);
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        qvShowMessageStr(nullptr, "x", MessageButtons::Ok, MessageIcon::None, title);
    }
}

TEST(FileDialog, AddsTheExtensionAndReportsCancelling)
{
    const QTemporaryDir folder;
    // The name has no extension and the default is written as a pattern, yet the result must end
    // in ".csv". The filter lists a name and its pattern between bars, and only the name, without
    // its trailing blank, reaches the dialog.
    const FileDialogOptions options{.folder = folder.path().toStdString(),
                                    .fileName = "庫存",
                                    .defaultExtension = "*.csv",
                                    .filter = "CSV File (*.csv) |*.csv||"};
    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), QStringList{"CSV File (*.csv)"});
        // accept is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(ShowFileDialog(nullptr, options), options.folder + "/庫存.csv");
    // Cancelling gives an empty path.
    WhenOpen<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ShowFileDialog(nullptr, options), "");
}

TEST(Menu, ReturnsTheChosenCommand)
{
    CFormView view(Form{2});
    CMenu menu;
    menu.AppendMenu(5, "甲");
    // Zero is a valid command here, which is why no choice is reported as nullopt and not as 0.
    menu.AppendMenu(0, "乙");
    WhenOpen<QMenu>([](QMenu& popup) {
        popup.setActiveAction(popup.actions().last());
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    EXPECT_EQ(menu.TrackPopupMenu(view), 0u);

    // A click on a disabled item chooses nothing and need not close the menu, so the callback
    // closes it itself.
    menu.EnableMenuItem(5, false);
    WhenOpen<QMenu>([](QMenu& popup) {
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(popup.actions().first()).center());
        popup.close();
    });
    EXPECT_EQ(menu.TrackPopupMenu(view), std::nullopt);
}

} // namespace
