#include "platform/report/QtCellEditor.h"

#include "platform/base/QtText.h"
#include "platform/report/Picker.h"
#include "platform/report/QtReportLook.h"
#include "platform/report/QtReportView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

CCellEditor::CCellEditor(CReportView& view)
    : m_view(view), m_line(new QLineEdit(view.viewport())), m_list(new QMenu(&view))
{
    m_line->hide();
    m_line->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_line->installEventFilter(this);
    connect(m_line, &QLineEdit::textEdited, this, [this] {
        m_edited = true;
        SetLineFill(ReportLook::kRow);
    });
    // The click that closes the list must not also press the row button under it.
    m_list->setAttribute(Qt::WA_NoMouseReplay);
}

CCellEditor::Place CCellEditor::PlaceAt(int row, int column) const
{
    CXTPReportRecord* record = m_view.Model().RowAt(row).record;
    if (!record)
        return {};
    return {record, column, record->GetItem(m_view.Model().ColumnAt(column).GetItemIndex())};
}

template <class Item>
Item* CCellEditor::CellAt(const Place& place) const
{
    if (m_view.Model().RowOf(place.record) < 0)
        return nullptr;
    const CQvtReportCol& column = m_view.Model().ColumnAt(place.column);
    Item* cell = place.record->GetItem<Item>(column.GetItemIndex());
    return cell && cell == place.cell && cell->IsEnabled() && column.IsVisible() ? cell : nullptr;
}

void CCellEditor::Open(int row, int column)
{
    const Place place = PlaceAt(row, column);
    const auto* cell = CellAt<CQvtRecItemEdit>(place);
    if (!cell)
        return;
    m_typing = place;
    m_edited = false;
    m_marked = false;
    SetLineFill(ReportLook::kRow);
    m_line->setText(ToQt(cell->GetEditText()));
    m_line->setPlaceholderText(m_line->text().isEmpty() ? ToQt(cell->GetCaption()) : QString());
    m_line->selectAll();
    FollowCell();
    m_line->show();
    m_line->setFocus();
}

void CCellEditor::FollowCell()
{
    if (m_picking.record && !CellAt<CEditableItem>(m_picking))
        CloseList();
    if (!m_typing.record)
        return;
    const auto* cell = CellAt<CQvtRecItemEdit>(m_typing);
    if (!cell) {
        CloseLine();
        return;
    }
    // Until the user types, the editor shows what an order would be sent with.
    if (const QString text = ToQt(cell->GetEditText()); !m_edited && text != m_line->text()) {
        m_line->setText(text);
        m_line->selectAll();
    }
    const CReportModel& model = m_view.Model();
    const CellLayout layout = m_view.LayoutOf(model.index(model.RowOf(m_typing.record), m_typing.column));
    m_line->setAlignment(layout.alignment | Qt::AlignVCenter);
    m_line->setGeometry(layout.textArea.adjusted(-ReportLook::kPadding, 0, ReportLook::kPadding, 0));
}

bool CCellEditor::Commit()
{
    const Place place = m_typing;
    auto* cell = m_edited ? CellAt<CQvtRecItemEdit>(place) : nullptr;
    m_marked = cell && !cell->EnterText(FromQt(m_line->text()));
    if (m_marked) {
        SetLineFill(ReportLook::kInvalidFill);
        m_line->selectAll();
        return false;
    }
    CloseLine();
    if (cell)
        Announce(place);
    return true;
}

std::pair<CXTPReportRecord*, const CXTPReportRecordItem*> CCellEditor::GetMarked() const
{
    if (!m_marked || m_line->isHidden() || !CellAt<CQvtRecItemEdit>(m_typing))
        return {};
    return {m_typing.record, m_typing.cell};
}

bool CCellEditor::Finish()
{
    if (Commit())
        return true;
    CloseLine();
    return false;
}

void CCellEditor::Reveal()
{
    m_view.scrollTo(m_view.Model().index(m_view.Model().RowOf(m_typing.record), m_typing.column));
    FollowCell();
    m_line->setFocus();
}

void CCellEditor::Discard()
{
    CloseLine();
    CloseList();
}

void CCellEditor::CloseLine()
{
    m_marked = false;
    m_typing = {};
    m_edited = false;
    if (m_line->hasFocus())
        m_view.setFocus();
    m_line->hide();
}

void CCellEditor::SetLineFill(const QColor& color)
{
    QPalette palette = m_line->palette();
    palette.setColor(QPalette::Base, color);
    m_line->setPalette(palette);
}

void CCellEditor::Step(int row, int column, bool up)
{
    const Place place = PlaceAt(row, column);
    auto* cell = CellAt<CSpinItem>(place);
    if (!cell)
        return;
    const double value = cell->GetNextValue(*place.record, up);
    if (!cell->IsInRange(value))
        return;
    cell->EnterValue(value);
    Announce(place);
}

void CCellEditor::OpenList(int row, int column)
{
    const Place place = PlaceAt(row, column);
    const CQvtPicker* picker = m_view.Model().ColumnAt(column).GetPicker();
    std::vector<CellChoice> choices;
    if (const auto* combo = CellAt<CComboItem>(place))
        choices = combo->GetChoices();
    else if (const auto* number = CellAt<CQvtRecItemEdit>(place); number && picker)
        choices = picker->GetChoices(*number, *place.record);
    else
        return;

    m_list->clear();
    for (size_t index = 0; index < choices.size(); ++index) {
        const CellChoice& choice = choices[index];
        if (index > 0 && choices[index - 1].kind && !choice.kind)
            m_list->addSeparator();
        const QAction* action =
            m_list->addAction(ToQt(choice.note.empty() ? choice.text : choice.text + '\t' + choice.note));
        connect(action, &QAction::triggered, this, [this, choice] { Pick(choice); });
    }
    if (choices.empty())
        m_list->addAction("無報價")->setEnabled(false);
    m_picking = place;
    const QRect cell = m_view.visualRect(m_view.Model().index(row, column));
    m_list->setMinimumWidth(cell.width());
    m_list->popup(m_view.viewport()->mapToGlobal(cell.bottomLeft()));
}

void CCellEditor::CloseList()
{
    m_picking = {};
    m_list->hide();
}

void CCellEditor::Pick(const CellChoice& choice)
{
    const Place place = m_picking;
    CloseList();
    if (auto* combo = CellAt<CComboItem>(place))
        combo->Pick(choice);
    else if (auto* number = CellAt<CQvtRecItemEdit>(place); !number || !number->PickChoice(choice))
        return;
    Announce(place, choice.kind.has_value());
}

void CCellEditor::Announce(const Place& place, bool priceKind)
{
    m_view.MakeRoomFor(m_view.Model().RowOf(place.record), place.column);
    m_view.Notify(priceKind ? NM_REPORT_PRICE_KIND : NM_REPORT_VALUE_CHANGED,
                  m_view.Describe(m_view.Model().RowOf(place.record), place.column));
}

bool CCellEditor::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return HandleKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // Not from inside the change of focus, since the owner may answer with a message box.
        QTimer::singleShot(0, this, [this] {
            if (m_typing.record && !m_line->hasFocus())
                Commit();
        });
    }
    return false;
}

bool CCellEditor::HandleKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Commit();
        return true;
    case Qt::Key_Escape:
        CloseLine();
        return true;
    case Qt::Key_F2: // the grid would open the editor anew, without what has been typed
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const Place place = m_typing;
        const std::uint64_t generation = m_view.Model().GetGeneration();
        const int row = m_view.Model().RowOf(place.record);
        const auto rowsStand = [&] { return m_view.Model().GetGeneration() == generation; };
        if (!Commit() || !rowsStand())
            return true;
        if (!CellAt<CSpinItem>(place))
            return false; // the grid moves on to the next row
        Step(row, place.column, key.key() == Qt::Key_Up);
        if (rowsStand())
            Open(row, place.column);
        return true;
    }
    default:
        return false;
    }
}
