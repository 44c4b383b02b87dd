/*
 * Lays out a band of controls in wrapped lines and paints the background behind them. CollectRuns
 * gathers the visible items into runs that may not be split, and Arrange sets those runs on lines
 * for a given width. The height, the size hint and the real placement all come from Arrange, so
 * they agree with one another. Nothing is cached: each query works from the items as they are at
 * that moment.
 */
#include "platform/ui/QtBand.h"

#include "platform/ui/Palette.h"
#include "platform/ui/QtConvert.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {

constexpr QMargins kBandMargins{8, 4, 8, 5};
constexpr int kTiedGap = 4;
constexpr int kRunGap = 8;
constexpr int kLineGap = 4;

// A label that is waiting for its text must not open a line of its own.
bool IsBlankLabel(QLayoutItem* item)
{
    const auto* label = qobject_cast<QLabel*>(item->widget());
    return label && label->text().isEmpty();
}

} // namespace

// Items that stay together on one line.
struct CBandLayout::Run
{
    // Borrowed pointers: m_entries keeps the items, and a run lives only as long as one
    // arrangement.
    std::vector<QLayoutItem*> items;
    QSize size{0, 0};
    bool atRight = false;
};

struct CBandLayout::Arrangement
{
    // Rectangles relative to the content, without the margins; setGeometry adds those. The size
    // below includes them.
    std::vector<std::pair<QLayoutItem*, QRect>> places;
    QSize size{0, 0};
};

CBandLayout::CBandLayout(QWidget* band) : QLayout(band)
{
    setContentsMargins(0, 0, 0, 0);
}

CBandLayout::~CBandLayout()
{
    // A Qt layout owns its items, but the base class does not delete them. The widgets inside
    // belong to their parent widget.
    while (QLayoutItem* item = CBandLayout::takeAt(0))
        delete item;
}

void CBandLayout::Add(QLayoutItem* item, bool tiedToPrevious)
{
    // A nested layout needs this one as its parent, or its changes would not reach the band.
    if (item->layout())
        addChildLayout(item->layout());
    m_entries.push_back({item, tiedToPrevious});
    invalidate();
}

QLayoutItem* CBandLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[index].item : nullptr;
}

QLayoutItem* CBandLayout::takeAt(int index)
{
    QLayoutItem* item = itemAt(index);
    if (item)
        m_entries.erase(m_entries.begin() + index);
    return item;
}

std::vector<CBandLayout::Run> CBandLayout::CollectRuns() const
{
    std::vector<Run> runs;
    bool atRight = false;
    bool previousShows = false;
    for (const auto& [item, tiedToPrevious] : m_entries) {
        // Once a spacer is met, every later run is a right-hand one. The spacer itself counts as
        // empty, so it gets no place and also breaks a tie across it.
        atRight = atRight || item->spacerItem();
        const bool shows = !item->isEmpty() && !IsBlankLabel(item);
        if (shows) {
            // A tie reaches only the entry directly before. If that one is hidden or blank, the
            // item starts a run of its own. Tied items 50 and 30 wide make a run of 50 + 4 + 30 =
            // 84.
            if (tiedToPrevious && previousShows)
                runs.back().size.rwidth() += kTiedGap;
            else
                runs.push_back({.atRight = atRight});
            Run& run = runs.back();
            const QSize size = item->sizeHint();
            run.items.push_back(item);
            run.size = {run.size.width() + size.width(), std::max(run.size.height(), size.height())};
        }
        previousShows = shows;
    }
    return runs;
}

CBandLayout::Arrangement CBandLayout::Arrange(int width) const
{
    Arrangement result;
    if (isEmpty())
        return result;
    const std::vector<Run> runs = CollectRuns();
    const int room = std::max(width - kBandMargins.left() - kBandMargins.right(), 0);
    // A band whose labels are all still blank keeps the height of one line of text, so it does not
    // jump when the text arrives.
    QSize content(0, parentWidget()->fontMetrics().height());
    int top = 0;
    for (auto run = runs.begin(); run != runs.end();) {
        QSize line = run->size;
        auto lineEnd = run + 1;
        // The first run is taken even if it is too wide, so each pass makes progress. With room
        // for 200, runs of 84 and 100 share a line (84 + 8 + 100 = 192); a third of 20 would need
        // 220 and moves to the next line.
        for (; lineEnd != runs.end() && line.width() + kRunGap + lineEnd->size.width() <= room; ++lineEnd)
            line = {line.width() + kRunGap + lineEnd->size.width(), std::max(line.height(), lineEnd->size.height())};

        const int spare = std::max(room - line.width(), 0);
        for (int left = 0; run != lineEnd; left += run->size.width() + kRunGap, ++run) {
            // Right-hand runs come after the others, so shifting them all by the spare width puts
            // the last one against the right edge and keeps their gaps.
            int x = left + (run->atRight ? spare : 0);
            for (QLayoutItem* item : run->items) {
                // An item that passes the edge is cut to the room that is left, down to a width of
                // zero.
                const QSize size = item->sizeHint().boundedTo({std::max(room - x, 0), line.height()});
                const QPoint corner(x, top + (line.height() - size.height()) / 2);
                result.places.emplace_back(item, QRect(corner, size));
                x += size.width() + kTiedGap;
            }
        }
        // Counts the line without its spare width. Otherwise sizeHint, which asks with the
        // greatest width Qt allows, would get that width back instead of the natural width of a
        // single line.
        content = content.expandedTo({line.width(), top + line.height()});
        top += line.height() + kLineGap;
    }
    result.size = content.grownBy(kBandMargins);
    return result;
}

int CBandLayout::heightForWidth(int width) const
{
    return Arrange(width).size.height();
}

QSize CBandLayout::sizeHint() const
{
    return Arrange(QWIDGETSIZE_MAX).size;
}

void CBandLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Arrange gives blank labels no place, so they would keep their old rectangle and could lie
    // over other items.
    for (const Entry& entry : m_entries) {
        if (IsBlankLabel(entry.item))
            entry.item->setGeometry({0, 0, 0, 0});
    }
    for (const auto& [item, place] : Arrange(rect.width()).places)
        item->setGeometry(place.translated(rect.topLeft() + QPoint(kBandMargins.left(), kBandMargins.top())));
}

CBandWidget::CBandWidget(QWidget* parent, bool isTitle) : QWidget(parent), m_isTitle(isTitle)
{
    if (!isTitle)
        return;
    // Only this role is set; child labels inherit it and keep their other colours.
    QPalette colors;
    colors.setColor(QPalette::WindowText, ToQColor(GetColor(PaletteColor::TitleText)));
    setPalette(colors);
}

void CBandWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CDC dc(painter);
    const COLORREF bottom = GetColor(PaletteColor::BandBottom);
    // A title gets the same colour at both ends and so looks flat.
    dc.FillVerticalGradient(FromQRect(rect()), m_isTitle ? bottom : GetColor(PaletteColor::BandTop), bottom);
    dc.DrawLine({0, height() - 1}, {width(), height() - 1}, GetColor(PaletteColor::HeaderLine));
}
