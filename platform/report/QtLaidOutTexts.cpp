/*
 * Keeps laid-out lines in one cache per font, and builds figures from a second cache of shapes. Of
 * looks for the line, then tries FromShape, and falls back to LaidOut when that gives nothing.
 * FromShape lays a shape out once and afterwards only swaps glyph numbers in a copy. A returned
 * reference should be used before the next call, which may clear or rehash the table.
 */
#include "platform/report/QtLaidOutTexts.h"

#include "platform/report/QtFigureWidths.h"

#include <QRawFont>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>

namespace {

constexpr qsizetype kDigitCount = std::size(CFigureWidths::kDigits) - 1;

// Its glyphs one a letter, from the layout's top left, in a single run: or none.
QGlyphRun GlyphsOf(const QString& shape, const QFont& font)
{
    QTextLayout layout(shape, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // FromShape swaps glyphs by letter position, so a run in which letters and glyphs do not match
    // one to one is of no use to it.
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != shape.size())
        return {};
    return runs.front();
}

} // namespace

const CLaidOutTexts::Text& CLaidOutTexts::Of(const QString& line, const QFont& font)
{
    auto fontTexts = std::ranges::find(m_fonts, font, &FontTexts::font);
    if (fontTexts == m_fonts.end())
        fontTexts = m_fonts.insert(m_fonts.end(), FontTexts{.font = font});
    QHash<QString, Text>& texts = fontTexts->texts;
    if (const auto found = texts.constFind(line); found != texts.constEnd())
        return *found;
    // Cleared before the insertion, so the entry returned below survives.
    if (texts.size() >= kMostTexts)
        texts.clear();
    std::optional<Text> text = FromShape(*fontTexts, line);
    return *texts.insert(line, text ? std::move(*text) : LaidOut(line, font));
}

CLaidOutTexts::Text CLaidOutTexts::LaidOut(const QString& line, const QFont& font)
{
    QStaticText layout(line);
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.prepare(QTransform(), font);
    // Read before the move below takes the layout away.
    const QSizeF size = layout.size();
    return {.layout = std::move(layout), .size = size};
}

std::optional<CLaidOutTexts::Text> CLaidOutTexts::FromShape(FontTexts& fontTexts, const QString& line)
{
    if (!FigureWidths().ByShape(fontTexts.font))
        return std::nullopt;
    const std::optional<QString> shape = CFigureWidths::ShapeOf(line);
    if (!shape)
        return std::nullopt;
    auto found = fontTexts.shapes.constFind(*shape);
    if (found == fontTexts.shapes.constEnd()) {
        if (fontTexts.shapes.size() >= kMostShapes)
            fontTexts.shapes.clear();
        // The size is the one that the line's own layout would have, its advances being the shape's.
        Text laidOut{.glyphs = GlyphsOf(*shape, fontTexts.font), .size = LaidOut(*shape, fontTexts.font).size};
        if (fontTexts.digitGlyphs.isEmpty() && !laidOut.glyphs.isEmpty())
            fontTexts.digitGlyphs =
                laidOut.glyphs.rawFont().glyphIndexesForString(QString::fromUtf16(CFigureWidths::kDigits));
        // The shape is stored even without glyphs, so later lines of that shape give up at once
        // instead of laying it out again.
        if (fontTexts.digitGlyphs.size() != kDigitCount)
            laidOut.glyphs = {};
        found = fontTexts.shapes.insert(*shape, std::move(laidOut));
    }
    if (found->glyphs.isEmpty())
        return std::nullopt;
    // Each 0 of the shape becomes the line's digit, in the same place.
    QList<quint32> glyphs = found->glyphs.glyphIndexes();
    for (qsizetype letter = 0; letter < line.size(); ++letter) {
        if (CFigureWidths::IsDigit(line[letter])) {
            const char16_t digit = line[letter].unicode();
            if (glyphs[letter] != fontTexts.digitGlyphs.front())
                return std::nullopt;
            // In "1,234.50" the first letter gives '1' - '0' = 1 and takes the second digit glyph;
            // the comma and the point keep the shape's.
            glyphs[letter] = fontTexts.digitGlyphs[digit - CFigureWidths::kDigits[0]];
        }
    }
    Text text{.glyphs = found->glyphs, .size = found->size};
    // The run is shared with the cached shape until this call, which detaches the copy and leaves
    // the cached zeros alone.
    text.glyphs.setGlyphIndexes(glyphs);
    return text;
}

// Never destroyed: its fonts must not outlive the application's, which go first.
CLaidOutTexts& LaidOutTexts()
{
    static auto* texts = new CLaidOutTexts;
    return *texts;
}
