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
