/*
 * Picks the words for buttons and for cells as plain text. A button's own text goes before its
 * command's caption, but GetPlainText leaves such default captions out, so a cell with only those
 * buttons gives an empty string.
 */
#include "platform/report/Cell.h"

CString CellButton::GetCaption() const
{
    if (!text.empty())
        return text;
    switch (command) {
    case RowCommand::Cancel:
        return "刪單";
    case RowCommand::Change:
        return "改價";
    case RowCommand::Reduce:
        return "減量";
    case RowCommand::Send:
        return "下單";
    case RowCommand::Apply:
        return "申請";
    case RowCommand::CancelApplication:
        return "取消";
    case RowCommand::Sell:
        return "賣出";
    case RowCommand::Buy:
        return "買進";
    case RowCommand::Amend:
        return "改單";
    case RowCommand::Detail:
        return "明細";
    case RowCommand::CancelStanding:
        return "撤單";
    case RowCommand::Edit:
        return "修改";
    case RowCommand::None:
        break;
    }
    return {};
}

CString CellMetrics::GetPlainText() const
{
    if (!text.empty())
        return text;
    CString texts;
    for (const CellButton& button : buttons) {
        // Buttons with the texts "A", none and "B" give "A B".
        if (!button.text.empty())
            texts += (texts.empty() ? "" : " ") + button.text;
    }
    return texts;
}
