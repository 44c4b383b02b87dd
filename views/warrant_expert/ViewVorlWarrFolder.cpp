// The warrant folder screen: up to ten folders, each a tab with its own criteria and rows. The first tab chooses the
// columns that every folder shows; the folders, their criteria and the columns are kept in the settings file.
#include "framework/Library.h"
#include "framework/controls/MenuDropButton.h"
#include "framework/controls/ViewMessage.h"
#include "framework/host/WarrantMessages.h"
#include "framework/view/ViewBaseFooter.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabCtrl.h"
#include "resources/warrant_expert/Forms.h"
#include "views/warrant_expert/FolderRules.h"
#include "views/warrant_expert/WarrFolderView.h"

namespace {

constexpr const char* kFolderViewClass = "CWarrFolderView";
constexpr int kColumnsTab = 0;
// Folder tabs follow the columns tab, so the folder at place 0 of the settings sits at tab 1;
// loops and counts over folders start from here.
constexpr int kFirstFolderTab = 1;
// Enough for a name that a tab can show in full.
constexpr int kMostFolderNameCharacters = 20;

// Asks for a folder's new name, starting from its present one.
class CFolderNameDlg : public CDialog
{
public:
    CFolderNameDlg(CWnd* parent, CString name)
        : CDialog(kFolderNameForm, parent), m_edit(this, IDC_FOLDER_NAME), m_name(std::move(name))
    {}

    const CString& Name() const { return m_name; }

protected:
    void OnInitDialog() override
    {
        m_edit.SetLimitText(kMostFolderNameCharacters);
        m_edit.SetWindowText(m_name);
        m_edit.SelectAll();
    }

    // An empty name, or one of blanks alone, keeps the dialog open with a message. m_name changes
    // only when a name is accepted, so Name gives the trimmed text after Ok and the starting name
    // after a cancel.
    void OnOK() override
    {
        const CString name = Trim(m_edit.GetWindowText());
        if (name.empty()) {
            ShowViewMessageId(this, IDS_MSG_ENTER_FOLDER_NAME);
            return;
        }
        m_name = name;
        EndDialog(DialogResult::Ok);
    }

private:
    CEdit m_edit;
    CString m_name;
};

// Holds the strip of tabs and the list of shown columns, while a folder's criteria, number and
// name live in its view. Adding, renaming or deleting a folder writes the settings file at once; a
// choice of columns is written with the next save.
class CViewVorlWarrFolder : public CViewBaseFooter
{
public:
    CViewVorlWarrFolder()
        : CViewBaseFooter(kWarrantFoldersForm), m_strip(this, IDC_FOLDER_STRIP), m_menu(this, IDC_FOLDER_MENU),
          m_columns(DefaultFolderColumns())
    {
        // The first hook notes the tab being left, which OnSelChange needs to disable the old
        // view, or to go back to it when the columns tab was clicked.
        m_strip.SetSelectionHooks([this] { m_previous = m_strip.GetCurSel(); }, [this] { OnSelChange(); });
        m_menu.AddCommand(IDS_NEW_FOLDER, [this] { NewFolder(); });
        m_menu.AddCommand(IDS_RENAME_FOLDER, [this] { RenameFolder(); });
        m_menu.AddCommand(IDS_DELETE_FOLDER, [this] { DeleteFolder(); });
        // A message with another tag is answered too, but moves nothing. With the columns tab in
        // front FolderAt gives null, and the criteria are dropped.
        OnMessage(WM_FOLDER_HOST_CRITERIA, [this](int tag, const FolderCriteria& criteria) {
            if (tag == kWarrantHostTag) {
                if (CWarrFolderView* view = FolderAt(m_strip.GetCurSel()))
                    PostMessage(view->GetSafeHwnd(), WM_FOLDER_CRITERIA, 0, criteria);
            }
            return LRESULT{1};
        });
    }

    void OnInitialUpdate() override
    {
        CViewBaseFooter::OnInitialUpdate();
        // Until a disconnection clears the flag, a further initial update leaves the tabs and
        // their rows alone.
        if (m_setUp)
            return;
        // A set-up after a disconnection reads the file again: it first takes what the tabs hold now.
        if (m_readSettings)
            SaveSettings();
        m_setUp = m_readSettings = true;
        CreateFolderTabs(ParseFolderSettings(ReadSettings()));
    }

    // After a disconnection the next initial update sets the screen up afresh.
    void EnableDeal(const CString& tsid, bool connected) override
    {
        ForEachFolder([&](CWarrFolderView& view) { view.EnableDeal(tsid, connected); });
        if (!connected)
            m_setUp = false;
    }

    // The host's choice of account reaches every folder.
    bool SetQueryData(const CString& account, bool query) override
    {
        bool taken = false;
        // The call stands before the ||, so a folder is asked even after another has taken the
        // account; the other order would stop at the first that did.
        ForEachFolder([&](CWarrFolderView& view) { taken = view.SetQueryData(account, query) || taken; });
        return taken;
    }

private:
    void OnDestroy() override
    {
        // A container that never read the file must not write its empty state over it.
        if (m_readSettings)
            SaveSettings();
        CViewBaseFooter::OnDestroy();
    }

    CString SettingsPath() const
    {
        const CString folder = GetQvtViewFace() ? GetQvtViewFace()->GetUserFolder() : UserDataFolder();
        return JoinPath(folder, kFolderSettingFile);
    }

    std::optional<std::string> ReadSettings() const { return ReadFileBytes(SettingsPath()); }

    void SaveSettings()
    {
        std::vector<FolderSetting> folders;
        ForEachFolder([&](CWarrFolderView& view) { folders.push_back(view.GetFolderSetting()); });
        if (!SaveFolderSettings(SettingsPath(), folders, m_columns))
            GetLogMgr()->WriteLog("CViewVorlWarrFolder", "SaveSettings", "cannot write " + SettingsPath());
    }

    // The index has to be tested as well as the type: the columns tab is made from the same view
    // class, so the cast alone would take it for a folder. Null stands for no selection, the
    // columns tab or a view of another class.
    CWarrFolderView* FolderAt(int index) const
    {
        return index >= kFirstFolderTab ? dynamic_cast<CWarrFolderView*>(m_strip.GetView(index)) : nullptr;
    }

    void ForEachFolder(const std::function<void(CWarrFolderView&)>& action) const
    {
        for (int index = kFirstFolderTab; index < m_strip.GetItemCount(); ++index) {
            if (CWarrFolderView* view = FolderAt(index))
                action(*view);
        }
    }

    int FolderCount() const { return std::max(m_strip.GetItemCount() - kFirstFolderTab, 0); }

    // Makes the tab at the given index and fills its view from the setting, with default criteria
    // where the setting has none. The number is taken only once the view exists, so a tab that
    // cannot be made leaves its number free; null then tells the caller to stop.
    CWarrFolderView* AddFolder(int index, const FolderSetting& folder)
    {
        CFormView* created = m_strip.AddView(folder.name, kFolderViewClass, index, [&](CFormView& view) {
            auto& folderView = dynamic_cast<CWarrFolderView&>(view);
            folderView.SetQvtViewFace(GetQvtViewFace());
            folderView.SetActiveConfigFace(GetActiveConfigFace());
            folderView.SetFolderCriteria(folder.criteria.value_or(FolderCriteria{}));
            folderView.SetFolderNo(folder.number);
            folderView.SetFolderName(folder.name);
        });
        auto* view = dynamic_cast<CWarrFolderView*>(created);
        if (!view)
            return nullptr;
        view->ApplyFolderColumns(m_columns);
        m_numbers.Take(folder.number);
        return view;
    }

    void CreateFolderTabs(const FolderSettings& settings)
    {
        // A set-up after a disconnection starts from no tabs, or every folder would come twice.
        while (m_strip.GetItemCount() > 0)
            m_strip.DeleteView(m_strip.GetItemCount() - 1);
        m_numbers.Clear();
        if (settings.columns)
            m_columns = *settings.columns;
        if (!m_strip.AddView(LoadStringById(IDS_FOLDER_COLUMNS_TAB), kFolderViewClass, kColumnsTab))
            return;
        // An entry without a folder gets its place plus one as number and a default name: the
        // third entry, place 2, becomes folder 3 at tab 3.
        for (int place = 0; place < std::ssize(settings.folders); ++place) {
            const int number = place + 1;
            const FolderSetting folder =
                settings.folders[place].value_or(FolderSetting{.number = number, .name = DefaultFolderName(number)});
            if (!AddFolder(kFirstFolderTab + place, folder))
                break;
        }
        SelectFolder(kFirstFolderTab);
    }

    void SelectFolder(int index)
    {
        m_strip.SetActiveView(index);
        OnSelChange();
    }

    void OnSelChange()
    {
        const int current = m_strip.GetCurSel();
        if (current < 0)
            return;
        // The columns tab works like a button: once the menu closes, the strip goes back to the
        // tab that was left, or to tab 1 when there was none, as max(-1, 1) = 1.
        if (current == kColumnsTab) {
            ChooseColumns();
            m_strip.SetActiveView(std::max(m_previous, kFirstFolderTab));
            return;
        }
        if (m_previous >= 0 && m_previous != current) {
            if (CFormView* previous = m_strip.GetView(m_previous))
                previous->EnableWindow(false);
        }
        m_strip.ActivateView(current);
        if (CWarrFolderView* view = FolderAt(current))
            PostMessage(view->GetSafeHwnd(), WM_FOLDER_ACTIVATED);
    }

    // A small chooser: each column of the folders in a menu, ticked when shown; choosing one shows or hides it.
    void ChooseColumns()
    {
        // The caption's string id doubles as the menu command, so the chosen command leads back to
        // its column through the same id. Item 0 is kept out of the menu and out of the change
        // below.
        CMenu menu;
        const std::vector<FolderColumn> header = FolderHeader(m_columns);
        for (const FolderColumn& column : header) {
            if (column.item == 0)
                continue;
            const UINT caption = FolderColumnCaption(column.item);
            menu.AppendMenu(caption, LoadStringById(caption));
            menu.CheckMenuItem(caption, column.visible);
        }
        const std::optional<UINT> chosen = menu.TrackPopupMenu(m_strip);
        if (!chosen)
            return;
        // The walk is over header, a list apart from m_columns, so changing the latter does not
        // disturb it. With items 3, 5, 7 shown, choosing 5 leaves 3, 7, and choosing it again
        // gives 3, 7, 5.
        for (const FolderColumn& column : header) {
            if (column.item == 0 || FolderColumnCaption(column.item) != *chosen)
                continue;
            if (column.visible)
                std::erase(m_columns, column.item);
            else
                m_columns.push_back(column.item);
        }
        ForEachFolder(
            [this](CWarrFolderView& view) { PostMessage(view.GetSafeHwnd(), WM_FOLDER_COLUMNS, 0, m_columns); });
    }

    // A new folder fills the gap that a deleted one left. With folders 1 and 3 at tabs 1 and 2,
    // the strip counts 3 tabs, and number 2 goes to min(2, 3) = 2, between the two.
    void NewFolder()
    {
        const std::optional<int> number = m_numbers.Next();
        if (!number || FolderCount() >= kMaxFolders) {
            ShowViewMessage(this, Format(LoadStringById(IDS_MSG_TOO_MANY_FOLDERS), kMaxFolders));
            return;
        }
        const CString name = DefaultFolderName(*number);
        const FolderSetting folder{.number = *number, .name = name, .criteria = DefaultFolders().front().criteria};
        // The lower numbers are all in use, so the folder's place is never beyond the last tab.
        if (!AddFolder(std::min(*number, m_strip.GetItemCount()), folder))
            return;
        SelectFolder(std::min(*number, m_strip.GetItemCount() - 1));
        SaveSettings();
    }

    // The name goes to the tab and to the settings file at once.
    void RenameFolder()
    {
        const int current = m_strip.GetCurSel();
        CWarrFolderView* view = FolderAt(current);
        if (!view)
            return;
        CFolderNameDlg dialog(this, view->GetFolderName());
        if (dialog.DoModal() != DialogResult::Ok || dialog.Name() == view->GetFolderName())
            return;
        view->SetFolderName(dialog.Name());
        m_strip.SetViewName(current, dialog.Name());
        SaveSettings();
    }

    void DeleteFolder()
    {
        // The last folder stays, so that tab 1 exists for the selection below and for the return
        // from the columns tab.
        if (FolderCount() <= 1) {
            ShowViewMessageId(this, IDS_MSG_LAST_FOLDER);
            return;
        }
        const int current = m_strip.GetCurSel();
        CWarrFolderView* view = FolderAt(current);
        if (!view)
            return;
        // The number and the stored data are reached through the view, so both are dealt with
        // before DeleteView removes its tab.
        m_numbers.Release(view->GetFolderNo());
        view->DeleteFolderData();
        m_strip.DeleteView(current);
        // Later tabs have moved down by one, so the old index could name another folder, which
        // OnSelChange would then disable; -1 makes it skip that step.
        m_previous = -1;
        SelectFolder(kFirstFolderTab);
        SaveSettings();
    }

    CTabCtrlEx m_strip;
    CMenuDropButton m_menu;
    std::vector<int> m_columns;
    CFolderNumbers m_numbers;
    // The tab left by the last selection, or -1 when there is none to disable or go back to.
    int m_previous = -1;
    bool m_setUp = false;
    // Once the file was read, what the tabs hold is what it keeps.
    bool m_readSettings = false;
};

const ViewClass<CViewVorlWarrFolder> kClass{"CViewVorlWarrFolder", kWarrantExpertFamily, "權證資料夾"};

} // namespace
