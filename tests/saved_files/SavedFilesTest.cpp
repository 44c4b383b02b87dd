// Every file that the library keeps for the user survives a failed save, a damaged copy and a text that its encoding
// lacks. A file joins with one entry of kFiles.
#include "framework/buckets/BucketOrderMgr.h"
#include "framework/host/WarrantMessages.h"
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/QtText.h"
#include "platform/base/Text.h"
#include "resources/tw_orders/Forms.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScreenTest.h"
#include "views/tw_margin/EstimateSettings.h"
#include "views/tw_orders/Budget.h"
#include "views/warrant_common/WarrantQueryFile.h"
#include "views/warrant_expert/AccountSelectFile.h"
#include "views/warrant_expert/FolderFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <chrono>

namespace {

// Han characters that Big5 lacks (the second beyond 16 bits), between ones that it has.
constexpr const char* kBeyondBig5 = "台们𠀋積";

// One kind of file as a pair of functions: `write` makes the bytes of a good file, and `read`
// reduces any bytes to one comparable line. The tests know nothing else of the format.
struct SavedFile
{
    const char* name;
    // A whole file, which keeps `text` wherever it keeps a text of the user's.
    std::function<std::string(const CString& text)> write;
    // What loading the bytes gives, in a line; the same line as for no file at all where it cannot be read.
    std::function<CString(const std::string& bytes)> read;
    // Where this is false, `write` ignores the text it is given, and the test of characters
    // outside Big5 is skipped.
    bool keepsText = false;
};

// The buckets are loaded from a folder.
CString ReadBuckets(const std::string& bytes)
{
    // The folder and the file in it are removed when the function returns, so one reading cannot
    // see the file of another.
    const QTemporaryDir temporary;
    const CString folder = FromQt(temporary.path());
    CBucketOrderMgr buckets;
    if (!WriteFileBytes(JoinPath(folder, "OrderBucket.xml"), bytes) || !buckets.LoadXml(folder))
        return "nothing";
    Texts names;
    // The group and the type must be those under which WriteBuckets adds its tab, or a good file
    // would read as empty.
    for (const CBucketTabItem* tab : buckets.GetTabGroupItem("S", BucketType::Second))
        names.push_back(tab->GetTabName());
    return Join(names, ",");
}

std::string WriteBuckets(const CString& text)
{
    // Lends the handle under which the tab is added. Declared before the buckets, it is destroyed
    // after them.
    CWnd window;
    CBucketOrderMgr buckets;
    buckets.AddNotifyWnd(window.GetSafeHwnd());
    buckets.AddTab(window.GetSafeHwnd(), "S", BucketType::Second, 0, text);
    const QTemporaryDir temporary;
    const CString path = JoinPath(FromQt(temporary.path()), "OrderBucket.xml");
    EXPECT_TRUE(buckets.SaveXml(path));
    // An unreadable file becomes the empty string, which reads like no file at all and so fails
    // the check that the good file says something.
    return ReadFileBytes(path).value_or("");
}

CString ReadAccountSelect(const std::string& bytes)
{
    const QTemporaryDir temporary;
    const CString path = JoinPath(FromQt(temporary.path()), kAccountSelectFile);
    // Has a word of its own, so that a failure of the test's disk does not pass for a damaged file
    // correctly refused.
    if (!WriteFileBytes(path, bytes))
        return "unwritten";
    return LoadAccountSelect(path).value_or("nothing");
}

CString FolderNames(const FolderSettings& settings)
{
    Texts names;
    // A gap shows as "-": a missing folder followed by "A" gives "-,A" and not "A".
    for (const std::optional<FolderSetting>& folder : settings.folders)
        names.push_back(folder ? folder->name : CString("-"));
    return Join(names, ",");
}

// The values written must differ from what a reader gives for no file, since the damage test first
// asserts exactly that.
const SavedFile kFiles[] = {
    {.name = kBudgetFileName,
     .write = [](const CString&) { return WriteBudgetXml(1234567); },
     .read =
         [](const std::string& bytes) {
             const std::optional<double> budget = ReadBudgetXml(bytes);
             return budget ? Format("%.0f", *budget) : CString("nothing");
         }},
    {.name = kEstimateSettingsFile,
     .write = [](const CString&) { return FormatEstimateSettings({.feeRatio = 2.8, .minimumFee = 1}); },
     .read =
         [](const std::string& bytes) {
             // There is no "nothing" here: unreadable bytes must give the line of the default
             // settings passed as the second argument. The ratio and fee written above have to
             // differ from those defaults.
             const EstimateSettingTexts texts = ShowEstimateSettings(ReadEstimateSettings(bytes, {}));
             return Join(Texts(texts.begin(), texts.end()), ",");
         }},
    {.name = kWarrantQueryFile,
     .write = [](const CString& text) { return WarrantQueryBytes({.buy = {{.underlyingName = text, .tabKind = 1}}}); },
     .read =
         [](const std::string& bytes) {
             // A file that parses but holds no tabs gives an empty line, which is different from
             // "nothing", so a damaged file that is taken for an empty list is noticed.
             const std::optional<WarrantTabs> tabs = ParseWarrantQuery(bytes);
             if (!tabs)
                 return CString("nothing");
             Texts names;
             for (const CWarrantArgv& tab : tabs->buy)
                 names.push_back(tab.underlyingName);
             return Join(names, ",");
         },
     .keepsText = true},
    {.name = "OrderBucket.xml", .write = WriteBuckets, .read = ReadBuckets, .keepsText = true},
    {.name = kAccountSelectFile,
     .write = [](const CString&) { return AccountSelectBytes(Customer::kMainAccount); },
     .read = ReadAccountSelect},
    {.name = kFolderSettingFile,
     .write =
         [](const CString& text) {
             // The span below only views this local, which lives until the bytes are returned.
             const FolderSetting folder{.number = 1, .name = text, .criteria = FolderCriteria{}};
             return FolderSettingsBytes(std::span(&folder, 1), {});
         },
     .read = [](const std::string& bytes) { return FolderNames(ParseFolderSettings(bytes)); },
     .keepsText = true},
    {.name = "WarrFolderData",
     .write = [](const CString& text) { return FolderDataBytes({.rows = {{.symbol = "030001.TW", .name = text}}}); },
     .read =
         [](const std::string& bytes) {
             const std::optional<FolderData> data = ParseFolderData(bytes);
             if (!data)
                 return CString("nothing");
             Texts names;
             for (const FolderRow& row : data->rows)
                 names.push_back(row.name);
             return Join(names, ",");
         },
     .keepsText = true},
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const SavedFile& file, std::ostream* out)
{
    *out << file.name;
}

// A copy of a good file as a disk, an editor or another program may leave it.
struct Damage
{
    const char* name;
    std::function<std::string(const std::string& good)> spoil;
};

const Damage kDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"cut off", [](const std::string& good) { return good.substr(0, good.size() * 2 / 3); }},
    {"not XML",
     [](const std::string&) {
         constexpr char kZip[] = "PK\x03\x04\x14\0\0\0binary";
         // The length is given because the array holds zero bytes, at the first of which a plain C
         // string would end. The subtraction leaves out the terminator.
         return std::string(kZip, sizeof kZip - 1);
     }},
    {"in UTF-16",
     [](const std::string& good) {
         std::string wide = "\xFF\xFE";
         // Each byte is widened by itself, so the markup becomes valid UTF-16, while the two bytes
         // of a Big5 character become two separate units.
         for (const char byte : good)
             wide += {byte, '\0'};
         return wide;
     }},
    {"10 MB of elements that never close",
     [](const std::string& good) {
         // Keeps the good file up to its first ">", so that the flood follows a beginning that the
         // reader knows. Without a ">", npos + 1 wraps to 0 and nothing is kept.
         std::string big = good.substr(0, good.find('>') + 1);
         while (big.size() < 10'000'000)
             big += "<Argv><DATA COST='1'>";
         return big;
     }},
};

class SavedFilesTest : public ScreenTest, public testing::WithParamInterface<SavedFile>
{};

TEST_P(SavedFilesTest, ADamagedFileLoadsAsNoFileAtAllWithoutHanging)
{
    const SavedFile& file = GetParam();
    // The baseline is taken from the reader itself, because each file has its own line for having
    // nothing.
    const CString nothing = file.read("");
    const std::string good = file.write("台積電");
    ASSERT_NE(file.read(good), nothing) << "the good file says something";
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        const auto start = std::chrono::steady_clock::now();
        // The spoiling runs inside the timed span too, so the limit below covers building the 10
        // MB as well as reading them.
        EXPECT_EQ(file.read(damage.spoil(good)), nothing);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
}

TEST_P(SavedFilesTest, TextThatBig5LacksComesBackFromACharacterReference)
{
    const SavedFile& file = GetParam();
    if (!file.keepsText)
        GTEST_SKIP() << "the file keeps no text of the user's";
    const std::string bytes = file.write(kBeyondBig5);
    // Shows that the missing characters were written as numeric references and not replaced by a
    // substitute, which could not be turned back.
    EXPECT_THAT(bytes, HasSubstr("&#"));
    EXPECT_EQ(file.read(bytes), kBeyondBig5);
}

INSTANTIATE_TEST_SUITE_P(Files, SavedFilesTest, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<SavedFile>& file) {
                             // GoogleTest allows only letters, digits and underscores in a test's
                             // name: "OrderBucket.xml" becomes "OrderBucket_xml".
                             return ReplaceAll(ReplaceAll(file.param.name, ".", "_"), "-", "_");
                         });

// The screens that save a file: what they do to save it, and how the file was before.
struct SavingScreen
{
    const char* screen;
    const char* file;
    // Runs on the opened screen while the size limit is in force, so it must carry the save
    // through to the write before it returns.
    std::function<void(ScreenTest&)> save;
};

const SavingScreen kSavingScreens[] = {
    {"CViewVorlQueryOrder", kBudgetFileName,
     [](ScreenTest& test) {
         // Set up before the click below, because the dialog is answered while that click is still
         // being handled.
         test.OnDialog([&test] {
             test.Type(IDC_BUDGET_AMOUNT, "7,654,321");
             test.Click(IDC_OK);
         });
         test.Click(IDC_BUDGET);
     }},
    {"CViewVorlStockOrderEstimate", kEstimateSettingsFile, [](ScreenTest& test) { test.Close(); }},
    {"CViewVorlWarrantAgent", kWarrantQueryFile,
     [](ScreenTest& test) {
         // This screen saves when the host asks for it, so the test sends the message in the
         // host's place.
         SendMessage(test.View().GetSafeHwnd(), WM_WARRANT_SAVE_TABS, kWarrantHostTag);
         test.Settle();
     }},
};

void PrintTo(const SavingScreen& screen, std::ostream* out)
{
    *out << screen.screen;
}

class SavingScreenTest : public ScreenTest, public testing::WithParamInterface<SavingScreen>
{};

TEST_P(SavingScreenTest, ASaveThatFailsMidwayLeavesTheEarlierFileWhole)
{
    const SavingScreen& screen = GetParam();
    const CString path = UserFile(screen.file);
    // A declaration and a comment without any element: the screen finds no saved values in it, and
    // any rewrite would change its bytes.
    const std::string earlier = "<?xml version='1.0' encoding='big5' ?>\n<!-- the earlier file, whole -->\n";
    ASSERT_TRUE(WriteFileBytes(path, earlier));
    Open(screen.screen);
    {
        // The earlier file has 72 bytes, so the limit is 36. A save that wrote straight over the
        // file would leave it cut short or changed. The limit lasts only for this block.
        const CFileSizeLimit limit(static_cast<rlim_t>(earlier.size() / 2));
        screen.save(*this);
    }
    EXPECT_EQ(ReadFileBytes(path), earlier);
    // The screen must notice the failed write as well: an intact file with a message of completion
    // would still mislead the user.
    EXPECT_THAT(Messages(), testing::Not(Contains(HasSubstr("完成")))) << "no success is announced";
}

INSTANTIATE_TEST_SUITE_P(Screens, SavingScreenTest, testing::ValuesIn(kSavingScreens),
                         [](const testing::TestParamInfo<SavingScreen>& screen) { return screen.param.screen; });

} // namespace
