// Where the parts of a cell lie. Painting, clicks and column fitting all go by this, so they cannot disagree.
#pragma once

#include "platform/report/Cell.h"
#include "platform/ui/Drawing.h"

#include <QFont>
#include <QRect>

struct CellSpot
{
    CellPart part = CellPart::Body;
    int button = -1;

    bool operator==(const CellSpot&) const = default;
};

// A part that the cell does not have is an empty rectangle.
struct CellLayout
{
    CellLayout(CellMetrics content, const QRect& cellRect, const QFont& gridFont, Align columnAlign, bool treeColumn,
               bool hasChildren);

    CellSpot SpotAt(QPoint point) const;
    QRect RectOf(CellSpot spot) const;
    // The width at which nothing is cut.
    int GetNaturalWidth() const;
    bool IsTextCut() const;

    CellMetrics metrics;
    QString text;
    QFont font;
    Qt::Alignment alignment;
    QRect cell;
    QRect gutter; // holds the expander, or the mark of a child row
    QRect expander;
    QRect check;
    QRect field;
    QRect stepUp;
    QRect stepDown;
    QRect dropDown;
    QRect textArea;
    std::vector<QRect> buttons;

private:
    void PlaceButtons(QRect& rest, const QFont& gridFont);
    void PlaceField(QRect& rest);
};
