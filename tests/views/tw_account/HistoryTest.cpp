/*
 * Checks the screens of past orders and past fills from the request to the grid, the dialogs and
 * the exported file. Most tests share one reply of four orders that the fixture hands to the
 * broker before a screen opens. A reply is kept with the account and symbol it was asked for, and
 * the grid is rebuilt from it when the board is chosen, the account changes or the screen reopens,
 * without a new request. Two tests use the plain base fixture and so the broker's own sample data.
 */
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/Palette.h"
#include "resources/dialogs/Forms.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kOrders = "CViewVorlStockHisOrder";
constexpr const char* kFills = "CViewVorlStockHisMatch";
// The end date that both screens send when a test sets none; the fills start on it as well.
constexpr int kYesterday = 20260317;

// Four orders that differ where the screen must decide. The first is a margin purchase partly
// filled and partly cancelled. The second was refused and has an error code but no order number.
// The third is an odd-lot sale at the market price. The fourth has the same PriceType without
// MARKETPRICETYPE, which makes it a limit-up price instead.
const std::vector<CString> kOrderRows = {
    "OID='1' OrderNo='A01' CreateTime='20260316 090005.012' TDate='20260316' TT='0' OT='3' BS='B' StockID='2330' "
    "Qoriginal='5000' Qcurrent='3000' Qmatched='1000' Price='1005' MatchPrice='1002.5' State='1' StateMsg='部分成交' "
    "ORDCOND='3' Source='語音'",
    "OID='2' CreateTime='20260313 101500.000' TDate='' TT='9' OT='0' BS='S' StockID='6999' Qoriginal='999' "
    "Qcurrent='999' Price='78' State='0' StateMsg='委託失敗' Code='E12' CodeMsg='庫存不足' CID='T'",
    "OID='3' OrderNo='A03' TT='13' OT='0' DAYTRD='10' BS='S' StockID='2317' Qoriginal='1200' Qcurrent='1200' "
    "Price='181' PriceType='1' MARKETPRICETYPE='1' State='1' StateMsg='委託成功'",
    "OID='4' OrderNo='A04' TT='0' OT='0' BS='B' StockID='2330' Qoriginal='1000' Qcurrent='1000' Price='0' "
    "PriceType='1' State='1'",
};

class HistoryTest : public ScreenTest
{
protected:
    // Set before any test opens a screen, so that a query made on opening gets these rows too.
    HistoryTest() { Broker().SetReply("eQueryHisOrder", ReplyOf(kOrderRows)); }

    Texts OrderNumbers() { return Grid().Column("委託書號"); }
};

TEST_F(HistoryTest, ShowsEveryOrderOfTheReply)
{
    // The second order names no Source, so its CID 'T' is looked up in these texts.
    Settings().orderTexts["T"] = "臨櫃";
    Open(kOrders);
    SetDate(IDC_DATE_FROM, 20260302);
    Query();

    EXPECT_EQ(LastParams(), (ITSParam{"x", 20260302, kYesterday, "0", "", -1}));
    // The cancelled volume is the original less the current one: 5000 - 3000 is 2 lots. An order
    // without a number shows its OID, here 2. Odd-lot and emerging volumes below a lot are given
    // in shares, such as 999股.
    EXPECT_THAT(
        Grid().Lines(),
        ElementsAre("2026/03/16 09:00:05.012|A01|整股|IOC|融資買進|台積電(2330)|5|1005.00|2|1|1002.500|部分成交|語音|",
                    "2026/03/13 10:15:00.000|2|興櫃|ROD|現股賣出|晨星生技(6999)|999股|78.00|0股|||委託失敗|臨櫃|",
                    "|A03|盤中零股|ROD|現沖先賣|鴻海(2317)|1,200股|市價|0股|||委託成功||",
                    "|A04|整股|ROD|現股買進|台積電(2330)|1|漲停|0|||||"));
    EXPECT_EQ(Grid().Metrics(0, "委託狀態").color, kBuyColor);
    // This order has no error code, so its state leads to no dialog.
    EXPECT_FALSE(Grid().Metrics(0, "委託狀態").link);
    EXPECT_EQ(Grid().Metrics(1, "類別").color, kBlack);
    EXPECT_EQ(Grid().Metrics(2, "類別").color, RGB(0, 212, 0));
}

TEST_F(HistoryTest, SortsByValueUntilTheRowsAreRebuilt)
{
    Open(kOrders);
    Query();
    Grid().ClickHeader("委託量"); // 999 and 1,200 odd shares both go below one lot
    // Equal volumes keep the order of the reply: 2 and A03 both count as 0 lots, then come 1 lot
    // and 5.
    EXPECT_THAT(OrderNumbers(), ElementsAre("2", "A03", "A04", "A01"));
    Grid().ClickHeader("類別");
    EXPECT_THAT(OrderNumbers(), ElementsAre("A04", "A01", "2", "A03"));
    // The record is asked for by its place on the screen, so after the sort row 0 must give order
    // 4 and not the first of the reply.
    const COrder first = std::get<OrderRow>(View().GetRecordData(0)).order;
    EXPECT_EQ(first.orderId, "4");
    EXPECT_EQ(first.accountId, Customer::kMainAccount);

    // Choosing a board builds the rows anew from the kept reply. The sort is lost with it: A01
    // stands before A04 again, as in the reply.
    Select(IDC_TRADE_TYPE, "整股");
    EXPECT_THAT(OrderNumbers(), ElementsAre("A01", "A04"));
    Select(IDC_TRADE_TYPE, "定價");
    EXPECT_THAT(OrderNumbers(), IsEmpty());
    // No choice above sent a request or a message. The query below does give the message, although
    // its reply holds four orders, because none is left for the chosen board.
    EXPECT_THAT(RequestedServices(), SizeIs(1));
    EXPECT_THAT(Messages(), IsEmpty());
    Query();
    EXPECT_THAT(Messages(), ElementsAre("查無資料"));
}

TEST_F(HistoryTest, KeepsAReplyWithItsOwnAccountAndSymbol)
{
    Open(kOrders);
    Type(IDC_SYMBOL, " 2330 台積電");
    Query();
    // The broker answers with all four orders whatever is asked, so it is the screen that drops
    // those of other stocks.
    EXPECT_THAT(OrderNumbers(), ElementsAre("A01", "A04"));

    // The query for the savings account fails, which must not let the main account's reply appear
    // under it, not even when the rows are rebuilt by the choice of a board.
    Broker().SetError("eQueryHisOrder", ResultCode::Busy);
    Type(IDC_SYMBOL, "2317");
    Query(Customer::kSavingsAccount);
    Select(IDC_TRADE_TYPE, "整股");
    EXPECT_THAT(OrderNumbers(), IsEmpty());
    SelectAccount(Customer::kMainAccount);
    // Back on the main account the reply is filtered by the 2330 it was asked for, not by the 2317
    // now in the box.
    EXPECT_THAT(OrderNumbers(), ElementsAre("A01", "A04"));

    Type(IDC_SYMBOL, "9999");
    Query();
    // The two requests are the first query and the failed one; the code 9999 sends none.
    EXPECT_THAT(RequestedServices(), SizeIs(2));
}

// A reply that mixes accounts keeps the asked account's rows alone, wherever the other account's rows stand: after the
// asked one's first row as well as before it.
TEST_F(HistoryTest, KeepsTheAskedAccountsRowsOfAReplyThatMixesAccounts)
{
    // Puts the owner in front of a row. The accounts alternate below, so each has a row of the
    // other one between its own.
    const auto of = [](const char* account, const CString& row) { return Format("AID='%s' %s", account, row); };
    Broker().SetReply(
        "eQueryHisOrder",
        ReplyOf({of(Customer::kMainAccount, kOrderRows[0]), of(Customer::kSavingsAccount, kOrderRows[1]),
                 of(Customer::kMainAccount, kOrderRows[2]), of(Customer::kSavingsAccount, kOrderRows[3])}));
    Open(kOrders);
    Query(Customer::kMainAccount);
    EXPECT_THAT(OrderNumbers(), ElementsAre("A01", "A03"));
    Query(Customer::kSavingsAccount);
    EXPECT_THAT(OrderNumbers(), ElementsAre("2", "A04"));
}

// Runs on the base fixture, as the other two screens and the fills need the broker's own data.
// Naming the account already shown keeps its rows; naming another clears them.
TEST_F(ScreenTest, AnAccountThatTheHostSelectsDoesNotInheritTheRows)
{
    for (const char* screen : {kOrders, kFills, "CVorlViewAmtQuery", "CVorlViewStockThreeDay"}) {
        SCOPED_TRACE(screen);
        Open(screen);
        Query(Customer::kMainAccount);
        View().SetQueryData(Customer::kMainAccount, false);
        EXPECT_GT(Grid().RowCount(), 0);
        View().SetQueryData(Customer::kFamilyAccount, false);
        EXPECT_EQ(Grid().RowCount(), 0);
    }
}

TEST_F(HistoryTest, ComesBackWithItsLastAnswer)
{
    Open(kOrders);
    SetDate(IDC_DATE_FROM, 20260302);
    Select(IDC_TRADE_TYPE, "興櫃");
    Query(Customer::kBranchAccount);
    Close();

    Open(kOrders);
    EXPECT_THAT(Text(IDC_ACCOUNT), HasSubstr(Customer::kBranchAccount));
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/03/02");
    // The board comes back with the answer: one of the four orders is shown, and the single
    // request proves that nothing was asked again.
    EXPECT_THAT(OrderNumbers(), ElementsAre("2"));
    EXPECT_THAT(RequestedServices(), SizeIs(1));
}

TEST_F(HistoryTest, AnAnswerAboutOneStockComesBackWithThatStockInTheBox)
{
    for (const char* screen : {kOrders, kFills, "CViewVorlStockQueryTrans"}) {
        SCOPED_TRACE(screen);
        Open(screen);
        Type(IDC_SYMBOL, "2330");
        Query();
        // Copied before the screen closes, as the grid is gone afterwards.
        const Texts shown = Grid().Lines();
        Close();
        // Without the query on opening, the rows can come from the kept answer alone. The setting
        // stays off for the screens that follow in the loop.
        DealMgr()->GetTradeSetting().queryOnOpen = false;
        Open(screen);
        EXPECT_EQ(Text(IDC_SYMBOL), "2330");
        EXPECT_EQ(Grid().Lines(), shown);
    }
}

TEST_F(HistoryTest, ShowsTheErrorOfTheClickedRow)
{
    Open(kOrders);
    Query();
    // Moves the refused order from the second row to the first, so that the clicked row and the
    // place in the reply differ. Row 1 is then A03, which has no error to show.
    Grid().ClickHeader("委託量");
    Grid().ClickCell(1, "委託狀態");
    EXPECT_THAT(DialogTitles(), IsEmpty());

    // Has to be handed over before the click that opens the dialog.
    OnDialog([&] { EXPECT_THAT(Text(IDC_ERROR_TEXT), testing::AllOf(HasSubstr("E12"), HasSubstr("庫存不足"))); });
    Grid().ClickCell(0, "委託狀態");
}

// Runs on the base fixture to get the broker's sample orders, whose steps can be asked for. Each
// step fills one volume column and leaves dashes in the other: fills of 1 and 2 lots, then 2 lots
// cancelled.
TEST_F(ScreenTest, OpensTheStepsOfASampleHistoryOrder)
{
    Open(kOrders);
    Query();
    OnDialog([&] {
        Settle();
        EXPECT_THAT(Grid().Column("委託狀態"), ElementsAre("委託成功", "成交", "成交", "刪單成功"));
        EXPECT_THAT(Grid().Column("成交量"), ElementsAre("--", "1", "2", "--"));
        EXPECT_THAT(Grid().Column("取消量"), ElementsAre("--", "--", "--", "2"));
    });
    Grid().ClickButton(Grid().FindRow("商品", "鴻海(2317)"), RowCommand::Detail);

    // An order that was refused has no number to be asked for by.
    OnDialog([&] {
        Settle();
        EXPECT_THAT(Grid().Lines(), ElementsAre(HasSubstr("庫存不足")));
    });
    Grid().ClickButton(Grid().FindRow("委託狀態", "委託失敗"), RowCommand::Detail);
}

// A spreadsheet keeps the texts as texts, and reads the figures and the condition as they are.
TEST_F(HistoryTest, ExportsTheOrdersWithTheirTextColumnsMarked)
{
    Open(kOrders);
    Query();
    AnswerFileDialog(UserFile("orders.csv"));
    Click(IDC_EXPORT);
    // A leading tab marks a text column. The thousands separator is gone, 1,200股 becoming 1200股,
    // since its comma would split the column. An order without a time keeps a blank in the first
    // one.
    EXPECT_EQ(
        DecodeText(ReadFileBytes(UserFile("orders.csv")).value()),
        "委託時間,\t委託書號,\t交易別,\t條件,\t類別,\t商品,\t委託量,\t委託價,\t取消量,\t成交量,\t成交均價,\t委託狀態,"
        "\t來源,\t明細\r\n"
        "2026/03/16 "
        "09:00:05.012,\tA01,\t整股,IOC,\t融資買進,\t台積電(2330),5,1005.00,2,1,1002.500,\t部分成交,\t語音,\r\n"
        "2026/03/13 10:15:00.000,\t2,\t興櫃,ROD,\t現股賣出,\t晨星生技(6999),999股,78.00,0股,,,\t委託失敗,\t,\r\n"
        " ,\tA03,\t盤中零股,ROD,\t現沖先賣,\t鴻海(2317),1200股,市價,0股,,,\t委託成功,\t,\r\n"
        " ,\tA04,\t整股,ROD,\t現股買進,\t台積電(2330),1,漲停,0,,,\t,\t,\r\n");
}

TEST_F(HistoryTest, ShowsAndExportsTheSoundFills)
{
    // The code has to be known to the feed before the rows are built, as its name is shown with
    // them.
    Broker().Feed().AddSymbol(
        {.id = "AU9901.TE", .name = "黃金", .market = SymbolMarket::Emerging, .kind = SymbolKind::Gold}, 9000, 9000);
    const CString day = "TDate='20260317' ";
    // Six rows of which four are sound: one has no stock code and one no date, and both are left
    // out. The time is filled with zeros from the left, so '105' reads 00:01:05, and '.25' is 250
    // milliseconds.
    Broker().SetReply(
        "eHisMatch",
        ReplyOf(
            {day + "TT='0' BS='B' StockID='2330' Qmatched='3000' Price='1000' Amt='3000000000.9' MatchTime='093005.25'",
             day + "TT='0' BS='S' DAYTRD='7' StockID='00625K' Qmatched='1000' Price='7.425' Amt='7425.005' "
                   "MatchTime='105'",
             day + "TT='9' BS='B' StockID='AU9901' Qmatched='3' Price='900' Amt='2700' MatchTime='100000'",
             day + "TT='1' BS='B' StockID='2330' Qmatched='5' MatchTime='143000'", day + "TT='0' BS='B' StockID=''",
             "TDate='' TT='0' BS='B' StockID='2330'"}));
    Open(kFills);
    Query();
    EXPECT_EQ(LastParams(), (ITSParam{"x", kYesterday, kYesterday, -1, ""}));
    // The amount 3000000000.9 is cut to whole, while 7425.005 is rounded to 7,425.01. The gold row
    // shows ten times the reply's amount, 27,000 for 2700. The odd lot without price or amount
    // leaves both cells empty.
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("2026/03/17 09:30:05.250|整股|現股買進|台積電(2330)|3|1000.000|3,000,000,000",
                            "2026/03/17 00:01:05.000|整股|現沖賣出|富邦上証+R(00625K)|1|7.425|7,425.01",
                            "2026/03/17 10:00:00.000|興櫃|現股買進|黃金(AU9901)|3|900.000|27,000",
                            "2026/03/17 14:30:00.000|零股|現股買進|台積電(2330)|5股||"));

    Type(IDC_SYMBOL, "2330");
    Query();
    EXPECT_EQ(LastParams().GetTextAt(4), "2330");
    // The empty amount sorts before the figure, and the file follows the order on the screen:
    // 14:30 stands above 09:30.
    Grid().ClickHeader("成交金額");
    AnswerFileDialog(UserFile("fills.csv"));
    Click(IDC_EXPORT);
    EXPECT_EQ(DecodeText(ReadFileBytes(UserFile("fills.csv")).value()),
              "成交時間,\t交易別,\t類別,\t商品,\t成交量,\t成交價,\t成交金額\r\n"
              "2026/03/17 14:30:00.000,\t零股,\t現股買進,\t台積電(2330),5股,,\r\n"
              "2026/03/17 09:30:05.250,\t整股,\t現股買進,\t台積電(2330),3,1000.000,3000000000\r\n");
}

} // namespace

// A figure that the reply leaves empty, blank, as dashes or out has no value, and a written 0 is one: the cell of the
// one is empty, and a figure made of it, such as the cancelled volume, is not made.
TEST_F(HistoryTest, ShowsAFigureWithoutAValueEmptyAndMakesNothingOfIt)
{
    // B05 lacks the original volume and B06 the current one, so neither gets a cancelled volume.
    // B07 has both, and 5000 - 4000 makes 1 lot.
    const CString order = "TT='0' OT='0' BS='B' StockID='2330' State='1' ";
    Broker().SetReply("eQueryHisOrder",
                      ReplyOf({order + "OID='5' OrderNo='B05' Qoriginal='' Qcurrent='3000' Qmatched='--' Price='' "
                                       "MatchPrice=' '",
                               order + "OID='6' OrderNo='B06' Qoriginal='5000' Qmatched='0' Price='0' MatchPrice='0'",
                               order + "OID='7' OrderNo='B07' Qoriginal='5000' Qcurrent='4000' Qmatched='1000' "
                                       "Price='--' MatchPrice='1002.5'"}));
    Open(kOrders);
    Query();
    // A written 0 shows differently by column: 0.00 as the price, 0 as the filled volume and
    // dashes as the average.
    EXPECT_THAT(Grid().Lines(), ElementsAre("|B05|整股|ROD|現股買進|台積電(2330)||||||||",
                                            "|B06|整股|ROD|現股買進|台積電(2330)|5|0.00||0|--|||",
                                            "|B07|整股|ROD|現股買進|台積電(2330)|5||1|1|1002.500|||"));
    Screenshot("stock-order-history-without-values.png");

    const CString day = "TDate='20260317' TT='0' BS='B' StockID='2330' MatchTime='093005' ";
    // The third fill has a volume and a price but no amount, and the amount is not worked out from
    // them.
    Broker().SetReply("eHisMatch", ReplyOf({day + "OMID='1' Qmatched='' Price='--' Amt=' '",
                                            day + "OMID='2' Qmatched='0' Price='0' Amt='0'",
                                            day + "OMID='3' Qmatched='3000' Price='1000'"}));
    Open(kFills);
    Query();
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/17 09:30:05.000|整股|現股買進|台積電(2330)|||",
                                            "2026/03/17 09:30:05.000|整股|現股買進|台積電(2330)|0|--|--",
                                            "2026/03/17 09:30:05.000|整股|現股買進|台積電(2330)|3|1000.000|"));
    Screenshot("stock-fill-history-without-values.png");
}
