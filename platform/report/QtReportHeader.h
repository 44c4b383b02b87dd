// The grid's header: the captions of the columns under those of their groups.
#pragma once

#include "platform/report/QtReportModel.h"

#include <QHeaderView>

class CReportHeader : public QHeaderView
{
public:
    struct Group
    {
        QString caption;
        int first = 0; // positions of columns
        int last = 0;
        int level = 0; // 0 is the top

        bool Covers(int column) const { return first <= column && column <= last; }
    };

    CReportHeader(const CReportModel& model, QWidget* parent);

    void SetGroups(std::span<const TreeReportHeaderField> groups);
    const std::vector<Group>& GetGroups() const { return m_groups; }
    // With room for the sort mark.
    int GetCaptionWidth(int column) const;
    QSize sizeHint() const override;

    std::function<void(int column)> onClick;
    std::function<void(int column)> onSizedByUser;

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void PaintCell(QPainter& painter, const QRect& rect, const QString& caption) const;
    int GetBandHeight() const;
    QRect GetCaptionRect(int column) const;
    QRect GetGroupRect(const Group& group) const;
    // -1 over a group's caption and over the grip between two columns.
    int CaptionAt(QPoint point) const;

    const CReportModel& m_model;
    std::vector<Group> m_groups;
    int m_pressedColumn = -1;
    bool m_dragging = false;
};
