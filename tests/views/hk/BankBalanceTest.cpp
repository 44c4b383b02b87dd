#include "platform/proxy/HKBalances.h"
#include "platform/proxy/RecordXml.h"
#include "tests/support/ScreenTest.h"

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
