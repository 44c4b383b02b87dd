// Figures measured and laid out by their shape. A grid fits its columns to the widest of their texts and draws the
// texts of the rows in sight, most of them amounts and prices that a quote changes, and a text layout is slow: in a
// font whose digits share one advance and whose digits and signs sit side by side without kerning, "1,234.50" is
// exactly as wide as "0,000.00" and has its glyphs in the same places, so a column of amounts is laid out a few times
// rather than once a cell. Times and dates go by their shape as figures do: "2026/03/12 09:01:02" is
// "0000/00/00 00:00:00".
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <iterator>
#include <optional>
#include <vector>

class CFigureWidths
{
public:
    // The digits, in their order, each of which a shape holds as a 0.
    static constexpr char16_t kDigits[] = u"0123456789";
    static bool IsDigit(QChar letter) { return letter >= kDigits[0] && letter <= kDigits[std::size(kDigits) - 2]; }

    // The figure with every digit a 0; nothing for a text that is not a figure.
    static std::optional<QString> ShapeOf(const QString& text);

    // Whether the font's figures go by their shape.
    bool ByShape(const QFont& font);

    // The advance of one line of text in that font, rounded as `QFontMetrics::horizontalAdvance` rounds it; nothing
    // when the text is not a figure or the font does not measure figures by their shape.
    std::optional<int> Of(const QFont& font, const QString& text);

private:
    // Past this many shapes, a font's are measured again: few are made of so many signs.
    static constexpr qsizetype kMostShapes = 4'096;

    struct FontFigures
    {
        QFont font;
        bool byShape = false;       // its digits share an advance, and no two signs of a figure kern
        QHash<QString, int> widths; // by shape
    };

    FontFigures& FiguresOf(const QFont& font);

    std::vector<FontFigures> m_fonts; // a grid measures in a few fonts
};

// The grid's, on the user-interface thread.
CFigureWidths& FigureWidths();
