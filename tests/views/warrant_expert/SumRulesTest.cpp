/*
 * Checks the rules behind the warrant sums and the remembered account on literal inputs, without
 * opening a screen. Reply text is parsed into rows, rows are added up under a rule that picks the
 * columns and the format, and accounts and underlyings are reduced to the distinct values to ask
 * for. The last test writes the account file into a temporary folder and reads it back, so it is
 * the one that touches the disk.
 */
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "views/warrant_expert/AccountSelectFile.h"
#include "views/warrant_expert/WarrantSums.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing::ElementsAre;

// Fills just the four figures that a total can add up; the figures are texts, so a case can also
// pass an empty, dashed or unreadable one.
WarrantSumRow Figures(const CString& asset, const CString& costs, const CString& gains, const CString& base = {})
{
    return {.warrantAsset = asset, .costs = costs, .gains = gains, .baseAsset = base};
}

TEST(WarrantSumsTest, TotalsFollowTheScreensRule)
{
    // Leaves baseAsset out and keeps the default format, under which the expected totals are whole
    // numbers.
    constexpr TotalsRule kProfit{.warrantAsset = true, .costs = true, .gains = true};
    constexpr TotalsRule kFunds{
        .warrantAsset = true, .gains = true, .baseAsset = true, .format = TotalFormat::TwoDecimals};
    struct Case
    {
        std::vector<WarrantSumRow> rows;
        TotalsRule rule;
        WarrantSumRow expected;
    };
    // The sum is formed first and cut afterwards: 1.9 + 2.9 = 4.8 gives "4", whereas cutting each
    // row first would give 3. With two decimals the total is rounded instead: 1.006 + 2 = 3.006
    // gives "3.01", and 7 + 0.125 = 7.125 gives "7.13".
    const Case cases[] = {
        // Cut toward zero, whichever the sign.
        {{Figures("1.9", "-1.9", "x"), Figures("2.9", "-2.9", "3")}, kProfit, Figures("4", "-4", "3")},
        // Amounts above what 32 bits hold.
        {{Figures("3000000000", "0", "-2500000000.7"), Figures("2000000000", "1", "-2500000000")},
         kProfit,
         Figures("5000000000", "1", "-5000000000")},
        // Two decimals, and the costs left empty.
        {{Figures("1.006", "10", "-0.5", "7"), Figures("2", "20", "0.25", "0.125")},
         kFunds,
         Figures("3.01", "", "-0.25", "7.13")},
        // A figure that a row leaves empty or writes as dashes is not counted, and one that no row gives has no total.
        {{Figures("5", "", "--"), Figures("", "--", "2")}, kProfit, Figures("5", "", "2")},
        {{Figures("", "--", "", "--"), Figures("--", "", "--", "")}, kFunds, Figures("", "", "", "")},
    };
    for (const Case& test : cases) {
        const WarrantSumRow totals = MakeTotalsRow(test.rows, test.rule);
        EXPECT_TRUE(totals.total);
        // Compared as text, so a column without a total must be empty and "0" would not pass.
        EXPECT_EQ(totals.warrantAsset, test.expected.warrantAsset);
        EXPECT_EQ(totals.costs, test.expected.costs);
        EXPECT_EQ(totals.gains, test.expected.gains);
        EXPECT_EQ(totals.baseAsset, test.expected.baseAsset);
    }
}

TEST(WarrantSumsTest, ReadsTheRepliesFieldsAndRefusesAnotherText)
{
    const std::optional<std::vector<WarrantSumRow>> rows = ParseWarrantSums(
        "<Result><Data1><Row Account='9A01-1234567' BaseID='2330' IDActAsset='45200' BaseIDActAsset='3045000' "
        "Costs='37000' GainsAndLosses='8200' TypeNme='認購'/></Data1></Result>");
    // Stops the test here when parsing fails, since the lines below dereference the optional.
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1U);
    const WarrantSumRow& row = rows->front();
    EXPECT_EQ(row.account, "9A01-1234567");
    EXPECT_EQ(row.baseSymbol, "2330");
    EXPECT_EQ(row.warrantAsset, "45200");
    EXPECT_EQ(row.baseAsset, "3045000");
    EXPECT_EQ(row.costs, "37000");
    EXPECT_EQ(row.gains, "8200");
    EXPECT_EQ(row.kindName, "認購");
    EXPECT_FALSE(row.total);
    // Text that is no reply yields no value at all, which a caller can tell apart from a list of
    // rows.
    EXPECT_FALSE(ParseWarrantSums("not a reply"));
}

// Groups that differ only in case are each asked for, or the accounts of one of them would drop out.
TEST(WarrantSumsTest, AsksEachGroupOnceAndAnAccountWithoutOneAlone)
{
    const auto account = [](const char* id, const char* group, MarketKind market = MarketKind::Stock) {
        return TradeAccountRec{.marketKind = market, .accountId = id, .filterText = group};
    };
    // Account 4 repeats group A and adds no step, 5 has no group and is asked for by its own id,
    // and 6 belongs to another market and is left out.
    const std::vector<TradeAccountRec> accounts = {account("1", "A"), account("2", "a"),
                                                   account("3", "B"), account("4", "A"),
                                                   account("5", ""),  account("6", "C", MarketKind::FutOpt)};
    EXPECT_THAT(ListAccountSteps(accounts, MarketKind::Stock),
                ElementsAre(AccountStep{.group = "A"}, AccountStep{.group = "a"}, AccountStep{.group = "B"},
                            AccountStep{.accountId = "5"}));
}

TEST(WarrantSumsTest, JoinsEachUnderlyingOnceInByteOrder)
{
    const WarrantSumRow first{.baseSymbol = "2330"};
    const WarrantSumRow second{.baseSymbol = "2317"};
    const WarrantSumRow third{.baseSymbol = "2330"};
    // 2330 comes first and twice, so the expected "2317;2330" shows both the sorting and the
    // dropped duplicate.
    const std::vector<const WarrantSumRow*> rows = {&first, &second, &third};
    EXPECT_EQ(JoinUnderlyings(rows), "2317;2330");
    EXPECT_EQ(JoinUnderlyings({}), "");
}

TEST(AccountSelectFileTest, WritesTheFileByteForByteAndReadsTheIdBack)
{
    EXPECT_EQ(AccountSelectBytes("9A01-1234567"),
              "<?xml version='1.0' encoding='big5' ?>\n<Result>\n<AccountSelect Setting='9A01-1234567'/>\n</Result>");
    EXPECT_EQ(AccountSelectBytes(""),
              "<?xml version='1.0' encoding='big5' ?>\n<Result>\n<AccountSelect Setting=''/>\n</Result>");

    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "account-select";
    std::filesystem::create_directories(folder);
    const CString path = (folder / kAccountSelectFile).string();
    // An empty id must come back as an empty id, not as nullopt, and the markup characters must
    // survive being stored inside a quoted attribute.
    for (const CString id : {"9A01-1234567", "", "a&b<c'd>"}) {
        ASSERT_TRUE(SaveAccountSelect(path, id));
        EXPECT_EQ(LoadAccountSelect(path), id);
    }
    // Overwrites the good file with one that breaks off inside a tag; like a missing file, it
    // loads as nullopt.
    ASSERT_TRUE(WriteFileBytes(path, "<Result><AccountSelect"));
    EXPECT_EQ(LoadAccountSelect(path), std::nullopt);
    EXPECT_EQ(LoadAccountSelect((folder / "missing.xml").string()), std::nullopt);
}

} // namespace
