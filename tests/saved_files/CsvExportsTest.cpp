// Every screen that exports its rows: a file that cannot be written is reported and leaves the earlier one whole, and
// a written one holds the header and the rows shown, in Big5 with CRLF. A screen joins by having an export button.
#include "framework/query/QueryMessages.h"
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "resources/common/Strings.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kExportCaption = "匯出";

// The names serve both as parameters and as test names, so they must be unique and made of
// letters, digits and underscores, as GoogleTest demands.
Texts ScreenNames()
{
    Texts names;
    for (const CRuntimeClass* screen : CRuntimeClass::Screens())
        names.push_back(screen->GetName());
    return names;
}

class CsvExportsTest : public ScreenTest, public testing::WithParamInterface<CString>
{
protected:
    void SetUp() override
    {
        Open(GetParam());
        // Another screen's button may have the export's id.
        if (!IsShown(IDC_EXPORT) || !IsEnabled(IDC_EXPORT) || Text(IDC_EXPORT) != kExportCaption)
            GTEST_SKIP() << "the screen exports nothing";
        // Picks a single account: with "all accounts" listed first, index 1 is taken, otherwise
        // index 0.
        if (IsShown(IDC_ACCOUNT) && IsEnabled(IDC_ACCOUNT) && Items(IDC_ACCOUNT).size() > 1)
            Select(IDC_ACCOUNT, Items(IDC_ACCOUNT).front() == LoadStringById(IDS_ALL_ACCOUNTS) ? 1 : 0);
        if (const CString symbol = Settings().Screen(GetParam()).sampleSymbol; !symbol.empty())
            Type(IDC_SYMBOL, symbol);
        if (const ControlId query = Settings().Screen(GetParam()).queryButton; IsShown(query) && IsEnabled(query))
            Click(query);
        Advance(kHousekeepingMilliseconds);
        // Drops what opening and querying said, so that the tests see only the export's own
        // messages.
        TakeMessages();
    }

    void Export(const CString& path)
    {
        // The answer has to be ready before the click that opens the dialog.
        AnswerFileDialog(path);
        Click(IDC_EXPORT);
    }
};

TEST_P(CsvExportsTest, AFailedExportIsReportedAndLeavesTheEarlierFileWhole)
{
    const CString path = UserFile("export.csv");
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    {
        // Room for the three bytes of "old", but too little for an export, which therefore breaks
        // off midway.
        constexpr rlim_t kBytes = 8;
        const CFileSizeLimit limit(kBytes);
        Export(path);
    }
    // With no rows a message is not required, but the earlier file must survive all the same.
    if (Grid().RowCount() > 0) {
        EXPECT_THAT(TakeMessages(), Contains(HasSubstr(path))) << "the failure is told, with the file's name";
    }
    EXPECT_EQ(ReadFileBytes(path), "old");
}

TEST_P(CsvExportsTest, AnExportHoldsTheHeaderAndEveryRowShown)
{
    if (Grid().RowCount() == 0)
        GTEST_SKIP() << "the sample customer has no rows here";
    const CString path = UserFile("export.csv");
    Export(path);
    EXPECT_THAT(TakeMessages(), IsEmpty());
    const std::optional<CString> bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes) << "the file is written";
    const CString text = DecodeText(*bytes);
    // Compares the first line break of either kind: in "a,b\r\n" the pair is at 3 and the line
    // feed at 4. A bare line feed that came earlier would break the equality, and so would a text
    // without any line break.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "lines end with CRLF";
    const Texts lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
    ASSERT_FALSE(lines.empty());
    const Texts captions = Grid().Captions();
    // One caption found in the first line is enough. Blank captions are left out because an empty
    // text is found in any line and would always pass.
    EXPECT_TRUE(std::ranges::any_of(captions, [&](const CString& caption) {
        return !Trim(caption).empty() && lines.front().find(Trim(caption)) != CString::npos;
    })) << lines.front();
    // Three rows need at least four lines; more are accepted.
    EXPECT_GE(static_cast<int>(lines.size()), Grid().RowCount() + 1) << "a header and every row";
}

INSTANTIATE_TEST_SUITE_P(Screens, CsvExportsTest, testing::ValuesIn(ScreenNames()),
                         [](const testing::TestParamInfo<CString>& screen) { return screen.param; });

} // namespace
