/*
 * Shows modal message boxes and file dialogs and hands web addresses to the system. The callers'
 * own enums and filter strings are translated to Qt's on the way in, and the answer is translated
 * back on the way out. Each popup runs inside a CModalPopup, and since its Qt parent may delete it
 * during exec, its pointer has to be tested again before any use after that call.
 */
#include "platform/ui/StandardDialogs.h"

#include "platform/base/QtText.h"
#include "platform/ui/DialogStrings.h"
#include "platform/ui/QtWindows.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <algorithm>

namespace {

struct ButtonSet
{
    // One choice of buttons with the answers for the Enter key and for closing the box without a
    // button.
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton onEnter;
    QMessageBox::StandardButton onEscape;
};

ButtonSet ToButtonSet(MessageButtons buttons)
{
    using Box = QMessageBox;
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {Box::Ok | Box::Cancel, Box::Ok, Box::Cancel};
    case MessageButtons::YesNo:
        return {Box::Yes | Box::No, Box::Yes, Box::No};
    case MessageButtons::YesNoCancel:
        // Escape means Cancel here, but No in the set above, which has no Cancel.
        return {Box::Yes | Box::No | Box::Cancel, Box::Yes, Box::Cancel};
    default:
        return {Box::Ok, Box::Ok, Box::Ok};
    }
}

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

DialogResult ToResult(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return DialogResult::Ok;
    case QMessageBox::Yes:
        return DialogResult::Yes;
    case QMessageBox::No:
        return DialogResult::No;
    default:
        return DialogResult::Cancel;
    }
}

// As much of the start of a text as leaves the box well within its screen.
QString StartThatFits(const QString& text, const QWidget& box)
{
    // Cuts very long text before the first measurement, which would otherwise have to lay out all
    // of it.
    constexpr int kMaxCharacters = 4000;
    constexpr int kNarrowestTextWidth = 320;
    const QRect room(0, 0, kNarrowestTextWidth, box.screen()->availableSize().height() * 2 / 3);
    QString start = text.left(kMaxCharacters);
    // Drops a quarter at a time, 4000, 3000, 2250 and so on, until the wrapped text takes at most
    // two thirds of the screen's height. The last character stays even if it does not fit.
    while (start.size() > 1 &&
           box.fontMetrics().boundingRect(room, Qt::TextWrapAnywhere, start).height() > room.height())
        start.truncate(start.size() * 3 / 4);
    return start;
}

// "CSV File (*.csv) |*.csv||" holds pairs of a description and its patterns; Qt wants "CSV File (*.csv)".
QStringList ToNameFilters(const CString& filter)
{
    const QStringList fields = ToQt(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    // Takes the fields in pairs and ignores a last one without a partner. In the example the
    // description is cut at its bracket to "CSV File" and gets the patterns back as " (*.csv)".
    // Patterns "*.csv;*.txt" become "*.csv *.txt", and "*.*" becomes "*", which also matches names
    // without a dot.
    for (qsizetype index = 0; index + 1 < fields.size(); index += 2) {
        const QString patterns = fields[index + 1].trimmed().replace(';', ' ').replace("*.*", "*");
        filters << fields[index].section('(', 0, 0).trimmed() + " (" + patterns + ")";
    }
    return filters;
}

} // namespace

DialogResult qvShowMessageStr(CWnd* owner, const CString& text, MessageButtons buttons, MessageIcon icon,
                              const CString& title)
{
    const CModalPopup<QMessageBox> box(TopLevelWidget(owner));
    box->setWindowTitle(ToQt(title.empty() ? LoadStringById(IDS_APP_TITLE) : title));
    const ButtonSet set = ToButtonSet(buttons);
    box->setIcon(ToQtIcon(icon));
    box->setStandardButtons(set.buttons);
    box->setDefaultButton(set.onEnter);
    box->setEscapeButton(set.onEscape);
    box->setTextFormat(Qt::PlainText);

    const QString whole = ToQt(text);
    const QString start = StartThatFits(whole, *box);
    // When the text is cut, the whole of it stays within reach as the box's detailed text.
    box->setText(start == whole ? whole : start + "…");
    if (start != whole)
        box->setDetailedText(whole);

    const int pressed = box->exec();
    // Anything but a button of this set, such as the result of a box that was closed from outside,
    // counts as Escape. The first test is needed because 0 would pass the mask test. Only locals
    // are read here, as the box may be gone.
    const bool answered = pressed >= QMessageBox::FirstButton && (set.buttons.toInt() & pressed) == pressed;
    return ToResult(answered ? pressed : set.onEscape);
}

CString ShowFileDialog(CWnd* owner, const FileDialogOptions& options)
{
    const CModalPopup<QFileDialog> dialog(TopLevelWidget(owner));
    dialog->setAcceptMode(options.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(options.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Keeps what follows the last dot: both "*.csv" and "csv" give "csv".
    dialog->setDefaultSuffix(ToQt(options.defaultExtension).section('.', -1));
    if (const QStringList filters = ToNameFilters(options.filter); !filters.isEmpty())
        dialog->setNameFilters(filters);
    if (!options.title.empty())
        dialog->setWindowTitle(ToQt(options.title));
    if (!options.folder.empty())
        dialog->setDirectory(ToQt(options.folder));
    dialog->selectFile(ToQt(options.fileName));
    // The second test finds a dialog that was deleted while it ran. An empty selection also gives
    // an empty path.
    return dialog->exec() == QDialog::Accepted && dialog ? FromQt(dialog->selectedFiles().value(0)) : CString();
}

bool IsWebAddress(const CString& address)
{
    const QUrl url(ToQt(address));
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty() &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

bool OpenInSystemBrowser(const CString& address)
{
    // The check comes first, so that a file path or another scheme never reaches openUrl, which
    // would start whatever program is registered for it.
    return IsWebAddress(address) && QDesktopServices::openUrl(QUrl(ToQt(address)));
}
