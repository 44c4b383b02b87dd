// Paints the grid's cells.
#pragma once

#include <QAbstractItemDelegate>

class CReportView;

class CReportDelegate : public QAbstractItemDelegate
{
public:
    explicit CReportDelegate(CReportView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CReportView& m_view;
};
