#include "views/warrant_expert/FolderFiles.h"
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int kDefaultColumns[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14};

CString DefaultFolderElement(int index)
{
    const int number = index + 1;
    return Format("<Folder%02d ViewNo='%d' ViewName='資料夾%d' Account='' BrokerName='' BrokerID='' WarrantKind='0' "
                  "RemainDayS='' RemainDayE='' OutShareS='' OutShareE='' ImpVolAlitityS='' ImpVolAlitityE='' "
                  "WLeverS='' WLeverE='' SellWLeverS='' SellWLeverE='' WarrantPriceS='' WarrantPriceE='' PDRatioS='' "
                  "PDRatioE='' BuyPriceType='1' BuyPrice='0.000000' BuyVol='-1' Symbol='' />\r\n",
                  index, number, number);
}

TEST(FolderSettingsFileTest, WritesTheDefaultFoldersByteForByte)
{
    const CString expected = "<?xml version='1.0' encoding='big5' ?>\n<Result>\n<FolderCount Setting='3'/>\n"
                             "<Columns Setting='1;2;3;4;5;6;7;8;11;12;13;14;'/>\n" +
                             DefaultFolderElement(0) + DefaultFolderElement(1) + DefaultFolderElement(2) + "</Result>";
    EXPECT_EQ(FolderSettingsBytes(DefaultFolders(), kDefaultColumns), EncodeText(expected));
}

TEST(FolderSettingsFileTest, ReadsBackWhatItWroteWithTheBoundsAsTyped)
{
    FolderCriteria criteria{.account = "9A01-1234567",
                            .brokerName = "模擬&<'券商",
                            .brokerId = "9800",
                            .warrantKind = 2,
                            .remainDaysFrom = " 30",
                            .impliedVolTo = "abc",
                            .buyPriceType = 3,
                            .buyPrice = 12.5,
                            .buyVolume = 5,
                            .symbol = "2330"};
    const std::vector<FolderSetting> folders = {{.number = 4, .name = "台積電", .criteria = criteria},
                                                {.number = 9, .name = "空"}};
    const std::string bytes = FolderSettingsBytes(folders, {});
    EXPECT_THAT(DecodeText(bytes), testing::HasSubstr("BuyPrice='12.500000'"));
    EXPECT_THAT(DecodeText(bytes), testing::HasSubstr("<Folder01 />"));

    const FolderSettings read = ParseFolderSettings(bytes);
    ASSERT_THAT(read.folders, SizeIs(2));
    EXPECT_EQ(read.folders[0], folders[0]);
    // An element without attributes is a folder of the defaults at its place.
    EXPECT_EQ(read.folders[1],
              (FolderSetting{.number = 2, .name = "資料夾2", .criteria = FolderCriteria{.buyVolume = -1}}));
    EXPECT_EQ(read.columns, std::nullopt);
}

TEST(FolderSettingsFileTest, FallsBackOnTheDefaultsAndKeepsItsCountsInRange)
{
    const auto file = [](int count, int elements, const CString& columns = "1;2;") {
        CString text = Format("<Result><FolderCount Setting='%d'/><Columns Setting='%s'/>", count, columns);
        for (int index = 0; index < elements; ++index)
            text += Format("<Folder%02d ViewNo='%d' BuyVol=''/>", index, index + 1);
        return text + "</Result>";
    };
    struct Case
    {
        std::optional<CString> bytes;
        size_t folders;
        std::optional<std::vector<int>> columns;
    };
    const Case cases[] = {
        {std::nullopt, 3, std::nullopt},
        {"<Result><FolderCount", 3, std::nullopt},
        {file(0, 2), 3, std::nullopt},
        {"<Result><FolderCount Setting='x'/></Result>", 3, std::nullopt},
        {file(2, 5), 2, std::vector<int>{1, 2}},
        {file(12, 12), 10, std::vector<int>{1, 2}}, // no more folders than the screen holds
        {file(1, 1, "  "), 1, std::nullopt},
        {file(1, 1, ";;"), 1, std::vector<int>{}},
    };
    for (const Case& test : cases) {
        const FolderSettings read =
            ParseFolderSettings(test.bytes ? std::optional<std::string_view>(*test.bytes) : std::nullopt);
        EXPECT_THAT(read.folders, SizeIs(test.folders)) << test.bytes.value_or("no file");
        EXPECT_EQ(read.columns, test.columns) << test.bytes.value_or("no file");
    }

    // An empty BuyVol reads as 0; a folder whose element is missing is left to the screen.
    const FolderSettings gaps = ParseFolderSettings(CString(
        "<Result><FolderCount Setting='3'/><Folder00 BuyVol='' ViewNo='99999'/><Folder02 ViewName='x'/></Result>"));
    ASSERT_THAT(gaps.folders, SizeIs(3));
    EXPECT_EQ(gaps.folders[0]->criteria->buyVolume, 0);
    EXPECT_EQ(gaps.folders[0]->number, 1);
    EXPECT_EQ(gaps.folders[1], std::nullopt);
    EXPECT_EQ(gaps.folders[2]->name, "x");
    EXPECT_EQ(gaps.folders[2]->number, 3);
}

FolderRow SampleRow()
{
    return {.symbol = "030001.TW",
            .name = "台積電模擬購01",
            .orderVolume = 5000,
            .baseSymbol = "2330.TW",
            .priceKind = 0,
            .price = 2.26,
            .checked = true,
            .symbolText = "030001 台積電模擬購01",
            .priceTextMode = true,
            .priceValue = 0,
            .priceText = "市價",
            .buyLots = 5,
            .dealPrice = "2.26",
            .ratio = "0.100",
            .remainDays = "120",
            .leverage = "5.12",
            .impliedVol = "32.50",
            .moneyness = "-3.20",
            .kind = "C",
            .target = "2330",
            .strike = "950.00",
            .bidImpliedVol = "31.00",
            .askImpliedVol = "33.00"};
}

TEST(FolderDataFileTest, WritesTheRowsByteForByteAndReadsThemBack)
{
    const FolderData data{.allChecked = true, .account = "9A01-1234567", .rows = {SampleRow()}};
    const CString expected =
        "<?xml version='1.0' encoding='big5' ?>\n<Result>\n<SelAll Setting='1'/>\n"
        "<Account Setting='9A01-1234567'/>\n<DataCount Setting='1'/>\n"
        "<Data0 ProdID='030001.TW' ProdName='台積電模擬購01' OrderVol='5000' BaseSymbol='2330.TW' ePT='0' "
        "fPrice='2.26' Check='1' Symbol='030001 台積電模擬購01' BuyPriceFlag='1' BuyPriceValue='0.000000' "
        "BuyPriceText='市價' BuyVol='5.000000' DealPrice='2.26' WRatio='0.100' RemainDay='120' ValidLevelRate='5.12' "
        "Impvolalitity='32.50' WInOutRatio='-3.20' WarrKind='C' Target='2330' EPrice='950.00' BidImpV='31.00' "
        "AskImpV='33.00' />\n</Result>";
    EXPECT_EQ(FolderDataBytes(data), EncodeText(expected));

    const std::optional<FolderData> read = ParseFolderData(FolderDataBytes(data));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->allChecked);
    EXPECT_EQ(read->account, "9A01-1234567");
    EXPECT_THAT(read->rows, ElementsAre(SampleRow()));

    // Cleared: no rows, and no account line without a selection.
    EXPECT_EQ(FolderDataBytes({}), EncodeText("<?xml version='1.0' encoding='big5' ?>\n<Result>\n<SelAll "
                                              "Setting='0'/>\n<DataCount Setting='0'/>\n</Result>"));
    EXPECT_EQ(ParseFolderData(FolderDataBytes({}))->account, std::nullopt);
}

TEST(FolderDataFileTest, ReadsTheRowsThatArePresentAndRefusesADamagedFile)
{
    const std::optional<FolderData> read =
        ParseFolderData("<Result><DataCount Setting='3'/><Data0 ProdID='030001.TW' BuyVol='7.900000' Check='x'/>"
                        "<Data2 ProdID='03003P.TW'/><Data3 ProdID='030004.TW'/></Result>");
    ASSERT_TRUE(read);
    ASSERT_THAT(read->rows, SizeIs(2));
    EXPECT_EQ(read->rows[0].buyLots, 7); // its whole part
    EXPECT_FALSE(read->rows[0].checked);
    EXPECT_EQ(read->rows[1].symbol, "03003P.TW");
    EXPECT_EQ(ParseFolderData("<Result><DataCount"), std::nullopt);

    EXPECT_EQ(FolderDataPath("/srv/u", 7), JoinPath("/srv/u", "WarrFolderData-07.xml"));
    EXPECT_EQ(FolderDataPath("/srv/u", -1), "");
    EXPECT_FALSE(SaveFolderData(FolderDataPath("/srv/u", -1), {}));
}

} // namespace
