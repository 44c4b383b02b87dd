#include "platform/base/Files.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// As a disk that fills up: a write beyond the limit fails.
bool WriteWithSizeLimit(const CString& path, const std::string& bytes, rlim_t limit)
{
    const CFileSizeLimit tight(limit);
    return WriteFileBytes(path, bytes);
}

TEST(Files, ASaveThatFailsMidwayLeavesTheOldFile)
{
    const QTemporaryDir folder;
    const CString path = JoinPath(folder.path().toStdString(), "委託.xml");
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    // The small one fails only when its buffer is flushed.
    for (const size_t size : {200, 200'000}) {
        EXPECT_FALSE(WriteWithSizeLimit(path, std::string(size, 'x'), 100)) << size;
        EXPECT_EQ(ReadFileBytes(path), "old");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    EXPECT_FALSE(WriteFileBytes(JoinPath(path, "below a file"), "new"));
}

TEST(Files, AFileIsReadWholeWhateverItsSize)
{
    const QTemporaryDir folder;
    const CString path = JoinPath(folder.path().toStdString(), "reply.xml");
    constexpr size_t kLarge = 5'000'000;
    std::string large(kLarge, '\0');
    for (size_t at = 0; at < large.size(); ++at)
        large[at] = static_cast<char>(at * 7 % 251);
    for (const std::string& bytes : {std::string(), std::string("x"), large}) {
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        EXPECT_TRUE(ReadFileBytes(path) == bytes) << bytes.size();
    }
    EXPECT_EQ(ReadFileBytes(JoinPath(path, "missing")), std::nullopt);
    // The system's own files tell no size, yet have their lines.
    EXPECT_NE(ReadFileBytes("/proc/self/status").value_or("").find("Name:"), std::string::npos);
    // One that opens but cannot be read (the first page of memory is never mapped) is no file, not an empty one.
    EXPECT_EQ(ReadFileBytes("/proc/self/mem"), std::nullopt);
}

TEST(Files, TheUsersStateFolderFollowsTheEnvironment)
{
    const QByteArray keptState = qgetenv("XDG_STATE_HOME");
    const QByteArray keptHome = qgetenv("HOME");
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const CString homeState = home.path().toStdString() + "/.local/state";
    const std::pair<const char*, CString> cases[] = {
        {"/srv/qv-state/", "/srv/qv-state"},
        {"", homeState},
        // A relative path is not to be used.
        {"state", homeState},
    };
    for (const auto& [variable, folder] : cases) {
        qputenv("XDG_STATE_HOME", variable);
        EXPECT_EQ(UserStateFolder(), folder) << variable;
    }
    qputenv("XDG_STATE_HOME", keptState);
    qputenv("HOME", keptHome);
}

} // namespace
