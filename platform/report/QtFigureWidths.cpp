#include "platform/report/QtFigureWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>

namespace {

constexpr qsizetype kLongestFigure = 40;

// What a figure is made of, besides its digits; and what marks off the parts of a date and a time, which every row of
// a history shows as "2026/03/12 09:01:02.123" and whose shape is the same down the column.
constexpr char16_t kSigns[] = u".,-+%/: ";

bool IsSign(QChar letter)
{
    return std::ranges::find(std::u16string_view(kSigns), letter.unicode()) != std::u16string_view(kSigns).end();
}

// Every digit and sign a figure can hold.
QString FigureLetters()
{
    QString letters = QString::fromUtf16(CFigureWidths::kDigits);
    letters += QString::fromUtf16(kSigns);
    return letters;
}

// Measuring by shape is exact when each letter's advance is its own, whatever stands beside it, and a digit's is the
// same as any other digit's.
bool MeasuresByShape(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString letters = FigureLetters();
    const qreal digit = metrics.horizontalAdvance(QChar(CFigureWidths::kDigits[0]));
    for (const QChar letter : letters) {
        if (CFigureWidths::IsDigit(letter) && metrics.horizontalAdvance(letter) != digit)
            return false;
    }
    for (const QChar first : letters) {
        for (const QChar second : letters) {
            const QString pair = QString(first) + second;
            if (metrics.horizontalAdvance(pair) != metrics.horizontalAdvance(first) + metrics.horizontalAdvance(second))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<QString> CFigureWidths::ShapeOf(const QString& text)
{
    if (text.isEmpty() || text.size() > kLongestFigure)
        return std::nullopt;
    QString shape = text;
    for (QChar& letter : shape) {
        if (IsDigit(letter))
            letter = kDigits[0];
        else if (!IsSign(letter))
            return std::nullopt;
    }
    return shape;
}

bool CFigureWidths::ByShape(const QFont& font)
{
    return FiguresOf(font).byShape;
}

std::optional<int> CFigureWidths::Of(const QFont& font, const QString& text)
{
    const std::optional<QString> shape = ShapeOf(text);
    if (!shape)
        return std::nullopt;
    FontFigures& figures = FiguresOf(font);
    if (!figures.byShape)
        return std::nullopt;
    if (const auto found = figures.widths.constFind(*shape); found != figures.widths.constEnd())
        return *found;
    if (figures.widths.size() >= kMostShapes)
        figures.widths.clear();
    const int width = QFontMetrics(font).horizontalAdvance(*shape);
    figures.widths.insert(*shape, width);
    return width;
}

CFigureWidths::FontFigures& CFigureWidths::FiguresOf(const QFont& font)
{
    if (const auto found = std::ranges::find(m_fonts, font, &FontFigures::font); found != m_fonts.end())
        return *found;
    return m_fonts.emplace_back(FontFigures{.font = font, .byShape = MeasuresByShape(font)});
}

// Never destroyed: its fonts must not outlive the application's, which go first.
CFigureWidths& FigureWidths()
{
    static auto* widths = new CFigureWidths;
    return *widths;
}
