#include "platform/base/Big5.h"
#include "platform/base/Xml.h"

#include <gtest/gtest.h>

namespace {

TEST(Big5, CharactersThatEndInABackslashSurvive)
{
    const std::string bytes = "\xB3\x5C\xA5\x5C\xBB\x5C";
    EXPECT_EQ(EncodeText("許功蓋"), bytes);
    EXPECT_EQ(DecodeText(bytes), "許功蓋");
    EXPECT_EQ(DecodeText("A\xB3"), "A\uFFFD");
    EXPECT_EQ(DecodeText("\xD6\xD0", CodePage::Gb2312), "中");
}

TEST(Big5, LimitsCountBytesAndCutBetweenCharacters)
{
    EXPECT_EQ(Big5Length("A許功"), 5u);
    EXPECT_EQ(LeftBig5("A許功", 4), "A許");
    EXPECT_EQ(SkipBig5("A許功", 4), "功");
    EXPECT_EQ(LeftBig5("許", 1), "");
}

TEST(Big5, AMissingCharacterComesBackFromXml)
{
    EXPECT_EQ(EncodeText("王堃😀"), "\xA4\xFD??");
    const CString name = "許堃 <&'\n😀";
    const std::string file =
        EncodeXmlText("<?xml version='1.0' encoding='big5'?><Row Name='" + CXMLHelper::Escape(name) + "'/>");
    const auto row = CXMLHelper::ParseXML(CXMLHelper::DecodeDocument(file));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Attribute("Name"), name);
}

TEST(Xml, RefusesDamagedTextAndReadsNoEntities)
{
    CString deep;
    for (int level = 0; level < 1000; ++level)
        deep = "<a>" + deep + "</a>";
    for (const CString& text : {CString(), CString("<a><b></a>"), deep})
        EXPECT_FALSE(CXMLHelper::ParseXML(text));
    // A character that XML lacks, written out or by reference, wherever it stands in a long text: one cut at a NUL
    // would read "98&#0;5" as 98. The text is judged many bytes at a time, so the character is tried at every place
    // of several such stretches, and in the bytes after the last.
    const CString padding(150, ' ');
    for (const CString& bad : {CString("&#0;"), CString("&#x0;"), CString("&#00000;"), CString("&#1;"),
                               CString("&#x1f;"), CString("&#xFFFF;"), CString("&#xD800;"), CString("&#x110000;"),
                               CString("&#99999999999;"), CString(1, '\0'), CString("\x1F"), CString("\x0B")}) {
        for (size_t before = 0; before <= padding.size(); ++before) {
            const CString text = "<a v='98" + padding.substr(0, before) + bad + "5'>" + padding + "</a>";
            EXPECT_FALSE(CXMLHelper::HoldsOnlyXmlCharacters(text)) << text;
            EXPECT_FALSE(CXMLHelper::ParseXML(text)) << text;
        }
    }
    CString longSound = "<a v='";
    for (size_t stretch = 0; stretch < 20; ++stretch)
        longSound += "乙&#9;\r\n&amp;&#x4E59; x\t";
    EXPECT_TRUE(CXMLHelper::HoldsOnlyXmlCharacters(longSound + "'/>"));
    const auto sound = CXMLHelper::ParseXML("<a v='&#9;&#x0A;&#13;&#32;&#x4E59;&#xFFFD;&#x10000;&amp;'>\t\r\n</a>");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Attribute("v"), "\t\n\r 乙\uFFFD\U00010000&");
    const auto root = CXMLHelper::ParseXML("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><a>&e;</a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text, "&e;");
}

} // namespace
