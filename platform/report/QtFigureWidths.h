// The widths of figures, measured by their shape. A grid fits its columns to the widest of their texts, and most of
// its texts are amounts, which a text layout measures slowly: in a font whose digits share one advance and whose
// digits and signs sit side by side without kerning, "1,234.50" is exactly as wide as "0,000.00", so a column of
// amounts is measured a few times rather than once a cell.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class CFigureWidths
{
public:
    // The advance of one line of text in that font, rounded as `QFontMetrics::horizontalAdvance` rounds it; nothing
    // when the text is not a figure or the font does not measure figures by their shape.
    std::optional<int> Of(const QFont& font, const QString& text);

private:
    // Past this many shapes, a font's are measured again: few are made of so many signs.
    static constexpr qsizetype kMostShapes = 4'096;
    static constexpr qsizetype kLongestFigure = 40;

    struct FontFigures
    {
        QFont font;
        bool byShape = false;       // its digits share an advance, and no two signs of a figure kern
        QHash<QString, int> widths; // by shape, with every digit a 0
    };

    FontFigures& FiguresOf(const QFont& font);

    std::vector<FontFigures> m_fonts; // a grid measures in a few fonts
};

// The grid's, on the user-interface thread.
CFigureWidths& FigureWidths();
