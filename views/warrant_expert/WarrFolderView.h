// One warrant folder, a tab of the folder screen: the warrants that its criteria find, each with a buy price and a
// buy volume, kept in the folder's own file, and sent as buy orders.
#pragma once

#include "framework/report/ViewTitleReport.h"
#include "views/warrant_common/RowCell.h"
#include "views/warrant_common/RowsBySymbol.h"
#include "views/warrant_expert/FolderFiles.h"

#include <cstddef>
#include <span>

// From the container, posted: new criteria for the shown folder, query with them.
inline constexpr Message<int, FolderCriteria> WM_FOLDER_CRITERIA{0x5FF};
// The folder's tab was selected.
inline constexpr Message<> WM_FOLDER_ACTIVATED{0x600};
// The columns shown were chosen again.
inline constexpr Message<int, std::vector<int>> WM_FOLDER_COLUMNS{0x602};

// The header of a folder column; 0 for an item that is none.
UINT FolderColumnCaption(int item);

class CWarrFolderView : public CViewTitleReport
{
public:
    CWarrFolderView();
    ~CWarrFolderView() override;

    void SetFolderCriteria(const FolderCriteria& criteria);
    void SetFolderNo(int number) { m_number = number; }
    int GetFolderNo() const { return m_number; }
    void SetFolderName(const CString& name) { m_name = name; }
    const CString& GetFolderName() const { return m_name; }
    void ApplyFolderColumns(std::span<const int> selection);
    // The folder is deleted: its file goes, and is not written again.
    void DeleteFolderData();
    // What the settings file keeps of it.
    FolderSetting GetFolderSetting() const { return {m_number, m_name, m_criteria}; }

    void EnableDeal(const CString& tsid, bool connected) override;
    // Its rows come back from its file, with the trader's edits, rather than from a query that would price them anew.
    void AskAgainAfterDrop() override {}
    bool DoActive(bool) override { return true; }

private:
    class CWarrFolderRec;

    void OnInitialUpdate() override;
    void OnDestroy() override;
    void SetUpView() override;
    void OnAccountChanged() override;

    bool MakeRequest() override;
    bool ParseReply(const CString& text) override;
    void Query();
    void ClearRecords() override;

    std::vector<CWarrFolderRec*> Rows() const;
    // The rows' quotes reach the folder once it has rows; ClearRecords stops them.
    void FollowRows();
    // How many rows have yet to be quoted or priced, counted afresh.
    void CountUnsettledRows();
    void UpdateSymbolRows(const CString& symbol);
    void RefillAllRows();
    void PriceRow(CWarrFolderRec& row);
    void UpdateCheckedCount();
    void CheckAllRows(bool checked) override;

    CString DataPath() const;
    void SaveFolderData();
    void LoadFolderData();
    void OnActivated();

    void OnApplyPrice();
    void OnValueChanged(const ReportNotify& notify);

    int GetCheckColumn() const override { return 0; }
    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }
    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override;
    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override;
    OrderOutcome TradeHandleResult(RowCommand command, const std::vector<COrder>& orders, SendResult sent) override;

    FolderCriteria m_criteria;
    int m_number = -1;
    CString m_name;
    bool m_fromFile = false; // the rows are those of the file, as it was last read or written
    bool m_changed = false;  // the rows changed since the file was written
    CStatic m_countLabel;
    CEdit m_priceEdit;
    CRowsBySymbol<CWarrFolderRec> m_bySymbol; // a quote's rows, found with one look-up
    CRowVersion m_quotes;                     // counts the rows' quotes, for the cells that follow them
    std::size_t m_unsettledRows = 0;          // rows that a quote of theirs has still to mark or price
};
