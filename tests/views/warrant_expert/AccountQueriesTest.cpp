/*
 * Opens three account query panes on a simulated broker and checks what they ask for and what they
 * list. A test sets the reply first, since a pane may query as soon as it opens, then reads the
 * last request, the grid and the messages. The panes differ in when they query: profit waits for
 * its button after an account is chosen, while funds and settlement ask at once.
 */
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "resources/warrant_expert/Forms.h"
#include "tests/support/ScreenTest.h"
#include "views/warrant_expert/AccountSelectFile.h"

using testing::Not;

namespace {

constexpr const char* kGains = "CViewVorlWarrGains";
constexpr const char* kFunds = "CViewVorlWarrIntegrate";
constexpr const char* kSettlement = "CViewVorlWarrSettlementAmount";

const CString kTsmcCall = "Account='9A01-1234567' BaseID='2330' IDActAsset='1.9' BaseIDActAsset='3045000' "
                          "Costs='1000' GainsAndLosses='-1.9' TypeNme='認購'";
const CString kFoxconnPut = "Account='9A01-1234580' BaseID='2317' IDActAsset='2.9' BaseIDActAsset='0' "
                            "Costs='2500.5' GainsAndLosses='-2.9' TypeNme='認售'";

using WarrantAccountQueriesTest = ScreenTest;

// An empty list makes a reply without rows, which the panes report as 查無資料.
CString Data1Reply(const std::vector<CString>& rows)
{
    return ReplyOfBlocks({{"Data1", rows}});
}

TEST_F(WarrantAccountQueriesTest, ProfitShowsTotalsLastUnderEverySortAndExportsTheFiguresAsTheyCame)
{
    // The put is the main account's too: a row of another account is no part of the answer.
    const CString mainPut = ReplaceAll(kFoxconnPut, Customer::kSavingsAccount, Customer::kMainAccount);
    Broker().SetReply("eWProfitLossSpreadsheet", Data1Reply({kTsmcCall, mainPut, kFoxconnPut}));
    Open(kGains);
    EXPECT_EQ(LastService(), "eWProfitLossSpreadsheet");
    EXPECT_EQ(LastParams(), ITSParam{});
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
    // Totals are added with their fractions and then cut to whole numbers: 1.9 + 2.9 = 4.8 shows
    // as 4. Cutting first would give 3, and rounding 5.
    EXPECT_THAT(Grid().Lines(), ElementsAre("9A01-1234567|2330|台積電|認購|1.9|1,000|-1.9",
                                            "9A01-1234567|2317|鴻海|認售|2.9|2,500.5|-2.9", "合計|合計|||4|3,500|-4"));
    EXPECT_TRUE(Grid().Metrics(2, 0).bold);

    // The second click turns the sort to descending, so 2.9 comes before 1.9. The total of 4.8 is
    // larger than both and still stays last.
    Grid().ClickHeader("權證市值");
    Grid().ClickHeader("權證市值");
    EXPECT_THAT(Grid().Column(1), ElementsAre("2317", "2330", "合計"));
    Grid().ClickHeader("種類");
    Grid().ClickHeader("種類");
    EXPECT_THAT(Grid().Column(1), ElementsAre("2330", "2317", "合計"));

    AnswerFileDialog(UserFile("gains.csv"));
    Click(IDC_EXPORT);
    const std::optional<std::string> file = ReadFileBytes(UserFile("gains.csv"));
    ASSERT_TRUE(file);
    EXPECT_THAT(DecodeText(*file), HasSubstr("2500.5"));
    EXPECT_THAT(DecodeText(*file), Not(HasSubstr("2,500.5")));
}

TEST_F(WarrantAccountQueriesTest, ProfitRemembersTheAccountChosenAndQueriesOnlyByItsButton)
{
    Broker().SetReply("eWProfitLossSpreadsheet", Data1Reply({}));
    Open(kGains);
    // Counted after opening, so that a request caused by the choice alone would change the size.
    const size_t asked = RequestedServices().size();
    SelectAccount(Customer::kBranchAccount);
    EXPECT_THAT(RequestedServices(), SizeIs(asked));
    Hide();
    // By the time the pane is hidden the choice is in the file, from which the reopened pane takes
    // its account.
    EXPECT_EQ(ReadFileBytes(UserFile(kAccountSelectFile)), AccountSelectBytes(Customer::kBranchAccount));

    Close();
    Open(kGains);
    EXPECT_THAT(Text(IDC_ACCOUNT), HasSubstr(Customer::kBranchAccount));
    Query();
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kBranchAccount));
    EXPECT_THAT(Messages(), ElementsAre("查無資料"));

    // A damaged file leaves the first account.
    Close();
    ASSERT_TRUE(WriteFileBytes(UserFile(kAccountSelectFile), "<Result><AccountSel"));
    Open(kGains);
    EXPECT_THAT(Text(IDC_ACCOUNT), HasSubstr(Customer::kMainAccount));
}

TEST_F(WarrantAccountQueriesTest, FundsAskEachGroupInTurnAndHandTheTickedUnderlyingsOver)
{
    Broker().SetReply("eWFundsTable", Data1Reply({kTsmcCall, kFoxconnPut}));
    Open(kFunds);
    EXPECT_THAT(RequestedServices(), ElementsAre("eWFundsTable", "eWFundsTable"));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kBranchAccount, Customer::kFamilyAccount));
    // Both requests get the same reply, so its two rows appear twice and the total covers all
    // four: 2 x (1.9 + 2.9) = 9.60.
    EXPECT_THAT(Grid().Lines(),
                ElementsAre("|9A01-1234567|2330|台積電|1.9|1000|-1.9|3045000",
                            "|9A01-1234580|2317|鴻海|2.9|2500.5|-2.9|0",
                            "|9A01-1234567|2330|台積電|1.9|1000|-1.9|3045000",
                            "|9A01-1234580|2317|鴻海|2.9|2500.5|-2.9|0", "|合計|||9.60||-9.60|6090000.00"));
    // The total row's box is disabled, so the header's tick for all rows passes it by.
    EXPECT_FALSE(Grid().Metrics(4, 0).check->enabled);

    Grid().ClickHeader(0);
    EXPECT_TRUE(Grid().IsChecked(0, 0));
    EXPECT_FALSE(Grid().IsChecked(4, 0));
    Grid().ClickCell(1, 0);
    Grid().ClickCell(3, 0);
    // Ticks belong to rows and not to positions: after sorting, the two 2330 rows are third and
    // fourth and still ticked, so 2330 is what gets handed over.
    Grid().ClickHeader("標的代號");
    EXPECT_THAT(Grid().Column(2), ElementsAre("2317", "2317", "2330", "2330", ""));
    EXPECT_FALSE(Grid().IsChecked(0, 0));
    EXPECT_TRUE(Grid().IsChecked(2, 0));

    Click(IDC_HAND_OVER);
    EXPECT_EQ(TradeBarOrder().symbol, "2330.TW");

    // A single account is one request, at once.
    Broker().SetReply("eWFundsTable", Data1Reply({}));
    SelectAccount(Customer::kSavingsAccount);
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kSavingsAccount));
    // An empty answer clears the old rows and leaves no total row behind.
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_THAT(Messages(), ElementsAre("查無資料"));
}

TEST_F(WarrantAccountQueriesTest, SettlementListsEachRowUnderOneLabelAndQueriesOnEachChoice)
{
    Broker().SetReply("eWSettlementAmount", Data1Reply({"NETAMT='-12345.6' NETPL='789'", "NETAMT='0' NETPL='-5'"}));
    Open(kSettlement);
    EXPECT_EQ(LastParams(), (ITSParam{"S", "%"}));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
    // Amounts are rounded here, -12345.6 to -12,346, unlike the profit totals, which are cut.
    EXPECT_THAT(Grid().Lines(), ElementsAre("權證|-12,346|789", "權證|0|-5"));

    SelectAccount(Customer::kFamilyAccount);
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kFamilyAccount));
    // Still 2 and not 4: the new answer replaces the rows of the last one.
    EXPECT_THAT(Grid().RowCount(), 2);
}

} // namespace
