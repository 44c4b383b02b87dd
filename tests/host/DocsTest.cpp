// What the documents show must be what the build makes.
#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "platform/base/Text.h"
#include "platform/ui/FormView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using namespace testing;

namespace {

CString SourceFile(const CString& path)
{
    return ReadFileBytes(JoinPath(QT_TESTCASE_SOURCEDIR "/../..", path)).value_or("");
}

// The text between the line that ends with `open` and the next line that is `close`.
CString Between(const CString& text, const CString& open, const CString& close)
{
    const size_t start = text.find(open + "\n");
    const size_t end = text.find("\n" + close + "\n", start);
    if (start == CString::npos || end == CString::npos)
        return {};
    // The newline before the closing line is kept: from "a\nx\nb\n" with a and b as the marks
    // comes "x\n".
    return text.substr(start + open.size() + 1, end - start - open.size());
}

TEST(DocsTest, TheReadmeQuotesTheEmbeddingExampleThatTheBuildCompiles)
{
    const CString quoted = Between(SourceFile("README.md"), "```cpp", "```");
    CString example;
    // The example sits four spaces deep in its function and the README's copy does not, so that
    // indent is taken off.
    for (const CString& line :
         Split(Between(SourceFile("host/example/EmbedOneView.cpp"), "    // embedding: begin", "    // embedding: end"),
               '\n'))
        example += (line.starts_with("    ") ? line.substr(4) : line) + "\n";
    // A missing file or mark gives empty text on both sides, which could pass for equal; this line
    // rules that out.
    EXPECT_THAT(quoted, HasSubstr("CreateObject()"));
    // The text ends in a newline, so Split yields a last empty piece and the loop adds one newline
    // more than the quote has.
    EXPECT_EQ(quoted + "\n", example);
}

TEST(DocsTest, TheConfigurationExampleNamesListedScreens)
{
    const CString example = Between(SourceFile("host/config/README.md"), "```json", "```");
    const QJsonArray screens = QJsonDocument::fromJson(QByteArray::fromStdString(example))["screens"].toArray();
    ASSERT_FALSE(screens.isEmpty()) << example;
    for (const QJsonValue& screen : screens) {
        const CString name = FromQt(screen["class"].toString());
        const CRuntimeClass* listed = CRuntimeClass::FromName(name);
        // A name that is not found gives null, which has to be tested before the family is read.
        EXPECT_TRUE(listed && !listed->GetFamily().empty()) << name;
    }
}

} // namespace
