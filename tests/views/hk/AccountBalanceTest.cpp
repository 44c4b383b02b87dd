#include "framework/Library.h"
#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "resources/common/Strings.h"
#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"

#include "tests/views/hk/HKTestAccounts.h"
#include <QDir>

namespace {

using namespace Customer;

constexpr const char* kScreen = "CViewVorlHKAccountBalance";
constexpr const char* kService = "efQueryHisWithdraw";

using HKAccountBalanceTest = ScreenTest;

// Two dates are asked for; each field is shown as the server words it, and an empty answer says so. Both of today's
// withdrawals are listed, each in its own currency, as the withdrawal history lists them.
TEST_F(HKAccountBalanceTest, ShowsEachFieldAsSent)
{
    Open(kScreen);
    SetDate(IDC_DATE_FROM, 20260301);
    SetDate(IDC_DATE_TO, 20260318);
    Query(kHongKongAccount);
    EXPECT_EQ(LastService(), kService);
    EXPECT_EQ(LastParams(), (ITSParam{20260301, 20260318}));
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/18|入金|852-004|012-345678-001|港幣|500,000.00|銀行匯入",
                                            "2026/03/18|出金|852-004|012-345678-001|港幣|5,000.00|網路申請",
                                            "2026/03/18|出金|901|0012-100-135791|台幣|186,400.00|網路申請",
                                            "2026/03/12|出金|852-004|012-345678-001|港幣|20,000.00|網路申請",
                                            "2026/03/05|出金|852-024|808-112233-838|人民幣|3,000.00|臨櫃"));

    Broker().SetReply(kService, ReplyOf({}));
    Query();
    EXPECT_THAT(TakeMessages(), ElementsAre("查無資料"));
}

// The reply stays with the account that it was asked for: another account shows nothing and sends nothing, the
// queried one shows it again, and a view opened anew starts with it, its account and its dates.
TEST_F(HKAccountBalanceTest, TheReplyIsShownOnlyForTheAccountQueried)
{
    AddSecondHKAccount();
    Open(kScreen);
    SetDate(IDC_DATE_FROM, 20260301);
    Query(kHongKongAccount);
    ASSERT_EQ(Grid().RowCount(), 5);
    const std::size_t requests = RequestedServices().size();

    SelectAccount(kSecondHKAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    SelectAccount(kHongKongAccount);
    EXPECT_EQ(Grid().RowCount(), 5);
    SelectAccount(kSecondHKAccount);
    SetDate(IDC_DATE_FROM, 20260310);
    Close();

    Open(kScreen);
    EXPECT_EQ(Grid().RowCount(), 5);
    EXPECT_THAT(Text(IDC_ACCOUNT), HasSubstr(kHongKongAccount));
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/03/01");
    EXPECT_EQ(RequestedServices().size(), requests);
}

// One amount that is no figure spoils the whole reply: it is said and logged, none of its rows is shown, and the
// queried account does not bring it back. The next sound reply is shown again.
TEST_F(HKAccountBalanceTest, AReplyWithAnAmountThatIsNoFigureIsSaidToBeUnreadable)
{
    AddSecondHKAccount();
    Open(kScreen);
    SetDate(IDC_DATE_FROM, 20260301);
    Query(kHongKongAccount);
    ASSERT_EQ(Grid().RowCount(), 5);

    CQVLog log;
    log.storage(UserFile("log"), "TS", "Qv", true, true);
    GetLogMgr()->Init(&log);
    Broker().SetReply(kService, ReplyOf({"TDate='2026/03/18' Amount='500,000.00'", "TDate='2026/03/18' Amount='NaN'"}));
    Query();
    GetLogMgr()->Init(nullptr);
    EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
    EXPECT_EQ(Grid().RowCount(), 0);
    const QString file = QDir(ToQt(UserFile("log"))).entryInfoList(QDir::Files).value(0).filePath();
    EXPECT_THAT(ReadFileBytes(FromQt(file)).value_or(""), testing::AllOf(HasSubstr(kService), HasSubstr("\"NaN\"")));

    SelectAccount(kSecondHKAccount);
    SelectAccount(kHongKongAccount);
    EXPECT_EQ(Grid().RowCount(), 0);

    Broker().ClearReply();
    Query();
    EXPECT_EQ(Grid().RowCount(), 5);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

} // namespace
