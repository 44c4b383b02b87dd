// The comma-separated files that screens export: Big5, CRLF, nothing quoted, and a tab before a text field so that a
// spreadsheet keeps its leading zeros.
#pragma once

#include "platform/ui/StandardDialogs.h"

// Appends a field to the text of a file whose lines end with "\n". Commas in the field are removed and line breaks
// become blanks, so that it stays one field.
void AppendCsvField(CString& line, const CString& field, bool text);

// Starts in the folder of the last export, and remembers the new one. The path ends in ".csv"; empty when cancelled.
CString ShowCsvSaveDialog(CWnd* parent, FileDialogOptions options = {});

// Tells the user when the file cannot be written.
bool WriteCsvFile(CWnd* owner, const CString& path, const CString& text);
