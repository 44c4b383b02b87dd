/*
 * Lets the user pick or name a symbol group and adds the given symbols to it. DoGroupSymbolAdd
 * splits the text into symbols, runs the dialog and returns whether it added anything. A refused
 * OK leaves the dialog open, so the user can try another group.
 */
#include "framework/dialogs/SymbolGroupDlg.h"

#include "framework/controls/ViewMessage.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/quotes/SymbolInfo.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/SymbolGroups.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "resources/dialogs/Forms.h"
#include "resources/dialogs/Strings.h"

#include <algorithm>

namespace {

// A pane may hand over hundreds of rows; the dialog names the first few and counts the rest.
constexpr size_t kNamedSymbols = 8;

CString SymbolsText(const std::vector<CString>& symbols)
{
    std::vector<CString> codes;
    for (size_t index = 0; index < symbols.size() && index < kNamedSymbols; ++index)
        codes.push_back(SymbolCode(symbols[index]));
    // With 10 symbols the first 8 codes are joined, an ellipsis follows and the count reads 10;
    // with exactly 8 there is no ellipsis.
    const CString named = Join(codes, "、") + (symbols.size() > kNamedSymbols ? "…" : "");
    return Format(LoadStringById(IDS_GROUP_SYMBOLS), static_cast<int>(symbols.size()), named);
}

class CSymbolGroupDlg : public CDialog
{
public:
    CSymbolGroupDlg(CWnd* parent, std::vector<CString> symbols)
        : CDialog(MakeSymbolGroupForm(), parent), m_symbolsLabel(this, IDC_GROUP_SYMBOLS),
          m_groups(this, IDC_GROUP_LIST), m_nameEdit(this, IDC_GROUP_NAME), m_symbols(std::move(symbols))
    {}

    bool Added() const { return m_added; }

protected:
    void OnInitDialog() override
    {
        m_symbolsLabel.SetWindowText(SymbolsText(m_symbols));
        const std::vector<SymbolList> lists = StockMgr()->GetSymbolLists();
        for (const SymbolList& list : lists)
            m_groups.AddString(list.name);
        // The watch group is where a user looks first.
        const auto watched = std::ranges::find(lists, DealMgr()->GetWatchGroupName(), &SymbolList::name);
        // The position in `lists` serves as the combo box index, so the box has to keep the names
        // in the order they were added. A watch group that is not among them selects the first
        // entry.
        if (!lists.empty())
            m_groups.SetCurSel(watched == lists.end() ? 0 : static_cast<int>(watched - lists.begin()));
        if (lists.empty())
            m_nameEdit.SetFocus();
    }

    void OnOK() override
    {
        const CString typed = Trim(m_nameEdit.GetWindowText());
        // A typed name wins over the selected group; blanks alone count as nothing typed.
        const CString group = typed.empty() ? m_groups.GetWindowText() : typed;
        if (group.empty()) {
            ShowViewMessageId(this, IDS_MSG_CHOOSE_SYMBOL_GROUP);
            return;
        }
        const std::optional<std::vector<CString>> added = StockMgr()->AddGroupSymbols(group, m_symbols);
        // No value means that the group was not saved, an empty list that it already held every
        // symbol. Neither counts as added.
        if (!added) {
            ShowViewMessageId(this, IDS_MSG_SYMBOL_GROUP_NOT_SAVED, MessageIcon::Error);
            return;
        }
        if (added->empty()) {
            ShowViewMessage(this, Format(LoadStringById(IDS_MSG_SYMBOLS_ALREADY_IN_GROUP), group));
            return;
        }
        // Set nowhere else, so leaving the dialog after a refusal still returns false to the
        // caller.
        m_added = true;
        EndDialog(DialogResult::Ok);
    }

private:
    CStatic m_symbolsLabel;
    CComboBox m_groups;
    CEdit m_nameEdit;
    std::vector<CString> m_symbols;
    bool m_added = false;
};

} // namespace

bool DoGroupSymbolAdd(CWnd* parent, const CString& symbols)
{
    std::vector<CString> list = SymbolsOfText(symbols);
    if (list.empty())
        return false;
    CSymbolGroupDlg dialog(parent, std::move(list));
    dialog.DoModal();
    return dialog.Added();
}
