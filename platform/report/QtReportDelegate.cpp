/*
 * Paints cells, reports their natural size and shows their tooltips, taking the geometry from the
 * CellLayout that the view gives for the cell. paint works from back to front: background,
 * selection, expander or child mark, check box, field, buttons and last the text. The view's
 * pointer state picks the colours of the parts, so the delegate keeps none of its own. The drawing
 * helpers leave pen and brush changed, and paint saves and restores the painter around them.
 */
#include "platform/report/QtReportDelegate.h"

#include "platform/base/QtText.h"
#include "platform/report/QtReportLook.h"
#include "platform/report/QtReportView.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtConvert.h"

#include <QHelpEvent>
#include <QToolTip>

using namespace ReportLook;

namespace {

constexpr double kCornerRadius = 2.5;

QColor ColorOr(std::optional<COLORREF> color, const QColor& usual)
{
    return color ? ToQColor(*color) : usual;
}

void DrawBox(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& frame)
{
    painter.setPen(frame);
    painter.setBrush(fill);
    // The one-pixel frame is centred on its path, so the path is moved in by half a pixel to fall
    // on whole pixels and stay sharp under antialiasing.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

void DrawCheck(QPainter& painter, const QRect& rect, CellCheck check, bool hovered)
{
    static constexpr QPointF kTick[] = {{-3.5, 0}, {-1, 2.7}, {3.6, -2.8}};
    constexpr double kTickWidth = 1.8;
    if (!check.checked) {
        const QColor frame = hovered ? kAccent : kMark;
        DrawBox(painter, rect, check.enabled ? kRow : kControlFill, check.enabled ? frame : kGridLine);
        return;
    }
    const QColor fill = check.enabled ? kAccent : kDisabledText;
    DrawBox(painter, rect, fill, fill);
    QPolygonF tick;
    // In a 14-pixel box QRectF's centre is at 7 and QRect's at 6, so without the conversion the
    // tick would sit off centre.
    for (const QPointF& point : kTick)
        tick << QRectF(rect).center() + point;
    painter.setPen(QPen(kRow, kTickWidth));
    painter.drawPolyline(tick);
}

// An elbow that hangs from the row above.
void DrawChildMark(QPainter& painter, const QRect& gutter)
{
    const QPoint corner = gutter.center();
    // Both corners belong to a QRect made from two points, so the strokes are one pixel thick and
    // meet at the corner.
    painter.fillRect(QRect(QPoint(corner.x(), gutter.top()), corner), kControlFrame);
    painter.fillRect(QRect(corner, QPoint(gutter.right(), corner.y())), kControlFrame);
}

QColor ControlFill(SpotState state)
{
    if (state == SpotState::Idle)
        return kControlFill;
    return state == SpotState::Pressed ? kPressedFill : kHoverFill;
}

QColor UsualButtonColor(RowCommand command)
{
    if (command == RowCommand::Buy)
        return ToQColor(kBuyColor);
    return command == RowCommand::Sell ? ToQColor(kSellColor) : kText;
}

void DrawButton(QPainter& painter, const QRect& rect, const CellButton& button, SpotState state)
{
    if (button.enabled) {
        DrawBox(painter, rect, ControlFill(state), state == SpotState::Idle ? kControlFrame : kAccent);
        painter.setPen(ColorOr(button.color, UsualButtonColor(button.command)));
    } else {
        DrawBox(painter, rect, Qt::transparent, kGridLine);
        painter.setPen(kDisabledText);
    }
    DrawLines(painter, rect, ToQt(button.GetCaption()), Qt::AlignHCenter);
}

void DrawFieldArrow(QPainter& painter, const QRect& rect, Qt::ArrowType direction, SpotState state)
{
    // A missing arrow has an empty rectangle, so paint can ask for the three without checking
    // which the field has.
    if (rect.isEmpty())
        return;
    painter.fillRect(rect, ControlFill(state));
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), kHeaderLine);
    DrawArrow(painter, rect, direction, kMark);
}

} // namespace

// The view becomes the QObject parent and so deletes the delegate.
CReportDelegate::CReportDelegate(CReportView& view) : QAbstractItemDelegate(&view), m_view(view) {}

void CReportDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CellLayout layout = m_view.LayoutOf(index.row(), index.column(), option.rect);
    const CellMetrics& metrics = layout.metrics;
    const auto stateOf = [&](CellSpot spot) { return m_view.Pointer().StateOf(index, spot); };

    painter->save();
    // Intersected rather than replaced, so a clip already set on the painter still holds.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->fillRect(option.rect, ColorOr(metrics.background, m_view.IsStriped(index.row()) ? kStripe : kRow));
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, kSelectionTint);
    painter->setRenderHint(QPainter::Antialiasing);

    const CXTPReportRecord* record = m_view.Model().RowAt(index.row()).record;
    // A row with children shows its arrow even when it is itself a child; the elbow goes to child
    // rows without children.
    if (!layout.expander.isEmpty()) {
        DrawArrow(*painter, layout.expander, record->IsExpanded() ? Qt::DownArrow : Qt::RightArrow,
                  stateOf({CellPart::Expander}) == SpotState::Idle ? kMark : kAccent);
    } else if (!layout.gutter.isEmpty() && record->GetParentRecord()) {
        DrawChildMark(*painter, layout.gutter);
    }
    // SpotAt reports the check box as body, so its highlight goes by the state of the body.
    if (metrics.check)
        DrawCheck(*painter, layout.check, *metrics.check, stateOf({}) != SpotState::Idle);
    if (metrics.field) {
        painter->fillRect(layout.field, kFieldFill);
        DrawFieldArrow(*painter, layout.stepUp, Qt::UpArrow, stateOf({CellPart::StepUp}));
        DrawFieldArrow(*painter, layout.stepDown, Qt::DownArrow, stateOf({CellPart::StepDown}));
        DrawFieldArrow(*painter, layout.dropDown, Qt::DownArrow, stateOf({CellPart::DropDown}));
        // Drawn after the arrows, whose fills would otherwise cover the frame's edge.
        DrawBox(*painter, layout.field, Qt::transparent, stateOf({}) == SpotState::Idle ? kControlFrame : kAccent);
    }
    // PlaceButtons measures captions in the grid's font, not in the cell's bold or underlined one,
    // so they are drawn without those too.
    painter->setFont(m_view.font());
    for (int button = 0; button < std::ssize(metrics.buttons); ++button)
        DrawButton(*painter, layout.buttons[button], metrics.buttons[button], stateOf({CellPart::Button, button}));
    if (!layout.text.isEmpty()) {
        painter->setFont(layout.font);
        painter->setPen(ColorOr(metrics.color, metrics.link ? kLink : kText));
        DrawLines(*painter, layout.textArea, layout.text, layout.alignment);
    }
    painter->restore();
}

QSize CReportDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect anyRect = option.rect.isValid()
                              ? option.rect
                              : QRect(0, 0, m_view.columnWidth(index.column()), m_view.rowHeight(index.row()));
    return {m_view.LayoutOf(index.row(), index.column(), anyRect).GetNaturalWidth(), anyRect.height()};
}

bool CReportDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    if (!index.isValid()) {
        QToolTip::hideText();
        return true;
    }
    const CellLayout layout = m_view.LayoutOf(index);
    QString tip = index.data(Qt::ToolTipRole).toString();
    // The model's own tip comes first, and the full text is shown only when it is cut. An empty
    // tip goes on unconverted, because conversion would wrap it in paragraph tags and an empty
    // string is what hides the tooltip.
    if (tip.isEmpty() && layout.IsTextCut())
        tip = layout.text;
    // A server's text must not be taken for markup.
    QToolTip::showText(event->globalPos(), tip.isEmpty() ? tip : Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal),
                       view->viewport(), layout.cell);
    return true;
}
