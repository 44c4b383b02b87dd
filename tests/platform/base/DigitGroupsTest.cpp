#include "platform/base/DigitGroups.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// A figure that the reply already groups as a cell writes it comes back as it is; any text that differs from that
// form in the least is written anew, its sign, zeros in front, blanks and groups mended.
TEST(DigitGroups, AreWrittenOnceWhateverTheTextGroups)
{
    const std::pair<const char*, const char*> cases[] = {
        {"500,000.00", "500,000.00"},
        {"-1,234,567.5", "-1,234,567.5"},
        {"+12", "+12"},
        {"0.00", "0.00"},
        {"0", "0"},
        {"999", "999"},
        {"500000.00", "500,000.00"},
        {"5000,00", "500,000"},
        {"50,0000", "500,000"},
        {"1,23", "123"},
        {"0,123", "123"},
        {"007", "7"},
        {"-0.00", "0.00"},
        {"-0", "0"},
        {"5.", "5"},
        {" 1,000 ", "1,000"},
        {"1200股", "1,200股"},
        {"12.5%", "12.5%"},
        {"", ""},
        {"--", "--"},
        {"A12", "A12"},
    };
    for (const auto& [text, grouped] : cases)
        EXPECT_EQ(GroupDigits(text), grouped) << text;
    // With decimals asked for, even a grouped figure is rounded or padded.
    EXPECT_EQ(GroupDigits("500,000.00", 0), "500,000");
    EXPECT_EQ(GroupDigits("1,234.5", 2), "1,234.50");
}

} // namespace
