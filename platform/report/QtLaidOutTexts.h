// The texts of the grid's cells laid out once: a cell mostly shows the same text from one paint to the next, and
// laying a text out costs more than drawing it.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <vector>

class CLaidOutTexts
{
public:
    struct Text
    {
        QStaticText layout;
        QSizeF size;
    };

    // One line of plain text in that font, laid out at its first use.
    const Text& Of(const QString& line, const QFont& font);

private:
    // Past this many texts, the oldest are laid out again when they are next drawn: a grid of moving figures would
    // otherwise keep every figure that it ever showed.
    static constexpr qsizetype kMostTexts = 8'192;

    struct FontTexts
    {
        QFont font;
        QHash<QString, Text> texts;
    };

    std::vector<FontTexts> m_fonts; // a grid paints in a few fonts
};

// The grid's, on the user-interface thread.
CLaidOutTexts& LaidOutTexts();
