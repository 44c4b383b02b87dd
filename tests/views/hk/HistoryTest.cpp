#include "resources/common/Strings.h"
#include "resources/dialogs/Forms.h"
#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

namespace {

using namespace Customer;

constexpr const char* kFills = "CViewVorlHKHisMatch";
constexpr const char* kFillService = "eHKQueryHisMatch";
constexpr const char* kOrders = "CViewVorlHKHisOrder";

using HKHistoryTest = ScreenTest;

// The market goes to the server as its own number, 99 for all; the dates start at yesterday.
TEST_F(HKHistoryTest, AsksForTheMarketTheDatesAndTheSymbol)
{
    Open(kFills);
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/03/17");
    EXPECT_EQ(Text(IDC_DATE_TO), "2026/03/17");
    SetDate(IDC_DATE_FROM, 20260309);
    Query(kHongKongAccount);
    EXPECT_EQ(LastService(), kFillService);
    EXPECT_EQ(LastParams(), (ITSParam{99, 20260309, 20260317, "", ""}));

    Select(IDC_HK_COMBO2, "香港創業板");
    Type(IDC_SYMBOL, "0700");
    Query();
    EXPECT_EQ(LastParams().GetTextAt(0), "2");
    EXPECT_EQ(LastParams().GetTextAt(4), "0700");
}

// Each fill with its market, its amount and its source; a price of 0 has no amount, and an auction order says so.
TEST_F(HKHistoryTest, ShowsEachFillAsTheServerListsIt)
{
    Broker().SetReply(kFillService,
                      ReplyOf({"TT='1' BS='B' StockID='0700' Price='372.4' Qmatched='300' TDate='20260312' "
                               "MatchTime='093518' Currency='HKD' Source='網路' SettleCurrency='1'",
                               "TT='2' BS='S' StockID='0005' Price='0' PriceType='5' Qmatched='400' TDate='' "
                               "Currency='EUR' Source='語音'"}));
    Open(kFills);
    SetDate(IDC_DATE_FROM, 20260309);
    Query(kHongKongAccount);
    EXPECT_EQ(Grid().Column("成交時間"), (Texts{"2026/03/12 09:35:18", ""}));
    EXPECT_EQ(Grid().Column("市場別"), (Texts{"香港主板", "香港創業板"}));
    EXPECT_EQ(Grid().Column("買賣別"), (Texts{"買進", "賣出"}));
    EXPECT_EQ(Grid().Column("成交金額"), (Texts{"111,720.00", "--"}));
    // A currency under the name that the service gives it, as the other screens name it; the code for one it lacks.
    EXPECT_EQ(Grid().Column("幣別"), (Texts{"港幣", "EUR"}));
    EXPECT_EQ(Grid().Column("交割幣別"), (Texts{"台幣", "原幣"}));
    EXPECT_EQ(Grid().Column("來源"), (Texts{"網路", "語音(競價盤)"}));

    // No more has a price below zero, which no fill has: it makes no amount below zero.
    Broker().SetReply(kFillService, ReplyOf({"TT='1' BS='B' StockID='0700' Price='-128.3' Qmatched='400' "
                                             "TDate='20260312' Currency='HKD'"}));
    Query();
    EXPECT_EQ(Grid().Column("成交金額"), (Texts{"--"}));
}

// A price or a volume that the server leaves empty, writes as dashes or leaves out has no value: its cell is empty
// and the fill has no amount. A price of 0 is a price, said as the order's kind of price says it.
TEST_F(HKHistoryTest, ShowsAFigureWithoutAValueEmptyAndMakesNoAmountOfIt)
{
    const CString fill = "TT='1' BS='B' StockID='0700' TDate='20260312' Currency='HKD' ";
    Broker().SetReply(kFillService, ReplyOf({fill + "Price='' Qmatched='--'", fill + "Qmatched='300'",
                                             fill + "Price='372.4' Qmatched=''", fill + "Price='372.4' Qmatched='0'"}));
    Open(kFills);
    SetDate(IDC_DATE_FROM, 20260309);
    Query(kHongKongAccount);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Grid().Column("成交價"), (Texts{"", "", "372.400", "372.400"}));
    EXPECT_EQ(Grid().Column("成交數量"), (Texts{"", "300", "", "0"}));
    EXPECT_EQ(Grid().Column("成交金額"), (Texts{"--", "--", "--", "--"}));
    Screenshot("hk-fill-history-without-figures.png");
}

// The reply is shown only for the account that it was asked for, and a view opened anew starts with it.
TEST_F(HKHistoryTest, TheReplyStaysWithTheAccountAskedFor)
{
    AddSecondHKAccount();
    Open(kFills);
    SetDate(IDC_DATE_FROM, 20260309);
    Query(kHongKongAccount);
    ASSERT_EQ(Grid().RowCount(), 7);
    const std::size_t requests = RequestedServices().size();

    SelectAccount(kSecondHKAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    SelectAccount(kHongKongAccount);
    EXPECT_EQ(Grid().RowCount(), 7);
    SelectAccount(kSecondHKAccount);
    Close();

    Open(kFills);
    EXPECT_EQ(Grid().RowCount(), 7);
    EXPECT_THAT(Text(IDC_ACCOUNT), HasSubstr(kHongKongAccount));
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/03/09");
    EXPECT_EQ(RequestedServices().size(), requests);
}

// What was cancelled is what was ordered less what stands; a refused order's state is a red link to its error.
TEST_F(HKHistoryTest, ShowsTheOrdersAndTheErrorOfARefusedOne)
{
    Open(kOrders);
    SetDate(IDC_DATE_FROM, 20260309);
    Query(kHongKongAccount);
    EXPECT_EQ(LastService(), "eHKQueryHisOrder");
    EXPECT_EQ(Grid().Column("取消量"), (Texts{"0", "0", "400", "4,000", "0", "0"}));
    EXPECT_EQ(Grid().Column("來源"), (Texts{"網路", "網路(競價盤)", "語音", "網路", "網路", "網路"}));
    EXPECT_EQ(Grid().Column("市場別"),
              (Texts{"香港主板", "香港主板", "香港主板", "香港創業板", "香港主板", "香港主板"}));

    OnDialog(
        [&] { EXPECT_THAT(Text(IDC_ERROR_TEXT), testing::AllOf(HasSubstr("E203"), HasSubstr("此股票暫停買賣"))); });
    Grid().ClickCell(3, "狀態說明");
    EXPECT_THAT(DialogTitles(), SizeIs(1));
    Grid().ClickCell(0, "狀態說明");
    EXPECT_THAT(DialogTitles(), SizeIs(1));
}

// Back after a dropped line, a history in the background asks again what the user asked, with his account, dates and
// code, and says an empty answer or a failure in its own band: no box opens over the screen in front.
TEST_F(HKHistoryTest, AsksAgainQuietlyWhatTheUserAskedAfterADroppedLine)
{
    const struct
    {
        const char* screen;
        const char* service;
        bool saysNoData; // the standing orders' history shows an empty list as it is
    } histories[] = {{kFills, kFillService, true},
                     {kOrders, "eHKQueryHisOrder", true},
                     {"CViewVorlHKHisGTD", "eHKQueryHisGTD", false}};
    for (const auto& [screen, service, saysNoData] : histories) {
        SCOPED_TRACE(screen);
        Open(screen);
        SetDate(IDC_DATE_FROM, 20260302);
        SetDate(IDC_DATE_TO, 20260310);
        Type(IDC_SYMBOL, "700");
        Query(kHongKongAccount);
        ASSERT_EQ(LastService(), service);
        const ITSParam asked = LastParams();
        ASSERT_EQ(asked.GetTextAt(4), "0700");
        TakeMessages();

        Hide();
        Broker().SetReply(service, ReplyOf({}));
        Broker().ClearReceived();
        Disconnect();
        Connect();
        EXPECT_THAT(TakeMessages(), IsEmpty());
        EXPECT_THAT(RequestedServices(), ElementsAre(service));
        EXPECT_EQ(LastParams(), asked);
        EXPECT_THAT(LastAccounts(), ElementsAre(kHongKongAccount));
        EXPECT_EQ(Text(IDC_DATE_FROM), "2026/03/02");
        EXPECT_EQ(Text(IDC_DATE_TO), "2026/03/10");
        // Nor does the server's failure open a box: it is the screen's to say when it is looked at.
        Broker().SetError(service, 77, "系統維護");
        Disconnect();
        Connect();
        EXPECT_THAT(TakeMessages(), IsEmpty());
        EXPECT_THAT(Text(IDC_QUERY_TIME), HasSubstr("系統維護"));
        Broker().SetReply(service, ReplyOf({}));
        Disconnect();
        Connect();
        if (saysNoData) {
            EXPECT_THAT(Text(IDC_QUERY_TIME), HasSubstr(LoadStringById(IDS_NO_DATA)));
            // The user's own query still says it in a box.
            Show();
            Query();
            EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_NO_DATA)));
        }
        Broker().ClearReply();
        Close();
    }
}

} // namespace
