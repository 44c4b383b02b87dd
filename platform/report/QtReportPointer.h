// What the mouse does in the grid's cells. A click on a row can send an order, so it counts only when press and
// release meet the same thing with the rows unchanged in between.
#pragma once

#include "platform/report/QtCellLayout.h"

#include <QObject>

class CReportView;
class QModelIndex;
class QMouseEvent;

enum class SpotState
{
    Idle,
    Hovered,
    Pressed
};

class CReportPointer : public QObject
{
public:
    explicit CReportPointer(CReportView& view);

    SpotState StateOf(const QModelIndex& index, CellSpot spot) const;

private:
    enum class Action
    {
        None,
        Button,
        Check,
        Link,
        Expand,
        Type,
        Step,
        OpenList
    };

    struct Target
    {
        int row = -1;
        int column = -1;
        CellSpot spot;
        Action action = Action::None;
        RowCommand command = RowCommand::None;
        std::uint64_t generation = 0;

        bool operator==(const Target&) const = default;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    Target TargetAt(QPoint point) const;
    Action BodyAction(int row, int column, const CellMetrics& metrics) const;
    void Hover(const Target& target);
    void Press(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    void Act(const Target& target);

    CReportView& m_view;
    Target m_hovered;
    std::optional<Target> m_pressed;
    Target m_lastPress;
};
