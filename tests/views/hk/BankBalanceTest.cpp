#include "platform/proxy/HKBalances.h"
#include "platform/proxy/RecordXml.h"
#include "platform/trade/DealMgr.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

namespace {

using namespace Customer;

using HKBankBalanceTest = ScreenTest;

// Two banks hold Hong Kong dollars: each keeps a column with its own amounts.
TEST_F(HKBankBalanceTest, EachBanksRecordIsAColumnOfItsOwn)
{
    Broker().SetReply(kServiceHKBankBalance, WriteRecords(std::vector<KXP_BANK_BALANCE_HK>{
                                                 {.currency = "HKD", .balance = 300'000, .held = 53'260},
                                                 {.currency = "CNY_SH", .balance = 1'000},
                                                 {.currency = "HKD", .balance = 80'000},
                                             }));
    Open("CViewVorlHKAccount");
    Query(kHongKongAccount);

    EXPECT_EQ(Grid().Captions(), (Texts{"項目", "港幣", "人民幣(滬港通)", "港幣"}));
    EXPECT_EQ(Grid().Row(0), (Texts{"帳戶餘額", "300,000.00", "1,000.00", "80,000.00"}));
    EXPECT_EQ(Grid().Row(2), (Texts{"圈存金額", "53,260.00", "0.00", "0.00"}));
    EXPECT_EQ(Grid().Row(5), (Texts{"", "", "交割款明細", ""}));
}

TEST_F(HKBankBalanceTest, AnEmptyReplySaysSoAndShowsNoCurrency)
{
    Broker().SetReply(kServiceHKBankBalance, WriteRecords(std::vector<KXP_BANK_BALANCE_HK>{}));
    Open("CViewVorlHKAccount");
    Query(kHongKongAccount);

    EXPECT_EQ(TakeMessages(), (Texts{"查無資料"}));
    EXPECT_EQ(Grid().Captions(), (Texts{"項目"}));
    EXPECT_EQ(Grid().RowCount(), 0);
}

} // namespace

namespace {

// An account at a single bank is asked of that bank; currencies with nothing but zeros are left out, and a reply
// without any currency says so.
TEST_F(HKBankBalanceTest, ASingleBankAccountIsAskedOfItsBank)
{
    for (TradeAccountRec& account : DealMgr()->GetTradeService(kServiceId)->accounts)
        account.singleBank = account.accountId == kHongKongAccount;
    struct Case
    {
        const char* reply;
        Texts captions;
        std::vector<Texts> rows;
        Texts messages;
    };
    const Case cases[] = {
        {R"(<Result><Data><Row currency="HKD" amount="1000" Balance="1500.5" Payment="-20"/>
                         <Row currency="USD" amount="0" Balance="0" Payment="0"/></Data></Result>)",
         {"幣別", "港幣"},
         {{"帳戶餘額", "1,500.50"}, {"可出金金額", "1,000.00"}, {"應收付淨額", "-20.00"}},
         {}},
        {R"(<Result><Data><Row currency="USD" amount="0" Balance="0" Payment="0"/></Data></Result>)",
         {"幣別"},
         {{"查無銀行餘額資料"}},
         {}},
        {"<Result><Data/></Result>", {"項目"}, {}, {"查無資料"}},
        // A figure left empty or written as dashes has no value: its cell is empty, and a currency with no figure at
        // all is left out as one of zeros is.
        {R"(<Result><Data><Row currency="HKD" amount="" Balance="--" Payment="-20"/>
                         <Row currency="USD" amount="" Balance=" " Payment=""/></Data></Result>)",
         {"幣別", "港幣"},
         {{"帳戶餘額", ""}, {"可出金金額", ""}, {"應收付淨額", "-20.00"}},
         {}},
    };
    for (const Case& test : cases) {
        Broker().SetReply("eHKSingleBankBalance", test.reply);
        Open("CViewVorlHKAccount");
        Query(kHongKongAccount);

        EXPECT_EQ(LastService(), "eHKSingleBankBalance");
        EXPECT_EQ(LastParams().GetTextAt(0), "99");
        EXPECT_EQ(Grid().Captions(), test.captions);
        std::vector<Texts> shown;
        for (int row = 0; row < Grid().RowCount(); ++row)
            shown.push_back(Grid().Row(row));
        EXPECT_EQ(shown, test.rows);
        EXPECT_EQ(TakeMessages(), test.messages);
        Close();
    }
}

} // namespace

namespace {

// Another account is queried at once; the answer to the one before, arriving late, is not shown under it.
TEST_F(HKBankBalanceTest, ALateAnswerToTheAccountBeforeIsDropped)
{
    AddSecondHKAccount();
    Open("CViewVorlHKAccount");
    Query(kHongKongAccount);
    const Texts shown = Grid().Row(0);

    Broker().SetSilent(kServiceHKBankBalance);
    SelectAccount(kSecondHKAccount);
    EXPECT_EQ(LastAccounts(), (Texts{kSecondHKAccount}));
    EXPECT_EQ(Grid().RowCount(), 0);

    Broker().ClearReply(kServiceHKBankBalance);
    SelectAccount(kHongKongAccount);
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_EQ(Grid().Row(0), shown);
}

} // namespace
