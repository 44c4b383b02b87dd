/*
 * Drives the probe view as a user would and checks what leaves it: tickets, quote subscriptions,
 * exported files, handovers to the host and notices. Most tests set a reply, open the view, query,
 * act on the grid and then read what the broker, the disk or the host received. Dialog answers are
 * set before the action that opens the dialog, because that action does not return until the
 * dialog has ended.
 */
#include "framework/dialogs/HtmlMessageDlg.h"
#include "platform/base/Files.h"
#include "resources/common/Strings.h"
#include "tests/framework/ProbeView.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using ReportViewTest = ProbeTest;
using enum CProbeView::Item;

TEST_F(ReportViewTest, SendsExactlyTheTickedRowsOnceTheyAreConfirmed)
{
    SetStocks({"2330", "2317", "2303"});
    CProbeView& view = OpenProbe();
    Query(Customer::kSavingsAccount);
    // The click on the check header ticks all three rows, and the click on the 2317 cell below
    // takes one tick away.
    Grid().ClickHeader(CheckItem);
    Grid().ClickHeader(NameItem);
    Grid().ClickCell(Grid().FindRow(NameItem, "2317"), CheckItem);

    // No answer to the confirmation has been set yet, so nothing may be sent.
    EXPECT_EQ(view.RunOrderCommand(), OrderOutcome::NotSent);
    EXPECT_THAT(Tickets(), IsEmpty());

    AcceptDialog();
    EXPECT_EQ(view.RunOrderCommand(), OrderOutcome::Sent);
    ASSERT_THAT(Tickets(), SizeIs(2));
    // Tickets follow the order of the reply, 2330 before 2303, although the name header was
    // clicked to sort the rows.
    EXPECT_EQ(Tickets()[0].symbol, "2330.TW");
    EXPECT_EQ(Tickets()[1].symbol, "2303.TW");
    EXPECT_EQ(Tickets()[1].account.accountId, Customer::kSavingsAccount);
}

TEST_F(ReportViewTest, EachStepOfThePipelineCanStopIt)
{
    Broker().SetReply(kProbeService, ReplyOf({"CODE='2330'", "NAME='no order'"}));
    // With this setting at 0 no confirmation opens, so the last Send goes out without
    // AcceptDialog.
    DealMgr()->GetTradeSetting().stockOptions = 0;
    CProbeView& view = OpenProbe();
    Query();
    Grid().ClickCell(0, CheckItem);

    view.prepareAnswer = OrderOutcome::NotPrepared;
    EXPECT_EQ(view.RunOrderCommand(), OrderOutcome::NotPrepared);
    // Each answer is put back before the next one changes, so that only one step stops the
    // pipeline at a time.
    view.prepareAnswer = OrderOutcome::Prepared;
    view.checkAnswer = OrderOutcome::Refused;
    EXPECT_EQ(view.RunOrderCommand(), OrderOutcome::Refused);
    view.checkAnswer = OrderOutcome::Checked;
    view.pendingCommand.reset();
    EXPECT_EQ(view.RunOrderCommand(), OrderOutcome::NoCommand);
    // Row 1 has a name but no code, hence no order to collect.
    Grid().ClickButton(1, RowCommand::Send);
    EXPECT_EQ(view.rowOutcome, OrderOutcome::NotCollected);
    Grid().ClickButton(0, RowCommand::Buy); // asks nothing of the server
    EXPECT_EQ(view.rowOutcome, OrderOutcome::NotSent);
    EXPECT_THAT(Tickets(), IsEmpty());

    // A row button brings its own command, so this sends although pendingCommand is still empty.
    Grid().ClickButton(0, RowCommand::Send);
    EXPECT_EQ(view.rowOutcome, OrderOutcome::Sent);
    EXPECT_THAT(Tickets(), SizeIs(1));
    EXPECT_THAT(DialogTitles(), IsEmpty());
}

TEST_F(ReportViewTest, PricesFollowTheQuotesOfThePresentRowsOnly)
{
    SetStocks({"2330", "2317"});
    CProbeView& view = OpenProbe();
    Query();
    const CString other = Grid().Cell(1, PriceItem);
    Broker().Feed().SetLastPrice("2330.TW", 1005);
    EXPECT_THAT(Grid().Column(PriceItem), ElementsAre("1,005.00", other));
    // The feed has already brought this price into the cell, so a second update finds nothing to
    // change.
    EXPECT_FALSE(view.UpdateListedQuoteCells("2330.TW", PriceItem));

    SetStocks({"2330"});
    Query();
    EXPECT_THAT(Grid().Column(PriceItem), ElementsAre("1,005.00"));
    // The new reply no longer lists 2317, so its subscription must end and a later price for it
    // must touch no cell.
    EXPECT_FALSE(Broker().Feed().IsSubscribed("2317.TW"));
    Broker().Feed().SetLastPrice("2317.TW", 180);
    EXPECT_FALSE(view.UpdateListedQuoteCells("2317.TW", PriceItem));
}

TEST_F(ReportViewTest, ExportsBig5WithEveryColumnInItsPlace)
{
    // The texts contain the separator and a line break. In the file the commas are dropped and the
    // break becomes a space, so "a,b&#10;c" ends as "ab c" and the columns stay aligned.
    Broker().SetReply(kProbeService, ReplyOf({"CODE='2330' NAME='許,功' NOTE='0050'", "NOTE='a,b&#10;c'"}));
    CProbeView& view = OpenProbe();
    Query();
    Broker().Feed().SetLastPrice("2330.TW", 1005);
    view.m_report.FindColumn(CheckItem)->SetVisible(false);

    // The chosen name does not end in .csv, so the extension is added and the file is
    // report.txt.csv.
    AnswerFileDialog(UserFile("report.txt"));
    view.ExportCsvRows(std::vector<int>{CheckItem, NameItem, SymbolCodeItem, PriceItem, NoteItem});
    // The price is written as 1005.00, without the grouping comma shown in the grid. The tab
    // before 0050 marks it as text, which keeps its leading zeros in a spreadsheet.
    EXPECT_EQ(
        ReadFileBytes(UserFile("report.txt.csv")),
        "\xB0\xD3\xAB\x7E,\t\xB0\xD3\xAB\x7E\xA5\x4E\xBD\x58,\t\xB2\x7B\xBB\xF9,\t\xC4\xB5\xA5\xDC\xB0\x54\xAE\xA7\r\n"
        "\xB3\x5C\xA5\x5C,\t2330.TW,1005.00,\t0050\r\n"
        " ,\t,0,\tab c\r\n");
}

TEST_F(ReportViewTest, AColumnThatIsOnlyExportedGoesWithTheColumnBeforeIt)
{
    CProbeView& view = OpenProbe();
    Query();
    view.m_report.FindColumn(SymbolCodeItem)->SetVisible(true);
    // An export-only column stays hidden even when asked to show.
    EXPECT_FALSE(view.m_report.FindColumn(SymbolCodeItem)->IsVisible());
    // The code column follows the visibility of the column listed just before it. After the hidden
    // check column it is left out; after the price it is written, although the hidden button
    // column comes first.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{NameItem, SymbolCodeItem, PriceItem}, "2330,\t2330.TW,1015.00\r\n"},
        {{CheckItem, SymbolCodeItem, PriceItem}, "1015.00\r\n"},
        {{ButtonItem, PriceItem, SymbolCodeItem}, "1015.00,\t2330.TW\r\n"},
    };
    view.m_report.FindColumn(CheckItem)->SetVisible(false);
    view.m_report.FindColumn(ButtonItem)->SetVisible(false);
    for (const auto& [columns, row] : cases) {
        AnswerFileDialog(UserFile("codes.csv"));
        view.ExportCsvRows(columns);
        const CString file = ReadFileBytes(UserFile("codes.csv")).value_or("");
        // Skips the heading line. Were the file absent, find would give npos, npos + 1 is 0 and
        // the empty text would fail the comparison without throwing.
        EXPECT_EQ(file.substr(file.find('\n') + 1), row);
    }
}

TEST_F(ReportViewTest, ASaveThatFailsMidwayLeavesTheEarlierFileWhole)
{
    CProbeView& view = OpenProbe();
    Query();
    ASSERT_TRUE(view.SaveUserFile("Settings.xml", "<a/>"));
    ASSERT_TRUE(WriteFileBytes(UserFile("rows.csv"), "old"));

    // Both earlier files are written before the limit starts. It lasts to the end of the test, so
    // it stops the export as well as the settings file, whose new text of 24 characters exceeds 8.
    const CFileSizeLimit limit(8);
    EXPECT_FALSE(view.SaveUserFile("Settings.xml", "<longer-than-the-limit/>"));
    EXPECT_EQ(view.ReadUserFile("Settings.xml"), "<a/>");

    AnswerFileDialog(UserFile("rows.csv"));
    Click(IDC_EXPORT);
    EXPECT_THAT(Messages(), Contains("無法寫入檔案 " + UserFile("rows.csv")));
    EXPECT_EQ(ReadFileBytes(UserFile("rows.csv")), "old");
}

TEST_F(ReportViewTest, HandsOrdersAndTabsToTheHost)
{
    CProbeView& view = OpenProbe();
    const COrder order{.symbol = "2317.TW", .side = Side::Sell, .price = 180, .volume = 2000};
    // An option combination is declined, while Hong Kong and stock orders are accepted and each
    // replaces what the trade bar held.
    EXPECT_FALSE(view.PrefillTradeDialog({.dealKind = DealKind::OptionCombo, .symbol = "TXO"}));
    EXPECT_TRUE(view.PrefillTradeDialog({.dealKind = DealKind::HongKong, .symbol = "0700.HK"}));
    EXPECT_EQ(TradeBarOrder().symbol, "0700.HK");
    EXPECT_TRUE(view.PrefillTradeDialog(order));
    EXPECT_EQ(TradeBarOrder().symbol, "2317.TW");
    EXPECT_EQ(TradeBarOrder().volume, 2000);

    EXPECT_TRUE(view.ShowInOrderEntry(order));
    EXPECT_EQ(LastHandover(HandoverKind::HostOrder).command, HostOrderCommand::FillOrderEntry);
    EXPECT_TRUE(view.ShowInOrderListTab({order, order}));
    EXPECT_EQ(LastHandover(HandoverKind::HostOrder).command, HostOrderCommand::ShowInOrderTab);
    EXPECT_EQ(LastHandover(HandoverKind::HostOrder).orders.size(), 2u);

    view.ActivateTradeTab(DealKind::Stock, 2, 0);
    EXPECT_EQ(Host().GetCurSel(), 2);
    // A stock tab is selected in the host itself, but the emerging one is handed over and is read
    // after Settle.
    view.ActivateTradeTab(DealKind::Emerging, 1, 0);
    Settle();
    EXPECT_EQ(LastHandover(HandoverKind::TradeTab).tab, TradeTab::Emerging);
    // Filling in or showing an order must never place it.
    EXPECT_THAT(Tickets(), IsEmpty());
}

TEST_F(ReportViewTest, ShowsTheFooterThatTheServiceHasForIt)
{
    const DWORD footerId = Settings().Screen("CProbeView").footerId;
    // The footer is entered under the id from the screen's own settings, before the view opens and
    // takes its height.
    DealMgr()->GetTradeService(Customer::kServiceId)->footers[footerId] = {.html = "僅供參考", .height = 40};
    EXPECT_EQ(OpenProbe().GetFooterHeight(), 40);
    EXPECT_EQ(Page(IDC_FOOTER), "僅供參考");
    EXPECT_EQ(Widget(IDC_FOOTER).height(), 40);
}

TEST_F(ReportViewTest, TheControlsMoveUpWhenTheHostWantsNoTitleBand)
{
    CProbeView& view = OpenProbe({.title = IDS_TITLE_QUOTA, .autoQuery = true});
    // Measured before the second OnInitialUpdate, which lays the controls out again without the
    // title band.
    const int gridHeight = Widget(IDC_REPORT).height();
    view.EnableIndicator(false);
    view.OnInitialUpdate();
    Settle();
    EXPECT_FALSE(IsShown(IDC_TITLE));
    EXPECT_GT(Widget(IDC_REPORT).height(), gridHeight);
}

TEST_F(ReportViewTest, ANoticeShowsItsTextAndTellsOkFromClosing)
{
    // DoModal returns only once the dialog has ended, so the steps to run inside it are set first.
    OnDialog([this] {
        EXPECT_EQ(PageText(), "系統公告");
        Click(IDC_OK);
    });
    EXPECT_EQ(CHtmlMessageDlg(&Host(), CHtmlMessageDlg::Mode::HtmlText, "<b>系統公告</b>").DoModal(), DialogResult::Ok);
    // A notice without text gives Close, so a caller does not take it for one that was
    // acknowledged.
    EXPECT_EQ(CHtmlMessageDlg(&Host(), CHtmlMessageDlg::Mode::HtmlText, "").DoModal(), DialogResult::Close);
}

} // namespace
