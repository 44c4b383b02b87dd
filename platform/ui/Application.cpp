#include "platform/ui/Application.h"

#include "platform/ui/Palette.h"
#include "platform/ui/QtConvert.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>
#include <unistd.h>

namespace {

constexpr char kBrowserFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kFontFamily[] = "Noto Sans CJK TC";
constexpr int kFontPixels = 13;
constexpr int kControlHeight = 25;
constexpr int kButtonPadding = 24;
constexpr int kMinButtonWidth = 56;
constexpr COLORREF kWindowColor = RGB(243, 245, 249);
constexpr COLORREF kButtonColor = RGB(238, 241, 246);
constexpr COLORREF kTextColor = RGB(24, 30, 40);
constexpr COLORREF kDisabledTextColor = RGB(152, 159, 170);
constexpr COLORREF kAlternateRowColor = RGB(246, 249, 253);
constexpr COLORREF kSelectionColor = RGB(56, 120, 204);

// Fusion, denser, with controls of one height.
class CDeskStyle : public QProxyStyle
{
public:
    CDeskStyle() : QProxyStyle("Fusion") {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_PushButton)
            size.setWidth(std::max(contents.width() + kButtonPadding, kMinButtonWidth));
        if (type == CT_PushButton || type == CT_ComboBox || type == CT_LineEdit || type == CT_SpinBox)
            size.setHeight(std::max(contents.height(), kControlHeight));
        return size;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup: // the list drops below the box
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return false;
        case SH_DialogButtonLayout: // OK before Cancel, as in our own dialogs
            return QDialogButtonBox::WinLayout;
        default:
            return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }
};

QPalette LightPalette()
{
    QPalette palette(ToQColor(kButtonColor), ToQColor(kWindowColor));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ToQColor(kTextColor));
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

} // namespace

void PrepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QByteArray flags = qgetenv(kBrowserFlagsVariable) + " --disable-background-networking --disable-component-update";
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        flags += " --disable-gpu";
    // The browser refuses to start its sandbox as root.
    if (geteuid() == 0)
        flags += " --no-sandbox";
    qputenv(kBrowserFlagsVariable, flags.trimmed());
}

void ApplyApplicationLook()
{
    QApplication::setStyle(new CDeskStyle);
    QApplication::setPalette(LightPalette());

    QFont font(kFontFamily);
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::Taiwan));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
