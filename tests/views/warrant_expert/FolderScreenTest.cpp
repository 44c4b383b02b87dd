#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "resources/warrant_expert/Forms.h"
#include "tests/support/GridInput.h"
#include "tests/support/ScreenTest.h"
#include "views/warrant_expert/FolderFiles.h"
#include "views/warrant_expert/WarrFolderView.h"

#include "framework/host/WarrantMessages.h"

#include <QImage>
#include <QPushButton>
#include <QScreen>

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

    // The strip's tabs are its checkable buttons; a closed tab's button is hidden until it is deleted.
    Texts TabCaptions()
    {
        Texts captions;
        for (const QPushButton* button : Widget(IDC_FOLDER_STRIP).findChildren<QPushButton*>()) {
            if (button->isCheckable() && !button->isHidden())
                captions.push_back(button->text().toStdString());
        }
        return captions;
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

// A new folder's criteria buy at the limit down and size no row: after a query every row is ticked, priced by the
// name of that price, at 0 lots. Sending them is refused at the first row, which the message names.
TEST_F(FolderScreenTest, TheDefaultCriteriaTickEveryRowAtTheLimitDownAndTheRefusalNamesTheRow)
{
    Open(kScreen);
    SendCriteria({.warrantKind = 0, .buyPriceType = 1, .buyVolume = -1, .symbol = "2330"});
    EXPECT_TRUE(Grid().IsChecked(0, 0) && Grid().IsChecked(1, 0));
    EXPECT_THAT(Grid().Column("買進價"), ElementsAre("跌停", "跌停"));
    EXPECT_THAT(Grid().Column("張數"), ElementsAre("0", "0"));
    // Every row that cannot go is named with its reason, and the trader is told that nothing is left to send.
    Click(IDC_FOLDER_SEND);
    EXPECT_THAT(TakeMessages(), ElementsAre("下列 2 筆委託無法送出：\n台積電示範購01(030001)：委託數量必須大於0\n"
                                            "台積電示範售03(03003P)：委託數量必須大於0\n\n沒有可送出的委託。"));
    EXPECT_THAT(Tickets(), IsEmpty());

    // With lots on the first row only, the second is named and the first goes once the trader agrees.
    Grid().EditCell(0, "張數", "2");
    AnswerMessage(DialogResult::Ok);
    AcceptDialog();
    Click(IDC_FOLDER_SEND);
    EXPECT_THAT(TakeMessages(), ElementsAre("下列 1 筆委託無法送出：\n台積電示範售03(03003P)：委託數量必須大於0\n\n"
                                            "其餘 1 筆委託將送出，確定要送出嗎？",
                                            "已送出 1 筆委託，1 筆無法送出，未送出。"));
    EXPECT_THAT(SentPieces(), ElementsAre(std::pair(CString("030001.TW"), 2000)));
}

// The figures that move with the market follow each quote of the warrant; its days and strike are taken when the row
// is priced, and a quote without a figure leaves the cell as it was.
TEST_F(FolderScreenTest, ARowsMarketFiguresFollowTheWarrantsQuote)
{
    const auto quoteWith = [&](const CString& leverage, const CString& volatility, const CString& strike) {
        Quote quote;
        quote.numbers[QuoteField::LastPrice] = 2.10;
        quote.texts = {{QuoteField::WarrantEffectiveLeverage, leverage},
                       {QuoteField::WarrantImpliedVolatility, volatility},
                       {QuoteField::WarrantBidImpliedVolatility, "31.456"},
                       {QuoteField::WarrantAskImpliedVolatility, "33"},
                       {QuoteField::WarrantMoneynessPercent, "-4.75"},
                       {QuoteField::WarrantRemainingDays, "118"},
                       {QuoteField::WarrantStrike, strike}};
        Broker().Feed().SetQuote("030001.TW", quote);
        Settle();
    };
    quoteWith("5.30", "32.1", "951");
    Open(kScreen);
    SendCriteria(OwnPrice(1.5));
    const struct
    {
        const char* column;
        CString first;
        CString moved; // after a quote of leverage 6.01, volatility 35 and strike 0
    } cells[] = {
        {"有效槓桿", "5.30", "6.01"},   {"隱含波動率", "32.10", "35.00"}, {"買隱波", "31.46", "31.46"},
        {"賣隱波", "33.00", "33.00"},   {"價內外", "-4.75", "-4.75"},     {"剩餘天數", "118", "118"},
        {"履約價", "951.00", "951.00"},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(Grid().Cell(0, cell.column), cell.first) << cell.column;
    // A later quote draws again the cells that follow it, in sight, though not the whole grid.
    QTableView& table = GridInput::Table(Grid().Control());
    const GridInput::PaintedRegions regions(*table.viewport());
    quoteWith("6.01", "35", "0");
    for (const auto& cell : cells)
        EXPECT_EQ(Grid().Cell(0, cell.column), cell.moved) << cell.column;
    const auto inSight = [&](const char* caption) {
        for (int column = 0; column < table.model()->columnCount(); ++column) {
            if (FromQt(table.model()->headerData(column, Qt::Horizontal).toString()) == caption)
                return table.visualRect(table.model()->index(0, column)).intersected(table.viewport()->rect());
        }
        return QRect();
    };
    ASSERT_FALSE(inSight("成交價").isEmpty());
    for (const char* moved : {"成交價", "有效槓桿", "隱含波動率", "買隱波"}) {
        if (const QRect cell = inSight(moved); !cell.isEmpty()) {
            EXPECT_TRUE(regions.painted.contains(cell)) << moved;
        }
    }
    EXPECT_FALSE(regions.painted.contains(inSight("權證")));
    // What is on the screen then is what a redraw of the whole grid shows.
    QWidget& window = *table.window();
    const auto onScreen = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
    const QImage shown = onScreen();
    table.viewport()->update();
    Settle();
    EXPECT_EQ(shown, onScreen());
    // A quote without the figures leaves them; the reply's figures stand for a warrant that the quote has none of.
    Broker().Feed().SetQuote("030001.TW", Quote{.numbers = {{QuoteField::LastPrice, 2.10}}});
    Settle();
    EXPECT_EQ(Grid().Cell(0, "有效槓桿"), "6.01");
    EXPECT_EQ(Grid().Cell(1, "有效槓桿"), "4.00");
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
    // The rows read from the file follow their quotes as the queried ones do.
    Broker().Feed().SetQuote("030001.TW", Quote{.numbers = {{QuoteField::LastPrice, 2.20}}});
    Settle();
    EXPECT_EQ(Grid().Cell(0, "成交價"), "2.20");

    // A damaged settings file gives the three default folders, with no rows.
    Close();
    ASSERT_TRUE(WriteFileBytes(UserFile(kFolderSettingFile), "<Result><FolderCount Setting='"));
    ASSERT_TRUE(WriteFileBytes(UserFile("WarrFolderData-01.xml"), "<Result><Data"));
    Open(kScreen);
    EXPECT_EQ(Grid().RowCount(), 0);
}

// A row read from the file shows the quote of now of its own warrant once the feed answers the screen's subscription,
// and after that its own warrant's quotes, whatever the other rows' quotes do.
TEST_F(FolderScreenTest, ARowReadFromTheFileShowsItsOwnWarrantsQuoteOfNow)
{
    Broker().Feed().SetQuote("03003P.TW", Quote{.numbers = {{QuoteField::LastPrice, 1.10}}});
    Settle();
    Open(kScreen);
    SendCriteria(OwnPrice(1.5));
    ASSERT_EQ(Grid().Cell(1, "成交價"), "1.10");
    Close();
    // The second warrant trades while the screen is closed: the figure saved with the row is no longer the price.
    Broker().Feed().SetQuote("03003P.TW", Quote{.numbers = {{QuoteField::LastPrice, 1.30}}});
    Settle();
    Open(kScreen);
    EXPECT_EQ(Grid().Cell(1, "成交價"), "1.30");
    Broker().Feed().SetQuote("030001.TW", Quote{.numbers = {{QuoteField::LastPrice, 2.20}}});
    Settle();
    EXPECT_EQ(Grid().Cell(0, "成交價"), "2.20");
    EXPECT_EQ(Grid().Cell(1, "成交價"), "1.30");
    Broker().Feed().SetQuote("03003P.TW", Quote{.numbers = {{QuoteField::LastPrice, 1.40}}});
    Settle();
    EXPECT_EQ(Grid().Cell(0, "成交價"), "2.20");
    EXPECT_EQ(Grid().Cell(1, "成交價"), "1.40");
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
    // A folder follows quotes only while it has rows: emptied and queried again, its new rows follow theirs.
    Click(IDC_FOLDER_CLEAR);
    Settle();
    EXPECT_EQ(Grid().RowCount(), 0);
    SendCriteria(OwnPrice(1.7));
    Broker().Feed().SetQuote("030001.TW", Quote{.numbers = {{QuoteField::LastPrice, 2.30}}});
    Settle();
    EXPECT_EQ(Grid().Cell(0, "成交價"), "2.30");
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

// A screen that was made but never set up has read no folders, so it must not write its empty state over the file.
TEST_F(FolderScreenTest, AScreenNeverSetUpLeavesTheFoldersFileAlone)
{
    Open(kScreen);
    AnswerMenu("新增資料夾");
    Click(IDC_FOLDER_MENU);
    Close();
    const std::optional<std::string> saved = ReadFileBytes(UserFile(kFolderSettingFile));
    ASSERT_TRUE(saved);
    ASSERT_EQ(FolderCountInFile(), 4);

    std::unique_ptr<CFormView> unused = CRuntimeClass::FromName(kScreen)->CreateObject();
    unused->Create(&Host());
    unused->DestroyWindow();
    unused.reset();
    EXPECT_EQ(ReadFileBytes(UserFile(kFolderSettingFile)), saved);
}

// The rows go with the connection, and their count with them: no count stands over an empty grid. They come back
// with the line, count and all, as they were left.
TEST_F(FolderScreenTest, AReconnectTakesTheCountWithTheRowsAndBringsThemBack)
{
    Open(kScreen);
    SendCriteria(OwnPrice(1.5));
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Text(IDC_FOLDER_COUNT), "2筆");

    Disconnect();
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(Text(IDC_FOLDER_COUNT), "");
    Connect();
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Text(IDC_FOLDER_COUNT), "2筆");
}

// The rows come ticked: one click on the header clears them all and the next ticks them all, and the count says so
// each time, as it does for a row's own box.
TEST_F(FolderScreenTest, TheHeaderTogglesEveryTickAtOneClickAndTheCountFollows)
{
    Open(kScreen);
    SendCriteria(OwnPrice(1.5));
    ASSERT_EQ(Grid().RowCount(), 2);
    ASSERT_TRUE(Grid().IsChecked(0, "選取") && Grid().IsChecked(1, "選取"));
    Grid().ClickHeader("選取");
    EXPECT_FALSE(Grid().IsChecked(0, "選取") || Grid().IsChecked(1, "選取"));
    EXPECT_EQ(Text(IDC_FOLDER_COUNT), "");
    Grid().ClickCell(1, "選取");
    EXPECT_EQ(Text(IDC_FOLDER_COUNT), "1筆");
    // Some ticked: the click clears them.
    Grid().ClickHeader("選取");
    EXPECT_EQ(Text(IDC_FOLDER_COUNT), "");
    Grid().ClickHeader("選取");
    EXPECT_TRUE(Grid().IsChecked(0, "選取") && Grid().IsChecked(1, "選取"));
    EXPECT_EQ(Text(IDC_FOLDER_COUNT), "2筆");
}

// After a disconnection the next initial update builds the tabs again from the file: each folder once, with the
// edits that the disconnection took off the grid.
TEST_F(FolderScreenTest, ASetUpAfterADisconnectionShowsEachFolderOnceWithItsEdits)
{
    Open(kScreen);
    const Texts captions = TabCaptions();
    ASSERT_EQ(captions.size(), 4U);
    SendCriteria(OwnPrice(1.5));
    Grid().EditCell(0, "張數", "7");

    Disconnect();
    Connect();
    View().Dispatch([&] { View().OnInitialUpdate(); });
    Settle();
    EXPECT_EQ(TabCaptions(), captions);
    EXPECT_THAT(Grid().Column("張數"), ElementsAre("7", "2"));
    Close();
    EXPECT_EQ(FolderCountInFile(), 3);
}

} // namespace
