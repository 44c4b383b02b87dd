// Paints the grid's cells, measures them for the column fitter and shows their tooltips.
#pragma once

#include <QAbstractItemDelegate>

class CReportView;

class CReportDelegate : public QAbstractItemDelegate
{
public:
    explicit CReportDelegate(CReportView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The width that the cell's content needs, laid out in the option's rect (without one, in the cell as it is).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cell's Qt::ToolTipRole; without one, the whole text of a cell that is cut.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    CReportView& m_view;
};
