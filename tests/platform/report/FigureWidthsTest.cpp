#include "platform/report/QtFigureWidths.h"
#include "platform/report/QtLaidOutTexts.h"
#include "platform/report/QtReportLook.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStaticText>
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

// A text that is not a figure is measured once; the second time it is asked, it must be as wide as the first.
TEST(FigureWidthsTest, AFigureMeasuredByItsShapeIsAsWideAsItsOwnLayout)
{
    const QString texts[] = {"1,234.50",
                             "9,876.05",
                             "-0.01",
                             "+12.5%",
                             "1234567890",
                             "88,888,888.88",
                             "11,111,111.11",
                             "0",
                             "-",
                             "2330",
                             "2026/03/12 09:01:02.123",
                             "2019/12/31 23:59:58",
                             "09:01:02",
                             "2026/03/12",
                             "成交 12.5",
                             "2330 台積電",
                             "C00001",
                             "1.5x",
                             "12\n345"};
    for (const QFont& font : GridFonts()) {
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& text : texts) {
                const QFontMetrics metrics(font);
                int expected = 0;
                for (const QString& line : text.split('\n'))
                    expected = std::max(expected, metrics.horizontalAdvance(line) + 1);
                EXPECT_EQ(ReportLook::TextWidth(font, text), expected)
                    << text.toStdString() << " in " << font.toString().toStdString() << ", pass " << pass;
            }
        }
    }
    // The grids' own font takes the quick way, or this shows nothing.
    EXPECT_TRUE(FigureWidths().Of(QApplication::font(), "1,234.50"));
    EXPECT_TRUE(FigureWidths().Of(QApplication::font(), "2026/03/12 09:01:02.123"));
    EXPECT_FALSE(FigureWidths().Of(QApplication::font(), "1.5x"));
    EXPECT_FALSE(FigureWidths().Of(QApplication::font(), ""));
}

TEST(FigureWidthsTest, AFigureLaidOutFromItsShapeIsDrawnAsItsOwnLayoutIs)
{
    constexpr QSize kCell{160, 24};
    const auto draw = [&](const QFont& font, const std::function<void(QPainter&)>& paint) {
        QImage image(kCell, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        paint(painter);
        return image;
    };
    const QString figures[] = {"1,234.50",   "9,876.05",      "-0.01",      "+12.5%",
                               "1234567890", "88,888,888.88", "2026/03/12", "09:01:02.123"};
    for (const QFont& font : GridFonts()) {
        for (const QString& figure : figures) {
            const QRect cell({}, kCell);
            const QImage shaped = draw(font, [&](QPainter& painter) {
                ReportLook::DrawLines(painter, cell, figure, Qt::AlignLeft);
                // A second time from what was laid out, as the next paint draws it.
                ReportLook::DrawLines(painter, cell, figure, Qt::AlignLeft);
            });
            const QImage own = draw(font, [&](QPainter& painter) {
                QStaticText text(figure);
                text.setTextFormat(Qt::PlainText);
                text.prepare(QTransform(), font);
                // Where the grid puts a line: in the middle of the cell, at the font's height.
                const int height = QFontMetrics(font).height();
                const QPointF topLeft(0, (kCell.height() - height) / 2 + (height - text.size().height()) / 2);
                painter.drawStaticText(topLeft, text);
                painter.drawStaticText(topLeft, text);
            });
            EXPECT_TRUE(shaped == own) << figure.toStdString() << " in " << font.toString().toStdString();
        }
    }
    // The grids' own font takes the quick way, or this shows nothing.
    EXPECT_FALSE(LaidOutTexts().Of("1,234.50", QApplication::font()).glyphs.isEmpty());
    EXPECT_FALSE(LaidOutTexts().Of("09:01:02.123", QApplication::font()).glyphs.isEmpty());
    EXPECT_FALSE(LaidOutTexts().Of("2026/03/12", QApplication::font()).glyphs.isEmpty());
    EXPECT_TRUE(LaidOutTexts().Of("1.5x", QApplication::font()).glyphs.isEmpty());
}
