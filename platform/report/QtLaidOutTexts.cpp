#include "platform/report/QtLaidOutTexts.h"

#include <QTransform>
#include <algorithm>

const CLaidOutTexts::Text& CLaidOutTexts::Of(const QString& line, const QFont& font)
{
    auto fontTexts = std::ranges::find(m_fonts, font, &FontTexts::font);
    if (fontTexts == m_fonts.end())
        fontTexts = m_fonts.insert(m_fonts.end(), FontTexts{font, {}});
    QHash<QString, Text>& texts = fontTexts->texts;
    if (const auto found = texts.constFind(line); found != texts.constEnd())
        return *found;
    if (texts.size() >= kMostTexts)
        texts.clear();
    QStaticText layout(line);
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.prepare(QTransform(), font);
    const QSizeF size = layout.size();
    return *texts.insert(line, Text{std::move(layout), size});
}

// Never destroyed: its fonts must not outlive the application's, which go first.
CLaidOutTexts& LaidOutTexts()
{
    static auto* texts = new CLaidOutTexts;
    return *texts;
}
