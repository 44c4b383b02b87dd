// qvhost: the library's screens on a simulated broker.
#include "framework/Library.h"
#include "host/app/HostWindow.h"
#include "host/app/UnattendedRun.h"
#include "host/core/ConfigFolder.h"
#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "platform/base/Settings.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/Application.h"
#include "simulator/SimulatedBroker.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QScreen>
#include <QTemporaryDir>
#include <iostream>

namespace {

// HelpText promises this status for a bad option, class or folder. Failures of any other kind
// leave with EXIT_FAILURE, which is 1.
constexpr int kUsageError = 2;
// Enough to see that an answer takes time.
constexpr int kLatencyMilliseconds = 120;

// The application object, for as long as windows are shown.
class CHostApplication
{
public:
    // Without a log folder, the library keeps its log in the user's state folder.
    explicit CHostApplication(char* program, const CString& logFolder = {}) : m_arguments{program, nullptr}
    {
        PrepareApplication();
        // PrepareApplication has to run before a QApplication exists and the look is applied to
        // one that does. The optional member lets the constructor body keep that order.
        m_application.emplace(m_count, m_arguments);
        ApplyApplicationLook();
        if (logFolder.empty())
            qvTradeViewInit();
        else
            OpenLibraryLog(logFolder);
    }

private:
    // QApplication keeps a reference to the count and uses the argument array for as long as it
    // lives. Both are therefore members declared before it, and so destroyed after it.
    int m_count = 1;
    char* m_arguments[2];
    std::optional<QApplication> m_application;
};

void RunWithoutDisplay(const HostOptions& options, char* program)
{
    // Declared first, so that it is destroyed last: the folder is removed only after the
    // application, whose log lies in it, is gone.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error("cannot make a temporary folder: " + FromQt(scratch.errorString()));
    SetUserDataFolder(FromQt(scratch.path()));
    // Qt and the browser keep files of their own.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, scratch.path().toLocal8Bit());
    // Qt picks its platform plugin while QApplication is constructed, so this and the folders
    // above must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

    const CHostApplication application(program, JoinPath(FromQt(scratch.path()), "Log"));
    const QJsonObject dump = RunUnattended(options);
    if (options.dump)
        std::cout << QJsonDocument(dump).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

void RunOnDisplay(const HostOptions& options, char* program)
{
    // An unset variable and an empty one count alike, and one filled variable is enough:
    // QT_QPA_PLATFORM=offscreen passes without a display. Without this test QApplication would
    // abort the process instead of throwing.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty))
        throw std::runtime_error("there is no display; to see a screen without one, use --screen CLASS "
                                 "--screenshot FILE (--list names the classes)");
    const CHostApplication application(program);
    // The window keeps a reference to the broker, so the broker is declared first and outlives it.
    CSimulatedBroker broker({.dataFolder = options.dataFolder,
                             .movingQuotes = true,
                             .automaticFills = true,
                             .latencyMilliseconds = kLatencyMilliseconds});
    DealMgr()->LoadSetting();
    CHostWindow window(LoadHostSettings(ConfigFolder()), broker);
    // A desktop with 1366 by 728 free pixels cuts the window from 1440 by 860 to just that.
    window.Widget().resize(window.Widget().size().boundedTo(window.Widget().screen()->availableSize()));
    window.Widget().show();
    if (!options.screen.empty())
        window.OpenScreen(options.screen);
    QApplication::exec();
}

int Fail(const std::exception& error, int status)
{
    std::cerr << "qvhost: " << error.what() << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // The options are checked before any is acted on, so a wrong folder is reported even next
        // to --help. After that, help goes before the list, and the list before an unattended run.
        const HostOptions options = ParseCommandLine({argv, argv + argc});
        if (options.help) {
            std::cout << HelpText();
        } else if (options.list) {
            for (const CRuntimeClass* screen : CRuntimeClass::Screens())
                std::cout << screen->GetName() << '\n';
        } else if (options.IsUnattended()) {
            RunWithoutDisplay(options, argv[0]);
        } else {
            RunOnDisplay(options, argv[0]);
        }
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        return Fail(error, kUsageError);
    } catch (const std::runtime_error& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
