/*
 * Sets up a Qt program in two steps around the making of its QApplication. The first step leaves
 * an attribute, a logging rule and an environment variable for the browser engine to find when it
 * starts. The second needs the application object, because style, palette, font and translator are
 * installed on it. The style is a proxy over Fusion that changes sizes, header painting, message
 * icons and a few hints, and passes other requests on.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Palette.h"
#include "platform/ui/QtConvert.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <unistd.h>

namespace {

constexpr char kBrowserFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kFontFamily[] = "Noto Sans CJK TC";
constexpr int kFontPixels = 13;
constexpr int kControlHeight = 25;
constexpr int kMenuItemHeight = 23;
constexpr int kDatePadding = 6;
constexpr int kHeaderMargin = 4;
constexpr int kMessageIconSize = 36;
constexpr int kButtonPadding = 24;
constexpr int kMinButtonWidth = 56;
constexpr COLORREF kWindowColor = RGB(243, 245, 249);
constexpr COLORREF kButtonColor = RGB(238, 241, 246);
constexpr COLORREF kTextColor = RGB(24, 30, 40);
constexpr COLORREF kDisabledTextColor = RGB(152, 159, 170);
constexpr COLORREF kAlternateRowColor = RGB(246, 249, 253);
constexpr COLORREF kSelectionColor = RGB(56, 120, 204);
constexpr COLORREF kGridLineColor = RGB(226, 230, 236);
constexpr COLORREF kErrorColor = RGB(214, 69, 69);
constexpr COLORREF kWarningColor = RGB(232, 150, 20);

// A white sign on a disc, drawn large enough for any screen.
QIcon MessageBadge(const QString& sign, COLORREF color)
{
    // Four times the shown size, 144 pixels for 36, so that a scaled screen shrinks the picture
    // and does not have to enlarge it.
    constexpr int kSize = 4 * kMessageIconSize;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(color));
    painter.drawEllipse(picture.rect());

    QFont font(kFontFamily);
    font.setPixelSize(kSize * 2 / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // drawText wants the start of the baseline, not a centre. The ink box of the sign is measured
    // from that same origin, so taking its centre from the disc's centre puts the visible sign in
    // the middle, whatever the font's ascent.
    painter.drawText(picture.rect().center() - QFontMetrics(font).tightBoundingRect(sign).center(), sign);
    // Painting has to end before the pixmap is turned into the returned icon.
    painter.end();
    return picture;
}

// Fusion, denser, with controls of one height.
class CDeskStyle : public QProxyStyle
{
public:
    CDeskStyle() : QProxyStyle("Fusion") {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // The width follows the contents and not Fusion's result: contents of 20 pixels give 44,
        // raised to 56, and contents of 60 give 84.
        if (type == CT_PushButton)
            size.setWidth(std::max(contents.width() + kButtonPadding, kMinButtonWidth));
        // The constant is a floor here: contents 17 high give 25, while a taller font still makes
        // the control grow.
        if (type == CT_PushButton || type == CT_ComboBox || type == CT_LineEdit || type == CT_SpinBox)
            size.setHeight(std::max(contents.height(), kControlHeight));
        // Qt measures a date box as a spin box, so it gets this padding too.
        if (type == CT_SpinBox)
            size.rwidth() += kDatePadding;
        // For menus the constant is a ceiling: entries that Fusion makes lower, such as
        // separators, keep their height.
        if (type == CT_MenuItem)
            size.setHeight(std::min(size.height(), kMenuItemHeight));
        return size;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_MessageBoxIconSize)
            return kMessageIconSize;
        return metric == PM_HeaderMargin ? kHeaderMargin : QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A list's header is flat, like the grid's.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The empty area past the last column is taken too, or it would keep Fusion's look beside
        // the flat sections. The caption is an element of its own and still comes from the base
        // style.
        if (element != CE_HeaderSection && element != CE_HeaderEmptyArea)
            return QProxyStyle::drawControl(element, option, painter, widget);
        // The line colour goes over the whole rectangle first. The fill then leaves one pixel free
        // at the bottom and, for a section, one at the right, and those pixels are the separators.
        painter->fillRect(option->rect, ToQColor(GetColor(PaletteColor::HeaderLine)));
        painter->fillRect(option->rect.adjusted(0, 0, element == CE_HeaderSection ? -1 : 0, -1),
                          ToQColor(GetColor(PaletteColor::SummaryLabelFill)));
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return MessageBadge("i", kSelectionColor);
        case SP_MessageBoxQuestion:
            return MessageBadge("?", kSelectionColor);
        case SP_MessageBoxWarning:
            return MessageBadge("!", kWarningColor);
        case SP_MessageBoxCritical:
            return MessageBadge("×", kErrorColor);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup: // the list drops below the box
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return false;
        case SH_Table_GridLineColor:
            // A hint travels as an int, so the colour's unsigned value is cast, and the table view
            // casts it back.
            return static_cast<int>(ToQColor(kGridLineColor).rgba());
        case SH_DialogButtonLayout: // OK before Cancel, as in our own dialogs
            return QDialogButtonBox::WinLayout;
        default:
            return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }
};

QPalette LightPalette()
{
    // This constructor derives the remaining shades from the two colours, so it comes first and
    // the roles below replace what it worked out.
    QPalette palette(ToQColor(kButtonColor), ToQColor(kWindowColor));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ToQColor(kTextColor));
        // Setting a role without a group writes it for all groups, so the disabled colour has to
        // come second or it would be overwritten. The same holds for Base below.
        palette.setColor(QPalette::Disabled, role, ToQColor(kDisabledTextColor));
    }
    palette.setColor(QPalette::PlaceholderText, ToQColor(kDisabledTextColor));
    palette.setColor(QPalette::Base, ToQColor(kWhite));
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(kWindowColor));
    palette.setColor(QPalette::AlternateBase, ToQColor(kAlternateRowColor));
    palette.setColor(QPalette::Highlight, ToQColor(kSelectionColor));
    palette.setColor(QPalette::HighlightedText, ToQColor(kWhite));
    palette.setColor(QPalette::Link, ToQColor(kAccentColor));
    return palette;
}

// The handler that was in place before ours. Being set also marks ours as installed: a second
// installation would store our own function here, and it would then call itself without end.
QtMessageHandler g_nextMessageHandler = nullptr;

// Without a display, every menu and dialog warns of what a window manager would have done for it.
void SkipOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        g_nextMessageHandler(type, context, text);
}

} // namespace

void PrepareApplication()
{
    // Qt wants this attribute set before the application object exists, so that the browser's
    // graphics contexts can share with the windows'.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Otherwise the browser prints its whole configuration when it starts.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

    // Flags already in the environment are kept and ours go behind them. If there were none, the
    // text starts with a space, which the trimming at the end removes.
    QByteArray flags = qgetenv(kBrowserFlagsVariable) + " --disable-background-networking --disable-component-update";
    // Only the start is compared, because Qt allows options after the platform's name, set off by
    // a colon.
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
        flags += " --disable-gpu";
        if (!g_nextMessageHandler)
            g_nextMessageHandler = qInstallMessageHandler(SkipOffscreenWarnings);
    }
    // The browser refuses to start its sandbox as root.
    if (geteuid() == 0)
        flags += " --no-sandbox";
    qputenv(kBrowserFlagsVariable, flags.trimmed());
}

void ApplyApplicationLook()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new CDeskStyle);
    QApplication::setPalette(LightPalette());

    QFont font(kFontFamily);
    // The size is in pixels and not in points, so that text keeps its proportion to the fixed
    // control heights whatever resolution the screen reports.
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::Taiwan));
    // Installing a translator does not pass ownership, so the application is made its parent and
    // keeps it alive while its texts are in use. If the file cannot be loaded, the standard
    // dialogs keep their built-in captions.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
