// The texts of the grid's cells laid out once: a cell mostly shows the same text from one paint to the next, and
// laying a text out costs more than drawing it. A figure that a quote has just changed is laid out from its shape,
// which costs little more than a copy.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QStaticText>
#include <vector>

class CLaidOutTexts
{
public:
    struct Text
    {
        QStaticText layout;
        QGlyphRun glyphs; // instead of the layout, for a figure laid out from its shape; from the text's top left
        QSizeF size;
    };

    // One line of plain text in that font, laid out at its first use.
    const Text& Of(const QString& line, const QFont& font);

private:
    // Past this many texts, the oldest are laid out again when they are next drawn: a grid of moving figures would
    // otherwise keep every figure that it ever showed.
    static constexpr qsizetype kMostTexts = 8'192;
    static constexpr qsizetype kMostShapes = 1'024;

    struct FontTexts
    {
        QFont font;
        QHash<QString, Text> texts;
        QHash<QString, Text> shapes;  // of figures, by their shape; none laid out where it has no glyph run
        QList<quint32> digitGlyphs{}; // of 0 to 9, once a shape is laid out
    };

    static Text LaidOut(const QString& line, const QFont& font);
    // Nothing when the font's figures do not go by their shape, or the line is not a figure.
    static std::optional<Text> FromShape(FontTexts& fontTexts, const QString& line);

    std::vector<FontTexts> m_fonts; // a grid paints in a few fonts
};

// The grid's, on the user-interface thread.
CLaidOutTexts& LaidOutTexts();
