// The real program, run as a user or a script would.
#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "platform/base/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr char kScreen[] = "CVorlViewAmtQuery";

// The files of the library's own log folder, with their sizes.
std::map<CString, qint64> LibraryLogFiles()
{
    std::map<CString, qint64> files;
    // Sizes are kept with the names, so a line added to an existing log shows as well as a new
    // file.
    const QDir folder(QCoreApplication::applicationDirPath() + "/../lib/Log");
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
        files[FromQt(file.fileName())] = file.size();
    return files;
}

struct CommandLineTest : Test
{
    // Without a display, and with a home folder of its own.
    int RunHost(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A display or platform set on the machine that runs the tests would hide that the program
        // must do without one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"})
            environment.remove(name);
        environment.insert("HOME", home.path());
        QProcess host;
        host.setProcessEnvironment(environment);
        host.start(QCoreApplication::applicationDirPath() + "/qvhost", arguments);
        // -1 waits without a time limit; a program that could not start fails here.
        EXPECT_TRUE(host.waitForFinished(-1));
        out = host.readAllStandardOutput().toStdString();
        err = host.readAllStandardError().toStdString();
        // A crash gives -1, which no normal exit code takes, so the tests can tell it from a
        // refusal.
        return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    }

    QTemporaryDir home;
    QTemporaryDir work;
    CString out;
    CString err;
};

TEST_F(CommandLineTest, ListsScreensButNoBaseClassAndExplainsItself)
{
    ASSERT_EQ(RunHost({"--list"}), 0) << err;
    EXPECT_THAT(Split(out, '\n'), AllOf(Contains(kScreen), Not(Contains("CViewBase"))));
    ASSERT_EQ(RunHost({"--help"}), 0) << err;
    EXPECT_THAT(out, HasSubstr("--screenshot FILE"));
}

TEST_F(CommandLineTest, RefusesInOneLineThatNamesTheFault)
{
    const struct
    {
        QStringList arguments;
        // 2 stands for arguments that are refused, such as an unknown class or a folder that does
        // not exist. 1 comes when the picture cannot be written, here because the path is a
        // folder, and when there are no arguments at all.
        int status;
        const char* named;
    } kCases[] = {
        {{"--screen", "CNoSuchView"}, 2, "CNoSuchView"},
        {{"--screen", "CViewBase", "--dump"}, 2, "CViewBase"},
        {{"--colour"}, 2, "colour"},
        {{"--screen"}, 2, "--screen"},
        {{"stray"}, 2, "stray"},
        {{"--dump"}, 2, "--screen"},
        {{"--screen", kScreen, "--dump", "--data", "/no/such/data"}, 2, "/no/such/data"},
        {{"--screen", kScreen, "--screenshot", "/no/such/x.png"}, 2, "/no/such"},
        {{"--screen", kScreen, "--screenshot", work.path()}, 1, "cannot write"},
        {{}, 1, "--screenshot"},
    };
    for (const auto& [arguments, status, named] : kCases) {
        SCOPED_TRACE(FromQt(arguments.join(' ')));
        EXPECT_EQ(RunHost(arguments), status);
        // One line with its line end splits into the line and an empty rest, so a second line of
        // output would fail.
        EXPECT_THAT(Split(err, '\n'), ElementsAre(HasSubstr(named), ""));
        EXPECT_EQ(out, "");
    }
}

TEST_F(CommandLineTest, DumpsAndPicturesARealScreenAndTouchesNoUserFile)
{
    const std::map<CString, qint64> logFiles = LibraryLogFiles();
    ASSERT_EQ(RunHost({"--screen", kScreen, "--dump", "--screenshot", work.filePath("screen.png")}), 0) << err;

    const QJsonDocument dump = QJsonDocument::fromJson(QByteArray::fromStdString(out));
    // Broken JSON or a missing key also ends as an empty array here, so one check covers them all.
    EXPECT_FALSE(dump["grids"][0]["rows"].toArray().isEmpty()) << out;
    EXPECT_FALSE(QImage(work.filePath("screen.png")).isNull());
    // Hidden entries count too, since settings and caches often lie in folders that begin with a
    // dot.
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(LibraryLogFiles(), logFiles);
}

} // namespace
