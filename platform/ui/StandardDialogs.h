// The message box, the file dialog and the system's browser.
#pragma once

#include "platform/ui/Dialog.h"

enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};
enum class MessageIcon
{
    None,
    Error,
    Question,
    Exclamation,
    Information
};

// The text is shown as plain text, whatever markup it holds. Without a title the box has the system's.
DialogResult qvShowMessageStr(CWnd* owner, const CString& text, MessageButtons buttons, MessageIcon icon,
                              const CString& title = {});

struct FileDialogOptions
{
    bool open = false; // saving asks before it overwrites
    CString title;
    CString folder;
    CString fileName;
    CString defaultExtension; // "csv" or "*.csv": added to a name that has none
    CString filter;           // "CSV File (*.csv) |*.csv||"
};

// The chosen path; empty when the user cancels.
CString ShowFileDialog(CWnd* owner, const FileDialogOptions& options);

// Whether the text is a well-formed http or https address with a host.
bool IsWebAddress(const CString& address);

// Opens a web address in the system's browser, never through a shell. False for anything else.
bool OpenInSystemBrowser(const CString& address);
