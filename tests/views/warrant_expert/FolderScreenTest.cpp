#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "resources/warrant_expert/Forms.h"
#include "tests/support/ScreenTest.h"
#include "views/warrant_expert/FolderFiles.h"
#include "views/warrant_expert/WarrFolderView.h"

#include "framework/host/WarrantMessages.h"

#include <QPushButton>

namespace {

constexpr const char* kScreen = "CViewVorlWarrFolder";

class FolderScreenTest : public ScreenTest
{
protected:
    FolderScreenTest() { Broker().SetReply("eWBuyQuery", Reply()); }

    static CString Reply()
    {
        return ReplyOfBlocks({{"Data1",
                               {"ID=' 030001 ' BaseID='2330.TW' RemainDay='120' XPrice='950.00' Ratio='0.100' "
                                "ValidLeverRatio='5.12' ImpVolalitity='32.50' IOM='-3.20'",
                                "ID='03003P' BaseID='2330.TW' RemainDay='90' XPrice='1100.00' Ratio='0.050' "
                                "ValidLeverRatio='4.00' ImpVolalitity='30.00' IOM='2.10'"}}});
    }

    void SendCriteria(const FolderCriteria& criteria)
    {
        SendMessage(View().GetSafeHwnd(), WM_FOLDER_HOST_CRITERIA, kWarrantHostTag, criteria);
        Settle();
    }

    void ClickTab(const QString& caption)
    {
        for (QPushButton* button : Widget(IDC_FOLDER_STRIP).findChildren<QPushButton*>()) {
            if (button->text() == caption) {
                button->click();
                Settle();
                return;
            }
        }
        FAIL() << "no tab " << caption.toStdString();
    }

    int FolderCountInFile()
    {
        return static_cast<int>(ParseFolderSettings(*ReadFileBytes(UserFile(kFolderSettingFile))).folders.size());
    }

    static FolderCriteria OwnPrice(double price)
    {
        return {.warrantKind = 0, .buyPriceType = 7, .buyPrice = price, .buyVolume = 2, .symbol = "2330"};
    }
};

TEST_F(FolderScreenTest, AFolderQueriesItsCriteriaPricesItsRowsAndSendsThem)
{
    Open(kScreen);
    SendCriteria(OwnPrice(1.5));
    EXPECT_EQ(LastService(), "eWBuyQuery");
    const ITSParam& params = LastParams();
    ASSERT_EQ(params.GetValues().size(), 30U);
    EXPECT_EQ(params.GetTextAt(0), "2330.TW");
    EXPECT_EQ(params.GetTextAt(10), "A");
    EXPECT_THAT(Grid().Column("權證"), ElementsAre(HasSubstr("030001"), HasSubstr("03003P")));
    EXPECT_THAT(Grid().Column("買進價"), ElementsAre("1.50", "1.50"));
    EXPECT_THAT(Grid().Column("張數"), ElementsAre("2", "2"));
    EXPECT_THAT(Grid().Column("認購售"), ElementsAre("認購", "認售"));
    EXPECT_TRUE(Grid().IsChecked(0, 0));

    // A price that is none prices nothing.
    for (const char* refused : {"", "-1", "0"}) {
        Type(IDC_FOLDER_PRICE, refused);
        Click(IDC_FOLDER_APPLY_PRICE);
    }
    EXPECT_THAT(TakeMessages(), ElementsAre("請輸入價格!!", "請輸入價格!!", "請輸入價格!!"));
    EXPECT_THAT(Grid().Column("買進價"), ElementsAre("1.50", "1.50"));
    Type(IDC_FOLDER_PRICE, "1.25");
    Click(IDC_FOLDER_APPLY_PRICE);
    EXPECT_THAT(Grid().Column("買進價"), ElementsAre("1.25", "1.25"));
    const std::optional<std::string> file = ReadFileBytes(UserFile("WarrFolderData-01.xml"));
    ASSERT_TRUE(file);
    EXPECT_THAT(DecodeText(*file), HasSubstr("fPrice='1.25'"));

    Grid().ClickCell(1, 0); // the put stays
    AcceptDialog();
    Click(IDC_FOLDER_SEND);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].symbol, "030001.TW");
    EXPECT_EQ(Tickets()[0].volume, 2000);
    EXPECT_EQ(Tickets()[0].price, 1.25);
}

TEST_F(FolderScreenTest, FoldersAndTheirEditedRowsOutlastARestart)
{
    Open(kScreen);
    SendCriteria(OwnPrice(1.5));
    Type(IDC_FOLDER_PRICE, "1.35");
    Click(IDC_FOLDER_APPLY_PRICE);
    Close();

    const FolderSettings settings = ParseFolderSettings(*ReadFileBytes(UserFile(kFolderSettingFile)));
    ASSERT_THAT(settings.folders, SizeIs(3));
    EXPECT_EQ(settings.folders[0]->criteria->symbol, "2330.TW");
    EXPECT_EQ(settings.folders[0]->criteria->buyPriceType, 7);

    Open(kScreen);
    EXPECT_THAT(Grid().Column("買進價"), ElementsAre("1.35", "1.35"));
    EXPECT_THAT(RequestedServices(), SizeIs(1)); // read from the file, not asked again

    // A damaged settings file gives the three default folders, with no rows.
    Close();
    ASSERT_TRUE(WriteFileBytes(UserFile(kFolderSettingFile), "<Result><FolderCount Setting='"));
    ASSERT_TRUE(WriteFileBytes(UserFile("WarrFolderData-01.xml"), "<Result><Data"));
    Open(kScreen);
    EXPECT_EQ(Grid().RowCount(), 0);
}

// Answers to a query that was replaced neither join the new rows nor get sent with them.
TEST_F(FolderScreenTest, ANewQueryForgetsTheOneBeforeIt)
{
    Open(kScreen);
    Broker().SetSilent("eWBuyQuery");
    SendCriteria(OwnPrice(1.5));
    SendCriteria(OwnPrice(1.6));
    Broker().SetReply("eWBuyQuery", Reply());
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_THAT(Grid().Column("買進價"), ElementsAre("1.60", "1.60"));
}

// Showing a folder again must not read its file back over what the user typed and has not saved yet.
TEST_F(FolderScreenTest, FoldersComeAndGoAndAFolderShownAgainKeepsItsUnsavedEdits)
{
    Open(kScreen);
    SendCriteria(OwnPrice(1.5));
    Grid().EditCell(0, "張數", "7");
    ClickTab("資料夾2");
    EXPECT_EQ(Grid().RowCount(), 0);
    ClickTab("資料夾1");
    EXPECT_EQ(Grid().Cell(0, "張數"), "7");

    AnswerMenu("新增資料夾");
    Click(IDC_FOLDER_MENU);
    EXPECT_EQ(FolderCountInFile(), 4);
    ClickTab("資料夾4");
    AnswerMenu("刪除資料夾");
    Click(IDC_FOLDER_MENU);
    EXPECT_EQ(FolderCountInFile(), 3);
    const FolderSettings settings = ParseFolderSettings(*ReadFileBytes(UserFile(kFolderSettingFile)));
    EXPECT_EQ(settings.folders.back()->number, 3);
}

TEST_F(FolderScreenTest, ARenamedFolderKeepsItsNameAcrossARestart)
{
    Open(kScreen);
    ClickTab("資料夾2");
    // An empty name is refused and the dialog stays.
    OnDialog([&] {
        Type(IDC_FOLDER_NAME, "  ");
        Click(IDC_OK);
        Type(IDC_FOLDER_NAME, "短線權證");
        Click(IDC_OK);
    });
    AnswerMenu("重新命名資料夾");
    Click(IDC_FOLDER_MENU);
    EXPECT_THAT(TakeMessages(), ElementsAre("請輸入資料夾名稱"));
    const FolderSettings settings = ParseFolderSettings(*ReadFileBytes(UserFile(kFolderSettingFile)));
    ASSERT_EQ(settings.folders.size(), 3U);
    EXPECT_EQ(settings.folders[1]->name, "短線權證");

    Close();
    Open(kScreen);
    ClickTab("短線權證");
    EXPECT_EQ(FolderCountInFile(), 3);
}

} // namespace
