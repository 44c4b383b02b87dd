#include "platform/base/Text.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Text, SplittingKeepsEmptyFields)
{
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_TRUE(Split("", ',').empty());

    CString text = "2330::2317";
    EXPECT_EQ(SplitFirstToken(text, "::"), "2330");
    EXPECT_EQ(SplitFirstToken(text, "::"), "2317");
    EXPECT_EQ(text, "");
}

// Full-width letters, digits and the ideographic space become their ASCII twins; every other text, a Chinese name or a
// byte-order mark among them, is kept byte for byte.
TEST(Text, FullWidthCharactersAreNarrowedAndOthersKept)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x93\xEF\xBC\x90", "2330"},
        {"\xE3\x80\x80"
         "2330\xEF\xBC\x8E\xEF\xBC\xB4\xEF\xBC\xB7",
         " 2330.TW"},
        {"\xEF\xBD\x9E", "~"},
        {"2330.TW", "2330.TW"},
        {"\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB", "\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB"},
        {"\xEF\xBB\xBF"
         "2330",
         "\xEF\xBB\xBF"
         "2330"},
        {"\xE3\x80\x81", "\xE3\x80\x81"},
        {"", ""},
    };
    for (const auto& [text, narrow] : cases)
        EXPECT_EQ(ToHalfWidth(text), narrow) << text;
}
