// The line editor and the drop-down list of the grid's editable cells.
#pragma once

#include "platform/report/EditItems.h"

#include <QObject>

class CReportView;
class CXTPReportRecord;
class QKeyEvent;
class QLineEdit;
class QMenu;

// An edit belongs to a record, not to a position: it follows its row through a sort and ends when the row goes.
class CCellEditor : public QObject
{
public:
    explicit CCellEditor(CReportView& view);

    void Open(int row, int column);
    void OpenList(int row, int column);
    void Step(int row, int column, bool up);

    // False, with the editor left open and marked, when its text is invalid.
    bool Commit();
    // As Commit, but an invalid text is dropped.
    bool Finish();
    // Scrolls to the open editor and gives it the focus.
    void Reveal();
    // The record and cell whose editor is open and marked, after a Commit that failed; null otherwise.
    std::pair<CXTPReportRecord*, const CXTPReportRecordItem*> GetMarked() const;
    void Discard();
    void CloseList();
    // After rows or columns have moved or changed.
    void FollowCell();

private:
    struct Place
    {
        CXTPReportRecord* record = nullptr;
        int column = -1;
        const CXTPReportRecordItem* cell = nullptr; // only compared: the record may have replaced it
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool HandleKey(const QKeyEvent& key);
    Place PlaceAt(int row, int column) const;
    // Null unless the cell is still on show, enabled and of that class.
    template <class Item>
    Item* CellAt(const Place& place) const;
    void Pick(const CellChoice& choice);
    void CloseLine();
    void SetLineFill(const QColor& color);
    void Announce(const Place& place, bool priceKind = false);

    CReportView& m_view;
    QLineEdit* m_line; // these two belong to the view
    QMenu* m_list;
    Place m_typing;
    Place m_picking;
    bool m_edited = false;
    bool m_marked = false;
};
