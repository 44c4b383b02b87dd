// Every screen test rests on the fixture acting as a user would.
#include "framework/controls/ViewMessage.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/Menu.h"
#include "tests/host/ProbeScreen.h"
#include "tests/support/ScreenTest.h"

namespace {

using FixtureTest = ScreenTest;

TEST_F(FixtureTest, WorksControlsAndGrid)
{
    Broker().SetReply(CProbeScreen::kService, "2330,2317");
    SetConfig(ConfigKey::MonthsBack, 3);
    Open(CProbeScreen::kClass, 4);
    EXPECT_EQ(View<CProbeScreen>().GetConfigInt(ConfigKey::MonthsBack), 3);
    Type(IDC_SYMBOL, "舊");
    Type(IDC_SYMBOL, "台積 A1");
    SetDate(IDC_DATE_FROM, 20260102);
    Query(Customer::kBranchAccount);

    EXPECT_EQ(LastParams(), (ITSParam{"x台積 A1", 20260102, ITSParam::Unset{}}));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kBranchAccount));
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/01/02");
    EXPECT_THAT(TakeMessages(), ElementsAre("查詢完成"));
    EXPECT_EQ(List(), (TextRows{{"筆數", "2"}}));

    // The reply lists 2330 first. The edit goes to that row, the sort by 商品 then moves it second,
    // and its 25 has to move with it.
    Grid().EditCell(0, "序號", "25");
    Grid().ClickHeader("商品");
    EXPECT_THAT(Grid().Lines(), ElementsAre("2317|1", "2330|25"));
    EXPECT_EQ(Grid().Cell(0, "帳號"), Customer::kBranchAccount);

    Disconnect();
    EXPECT_THROW(Query(), std::logic_error);
}

TEST_F(FixtureTest, AnswersPopupsInTurnAndDismissesTheRest)
{
    CViewBase& view = Open(CProbeScreen::kClass);
    // One answer is queued and the first box uses it up; the second box is dismissed, which a
    // yes-or-no question reports as No.
    AnswerMessage(DialogResult::Yes);
    EXPECT_EQ(ShowViewMessage(&view, "一", MessageIcon::Question, MessageButtons::YesNo), DialogResult::Yes);
    EXPECT_EQ(ShowViewMessage(&view, "二", MessageIcon::Question, MessageButtons::YesNo), DialogResult::No);
    EXPECT_THAT(Messages(), ElementsAre("一", "二"));

    CMenu menu;
    // This item begins with the text of the next one, so choosing by a partial match would return
    // 1 instead of 2.
    menu.AppendMenu(1, "全部取消");
    menu.AppendMenu(2, "全部");
    AnswerMenu("全部");
    EXPECT_EQ(menu.TrackPopupMenu(view), 2U);
    EXPECT_EQ(menu.TrackPopupMenu(view), std::nullopt);

    const FileDialogOptions options{.fileName = "額度.csv", .defaultExtension = "csv"};
    // The chosen name has no extension and gets the default one. The second dialog has no answer
    // left and returns an empty path.
    AnswerFileDialog(UserFile("out"));
    EXPECT_EQ(ShowFileDialog(&view, options), UserFile("out.csv"));
    EXPECT_EQ(ShowFileDialog(&view, options), "");
    EXPECT_EQ(LastProposedFile(), "額度.csv");

    EXPECT_TRUE(OpenInSystemBrowser("https://broker.example/a?b=1"));
    EXPECT_THAT(BrowserAddresses(), ElementsAre("https://broker.example/a?b=1"));
}

TEST_F(FixtureTest, ADialogThatRefusesToCloseDoesNotHangTheTest)
{
    struct CStubbornDlg : CDialog
    {
        CStubbornDlg() : CDialog(Form{IDD_VIEW_BASE, Title{"固執"}, OkCancel{}}, nullptr) {}
        // The base OnCancel is not called, so the dialog stays open after the cancel; DoModal has
        // to return all the same.
        void OnCancel() override { ShowViewMessage(this, "不可取消"); }
    };
    EXPECT_EQ(CStubbornDlg().DoModal(), DialogResult::Cancel);
    EXPECT_THAT(DialogTitles(), ElementsAre("固執"));
    EXPECT_THAT(Messages(), ElementsAre("不可取消"));
}

TEST_F(FixtureTest, ActsInsideADialogEvenWhileItsViewIsClosed)
{
    CViewBase& view = Open(CProbeScreen::kClass);
    const COrder order{.symbol = "2330.TW",
                       .side = Side::Buy,
                       .priceKind = PriceKind::LimitUp,
                       .volume = 2000,
                       .accountId = Customer::kMainAccount};
    // SendOrder opens a modal dialog and waits in it, so what happens inside is set beforehand.
    // 2000 shares show as 2張. The view closes while the dialog is open, and OK must still send one
    // ticket.
    OnDialog([&] {
        EXPECT_THAT(List(), ElementsAre(Contains("2張")));
        Close();
        Click(IDC_OK);
    });
    DealMgr()->SendOrder({order}, OrderAction::New, &view, nullptr, true);
    EXPECT_THAT(Tickets(), SizeIs(1));
}

TEST_F(FixtureTest, ReadsAPage)
{
    Open(CProbeScreen::kClass);
    // The script adds 1 and 1: Page gives the source with the script in it, PageText the text
    // after it ran.
    View<CProbeScreen>().page.SetHtmlText("<p>公告<script>document.write(1 + 1)</script>");
    EXPECT_THAT(Page(), HasSubstr("<script>"));
    EXPECT_EQ(PageText(), "公告2");
}

} // namespace
