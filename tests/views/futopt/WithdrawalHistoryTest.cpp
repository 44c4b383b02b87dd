/*
 * Checks the withdrawal history screen: one reply is fetched, and the movement and currency
 * filters then choose among its rows without another request. The fixture prepares five records
 * and opens the screen but does not query, so each test can first set dates, replies or settings.
 * Further tests cover an unlisted currency, an empty reply and the reply kept across a reopening.
 */
#include "tests/support/ScreenTest.h"

namespace {

constexpr const char* kService = "efQueryHisWithdraw";
constexpr int kMovementKind = 671;
constexpr int kCurrency = 672;

// Builds one record in the server's attribute form. The bank, account and source are the same in
// each, so rows are told apart by date and amount.
CString Row(const char* date, int movement, int type, const char* currency, const char* amount)
{
    return CString("TDate='") + date + "' WD='" + std::to_string(movement) + "' Type='" + std::to_string(type) +
           "' Currency='" + currency + "' Amount='" + amount + "' BankNo='901' BankAccount='0012-100' Source='網路'";
}

class WithdrawalHistoryTest : public ScreenTest
{
protected:
    WithdrawalHistoryTest()
    {
        Broker().SetReply(kService,
                          ReplyOf({Row("20260310", 1, 2, "TWD", "200000"), Row("20260305", 2, 8, "TWD", "500000"),
                                   Row("20260303", 0, 19, "TWD", "1"), Row("20260302", 1, 20, "twd", "2"),
                                   Row("20260301", 1, 2, "USD", "3000.50")}));
        Open("CViewVorlTFXQueryWithdraw");
    }
};

TEST_F(WithdrawalHistoryTest, ShowsTheChosenKindAndCurrencyOfTheKeptReply)
{
    // Just the start date is set; the end date sent is today's.
    SetDate(IDC_DATE_FROM, 20260301);
    Query(Customer::kFuturesAccount);
    EXPECT_EQ(LastParams(), (ITSParam{20260301, kToday}));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kFuturesAccount));
    EXPECT_THAT(Items(ControlId{kCurrency}), ElementsAre("台幣", "港幣", "美元", "人民幣"));
    // The first currency is in force after the query, so the USD record is missing here. Movements
    // 1, 2 and 0 are all listed, with 0 shown as 其他.
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/10|網路出金|901|0012-100|台幣|200,000|網路",
                                            "2026/03/05|匯款入金|901|0012-100|台幣|500,000|網路",
                                            "2026/03/03|其他|901|0012-100|台幣|1|網路"));

    const struct
    {
        int kind;
        const char* currency;
        std::vector<CString> dates;
        std::vector<CString> amounts; // grouped, with the decimals that the server sent
    } cases[] = {
        {1, "台幣", {"2026/03/10"}, {"200,000"}},
        {2, "台幣", {"2026/03/05"}, {"500,000"}},
        {1, "美元", {"2026/03/01"}, {"3,000.50"}},
        {0, "港幣", {}, {}},
    };
    // Each case sets both filters, so none depends on what the one before it left selected.
    for (const auto& c : cases) {
        Select(ControlId{kMovementKind}, c.kind);
        Select(ControlId{kCurrency}, c.currency);
        std::vector<CString> dates;
        std::vector<CString> amounts;
        for (int row = 0; row < Grid().RowCount(); ++row) {
            // Column 0 is the date and column 5 the amount.
            dates.push_back(Grid().Cell(row, 0));
            amounts.push_back(Grid().Cell(row, 5));
        }
        EXPECT_EQ(dates, c.dates) << c.kind << c.currency;
        EXPECT_EQ(amounts, c.amounts) << c.kind << c.currency;
    }
    EXPECT_THAT(RequestedServices(), SizeIs(1)) << "the filters ask the server nothing";
}

TEST_F(WithdrawalHistoryTest, AnUnknownCurrencyKeepsItsIdAndShowsOnlyUnderThatName)
{
    Broker().SetReply(kService, ReplyOf({Row("20260310", 1, 2, "EUR", "5"), Row("20260311", 1, 2, "USD", "6")}));
    // The currencies named in this setting are the ones missing from the box afterwards: without
    // TWD and HKD, 美元 comes first and is the one shown. The EUR record appears neither in the box
    // nor in the grid.
    SetConfig(ConfigKey::List, "TWD,HKD");
    Close();
    Open("CViewVorlTFXQueryWithdraw");
    Query(Customer::kFuturesAccount);
    EXPECT_THAT(Items(ControlId{kCurrency}), ElementsAre("美元", "人民幣"));
    EXPECT_THAT(Grid().Lines(), ElementsAre("2026/03/11|網路出金|901|0012-100|美元|6|網路"));
}

TEST_F(WithdrawalHistoryTest, AnEmptyReplyTellsTheUserOnce)
{
    Broker().SetReply(kService, ReplyOf({}));
    Query(Customer::kFuturesAccount);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("查無資料")));
}

TEST_F(WithdrawalHistoryTest, AReopenedScreenShowsTheCachedReplyOnlyForItsAccount)
{
    Query(Customer::kFuturesAccount);
    ASSERT_EQ(Grid().RowCount(), 3);
    Close();
    // No query follows the reopening, so the three rows and the account text must come from what
    // was kept, and the request count stays at one.
    Open("CViewVorlTFXQueryWithdraw");
    EXPECT_EQ(Text(IDC_ACCOUNT), Customer::FindAccount(Customer::kFuturesAccount)->displayText);
    EXPECT_EQ(Grid().RowCount(), 3);
    EXPECT_THAT(RequestedServices(), SizeIs(1));
}

} // namespace
