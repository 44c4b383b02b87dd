#include "platform/report/QtFigureWidths.h"
#include "platform/report/QtReportLook.h"

#include <QApplication>
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

// The fonts that grids measure in: the application's, bold, larger, and a fixed-pitch one.
std::vector<QFont> GridFonts()
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont larger = QApplication::font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    return {QApplication::font(), bold, larger, QFontDatabase::systemFont(QFontDatabase::FixedFont)};
}

} // namespace

TEST(FigureWidthsTest, AFigureMeasuredByItsShapeIsAsWideAsItsOwnLayout)
{
    const QString texts[] = {"1,234.50",      "9,876.05",      "-0.01", "+12.5%", "1234567890",
                             "88,888,888.88", "11,111,111.11", "0",     "-",      "2330",
                             "成交 12.5",     "C00001",        "1.5x",  "12\n345"};
    for (const QFont& font : GridFonts()) {
        for (const QString& text : texts) {
            const QFontMetrics metrics(font);
            int expected = 0;
            for (const QString& line : text.split('\n'))
                expected = std::max(expected, metrics.horizontalAdvance(line) + 1);
            EXPECT_EQ(ReportLook::TextWidth(font, text), expected)
                << text.toStdString() << " in " << font.toString().toStdString();
        }
    }
    // The grids' own font takes the quick way, or this shows nothing.
    EXPECT_TRUE(FigureWidths().Of(QApplication::font(), "1,234.50"));
    EXPECT_FALSE(FigureWidths().Of(QApplication::font(), "1.5x"));
    EXPECT_FALSE(FigureWidths().Of(QApplication::font(), ""));
}
