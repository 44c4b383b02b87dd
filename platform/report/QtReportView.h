// The widget behind CQvtReportCtrl. It owns the grid's parts and tells the grid's parent what the user does.
#pragma once

#include "platform/report/QtCellEditor.h"
#include "platform/report/QtReportHeader.h"
#include "platform/report/QtReportPointer.h"
#include "platform/report/ReportCtrl.h"

#include <QTableView>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class CColumnFitter;

class CReportView : public QTableView
{
public:
    CReportView();
    ~CReportView() override;

    // Null once the control is gone.
    void SetOwner(CQvtReportCtrl* owner) { m_owner = owner; }
    CReportModel& Model() { return m_model; }
    const CReportModel& Model() const { return m_model; }
    const CReportHeader& Header() const { return *m_header; }
    const CReportPointer& Pointer() const { return m_pointer; }
    CCellEditor& Editor() { return m_editor; }

    // A column whose place has a caption among `captions` is headed by it rather than by its string id.
    void SetColumns(std::span<const ColumnLook> fields, std::span<const TreeReportHeaderField> groups,
                    std::span<const CString> captions = {});
    // After a change of its caption, visibility or picker.
    void UpdateColumn(int column);
    // Fits every column that is shown to its caption and to a sample of the rows.
    void FitColumns();
    // Widens the column if that cell does not fit.
    void MakeRoomFor(int row, int column);
    void SetLinesPerRow(int lines);

    void ResetRows(std::unique_ptr<CXTPReportRecord> virtualRecord, int rowCount);
    void Populate();
    void SetSort(SortState sort);
    void Redraw();
    void RedrawRecord(const CXTPReportRecord& record);
    void RedrawItems(std::span<const int> items);
    void RemoveRecord(const CXTPReportRecord& record);
    // Without scrolling; -1 selects nothing.
    void Select(int row, int column);
    void ToggleCheck(int row, int column);

    CellLayout LayoutOf(int row, int column, const QRect& rect) const;
    CellLayout LayoutOf(const QModelIndex& index) const;
    bool IsStriped(int row) const;

    ReportNotify Describe(int row, int column) const;
    // The handler may do anything to the grid: no row, record or column may be used afterwards.
    void Notify(Message<ReportNotify> message, const ReportNotify& notify);

    template <class... Arguments>
    LRESULT Send(Message<Arguments...> message, std::type_identity_t<Arguments>... arguments) const
    {
        LRESULT result = 0;
        if (const CWnd* parent = m_owner ? m_owner->GetParent() : nullptr)
            m_owner->Dispatch([&] { result = SendMessage(parent->GetSafeHwnd(), message, arguments...); });
        return result;
    }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    int sizeHintForColumn(int column) const override;
    void OnHeaderClick(int column);
    void Refit(const std::function<void(const CColumnFitter&)>& fit);

    CQvtReportCtrl* m_owner = nullptr;
    CReportModel m_model;
    CReportHeader* m_header; // belongs to the table
    CReportPointer m_pointer{*this};
    CCellEditor m_editor{*this};
    bool m_redrawAsked = false; // until the next paint, which draws whatever was asked since
    // Items, each once: those of the first 64 by a flag, as a quote asks for the same few many times a paint.
    class ItemSet
    {
    public:
        // False for an item that it has already.
        bool Add(int item)
        {
            if (item < 0 || item >= kFlagged)
                return AddOther(item);
            const std::uint64_t flag = std::uint64_t{1} << item;
            const bool had = (m_flags & flag) != 0;
            m_flags |= flag;
            return !had;
        }
        void Clear();

    private:
        bool AddOther(int item);

        static constexpr int kFlagged = 64;
        std::uint64_t m_flags = 0;
        std::vector<int> m_others;
    };
    ItemSet m_itemsAsked; // the items whose columns were looked at since the last paint
};
