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
    const auto root = CXMLHelper::ParseXML("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><a>&e;</a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text, "&e;");
}

} // namespace
