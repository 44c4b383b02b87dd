/*
 * Turns the mouse events of the grid's viewport into hovering, selection and actions on cells.
 * TargetAt resolves a point into a Target: the cell, the spot in it, the action it offers and the
 * model's generation. Press keeps that target, and Release acts only if the point still resolves
 * to an equal one. Notifications and the end of an edit can run code that changes the rows, so the
 * point is resolved again after such calls. Commands and clicks go out through the view, editing
 * goes to its editor.
 */
#include "platform/report/QtReportPointer.h"

#include "platform/base/QtText.h"
#include "platform/report/QtReportView.h"

#include <QMouseEvent>
#include <QTextDocument>

CReportPointer::CReportPointer(CReportView& view) : m_view(view)
{
    // Without tracking, Qt reports moves only while a button is held, and nothing would light up
    // under the pointer.
    view.viewport()->setMouseTracking(true);
    view.viewport()->installEventFilter(this);
}

SpotState CReportPointer::StateOf(const QModelIndex& index, CellSpot spot) const
{
    if (m_hovered.row != index.row() || m_hovered.column != index.column() || m_hovered.spot != spot)
        return SpotState::Idle;
    // An empty m_pressed equals no target, so it is not dereferenced. The generation is compared
    // with the model's present one, so a cell stops looking pressed once the rows change, even if
    // the mouse stays still.
    const bool pressed = m_pressed == m_hovered && m_pressed->generation == m_view.Model().GetGeneration();
    return pressed ? SpotState::Pressed : SpotState::Hovered;
}

bool CReportPointer::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // A filter sees the input that a disabled widget would drop.
    if (event->isInputEvent() && !m_view.isEnabled())
        return false;
    // Returning true keeps the event from the viewport, so the view's own mouse handling does not
    // act on it as well.
    switch (event->type()) {
    case QEvent::MouseMove:
        Hover(TargetAt(static_cast<QMouseEvent*>(event)->pos()));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Press(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        Release(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Leave:
    case QEvent::Wheel:
        // Scrolling moves the cells under a resting pointer, so the hover is dropped; false lets
        // the event go on and the view scroll.
        Hover({});
        return false;
    default:
        return false;
    }
}

CReportPointer::Target CReportPointer::TargetAt(QPoint point) const
{
    const QModelIndex index = m_view.indexAt(point);
    // While a button is held, moves and releases also arrive from outside the viewport.
    if (!index.isValid() || !m_view.viewport()->rect().contains(point))
        return {};
    const CellLayout layout = m_view.LayoutOf(index);
    Target target{index.row(), index.column(), layout.SpotAt(point)};
    // As part of the comparison, this makes the same spot a different target once the rows have
    // changed.
    target.generation = m_view.Model().GetGeneration();
    switch (target.spot.part) {
    case CellPart::Button: {
        const CellButton& button = layout.metrics.buttons[target.spot.button];
        // A disabled button offers no action but is still the part that was hit, so a double click
        // on it does not pass for one on the cell's body.
        target.action = button.enabled ? Action::Button : Action::None;
        target.command = button.command;
        break;
    }
    case CellPart::Expander:
        target.action = Action::Expand;
        break;
    case CellPart::StepUp:
    case CellPart::StepDown:
        target.action = Action::Step;
        break;
    case CellPart::DropDown:
        target.action = Action::OpenList;
        break;
    case CellPart::Body:
        target.action = BodyAction(target.row, target.column, layout.metrics);
        break;
    }
    return target;
}

// A check comes before a field, and a field before a link: a cell with both a check and a link
// toggles, and if the check is disabled it does nothing.
CReportPointer::Action CReportPointer::BodyAction(int row, int column, const CellMetrics& metrics) const
{
    if (metrics.check)
        return metrics.check->enabled ? Action::Check : Action::None;
    if (metrics.field)
        return metrics.field->typed ? Action::Type : Action::OpenList;
    if (!metrics.link || metrics.text.empty())
        return Action::None;
    // In virtual mode the owner is asked, and any answer but 0 allows the link. TargetAt runs for
    // every mouse move, so the question comes often and its handler should be quick and leave the
    // rows alone.
    const bool allowed =
        !m_view.Model().IsVirtual() || m_view.Send(WM_REPORT_ACTION_ALLOWED, m_view.Describe(row, column)) != 0;
    return allowed ? Action::Link : Action::None;
}

void CReportPointer::Hover(const Target& target)
{
    if (target == m_hovered)
        return;
    // Both the cell left and the cell entered are repainted; the old one has to be read before
    // m_hovered is overwritten.
    m_view.update(m_view.Model().index(m_hovered.row, m_hovered.column));
    m_view.update(m_view.Model().index(target.row, target.column));
    m_hovered = target;
    if (target.action == Action::Link)
        m_view.viewport()->setCursor(Qt::PointingHandCursor);
    else if (target.action == Action::Type)
        m_view.viewport()->setCursor(Qt::IBeamCursor);
    else
        m_view.viewport()->unsetCursor();
}

void CReportPointer::Press(const QMouseEvent& event)
{
    // Cleared first, so that a press given up below leaves nothing for the release to act on.
    m_pressed.reset();
    // Ending an edit can move rows or widen columns, and then the user has aimed at something else.
    const Target target = TargetAt(event.pos());
    // The point is resolved a second time after Finish, and any change of rows shows as another
    // generation. An edit that cannot be finished stops the press altogether.
    if (!m_view.Editor().Finish() || target.row < 0 || target != TargetAt(event.pos()))
        return;
    // Any button selects the cell; only the left one goes further.
    m_view.Select(target.row, target.column);
    if (event.button() != Qt::LeftButton)
        return;

    // The stored target includes its generation, so a second click after the rows have changed
    // does not count as the same.
    const bool sameAsLast = std::exchange(m_lastPress, target) == target;
    // These actions may follow one another quickly, so the second press of a double click counts
    // as a new one. Expand needs no equal target, because the first click has itself changed the
    // rows. For a button, a link or a list the second press is dropped: two quick clicks on a
    // button send one command.
    const bool repeatable = target.action == Action::Step || target.action == Action::Expand ||
                            target.action == Action::Check || target.action == Action::Type;
    if (event.type() != QEvent::MouseButtonDblClick ||
        (repeatable && (sameAsLast || target.action == Action::Expand))) {
        m_pressed = target;
        // Makes the hovered target equal to the pressed one, which StateOf needs to show it as
        // pressed before the mouse moves.
        Hover(target);
        m_view.viewport()->update();
    } else if (sameAsLast && target.action == Action::None && target.spot.part == CellPart::Body) {
        // Reached only on the plain body of a cell that offers no action of its own.
        m_view.Notify(NM_REPORT_ROW_DOUBLE_CLICK, m_view.Describe(target.row, target.column));
    }
}

void CReportPointer::Release(const QMouseEvent& event)
{
    // Taken out before anything is sent, so code run by a notification finds no press pending.
    // Releasing another button ends the press too.
    const std::optional<Target> pressed = std::exchange(m_pressed, std::nullopt);
    m_view.viewport()->update();
    if (event.button() != Qt::LeftButton || !pressed || *pressed != TargetAt(event.pos()))
        return;
    // The row click goes out before the action, for every action and also where there is none.
    m_view.Notify(NM_REPORT_ROW_CLICK, m_view.Describe(pressed->row, pressed->column));
    // The owner may have changed the rows meanwhile.
    if (*pressed == TargetAt(event.pos()))
        Act(*pressed);
}

void CReportPointer::Act(const Target& target)
{
    ReportNotify notify = m_view.Describe(target.row, target.column);
    switch (target.action) {
    case Action::Button:
        notify.command = target.command;
        notify.button = target.spot.button;
        m_view.Notify(NM_REPORT_ROW_BUTTON, notify);
        break;
    case Action::Check:
        m_view.ToggleCheck(target.row, target.column);
        break;
    case Action::Link:
        m_view.Notify(NM_REPORT_HYPERLINK, notify);
        break;
    case Action::Expand:
        // The state is kept in the record; Populate then shows or hides its children and, if the
        // rows differ, raises the generation.
        notify.record->SetExpanded(!notify.record->IsExpanded());
        m_view.Populate();
        break;
    case Action::Type:
        m_view.Editor().Open(target.row, target.column);
        break;
    case Action::Step:
        m_view.Editor().Step(target.row, target.column, target.spot.part == CellPart::StepUp);
        break;
    case Action::OpenList:
        m_view.Editor().OpenList(target.row, target.column);
        break;
    case Action::None:
        break;
    }
}
