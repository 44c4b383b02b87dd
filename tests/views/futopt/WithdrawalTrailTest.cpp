// A futures withdrawal that the server accepts is found where the customer looks next: among today's applications,
// where it may be cancelled, and in the withdrawal history, each time once.
#include "resources/dialogs/Forms.h"
#include "tests/support/ScreenTest.h"

namespace {

using namespace Customer;

constexpr const char* kAmount = "申請金額";

class WithdrawalTrailTest : public ScreenTest
{
protected:
    void Confirm()
    {
        OnDialog([this] {
            if (IsShown(IDC_WITHDRAWAL_ENTRY))
                Type(IDC_WITHDRAWAL_ENTRY, "1234");
            Click(IDC_OK);
        });
    }

    // Today's applications still being handled, by number and amount.
    Texts OpenApplications()
    {
        Open("CViewVorlTFXQueryWithdrawCancel");
        Query(kFuturesAccount);
        Texts rows;
        for (int row = 0; row < Grid().RowCount(); ++row)
            rows.push_back(Grid().Cell(row, "申請序號") + " " + Grid().Cell(row, kAmount));
        return rows;
    }

    // Today's lines of the history, in Taiwan dollars.
    Texts TodaysHistory()
    {
        Open("CViewVorlTFXQueryWithdraw");
        Query(kFuturesAccount);
        Texts rows;
        for (const CString& line : Grid().Lines()) {
            if (line.starts_with("2026/03/18|"))
                rows.push_back(line);
        }
        return rows;
    }
};

TEST_F(WithdrawalTrailTest, AnAcceptedWithdrawalIsListedUntilItIsCancelled)
{
    const Texts before = OpenApplications();
    const Texts historyBefore = TodaysHistory();

    Open("CViewVorlPanApply");
    Query(kFuturesAccount);
    const int row = Grid().FindRow("銀行帳戶", "905-晨光銀行-信義分行-0531-220-135790");
    ASSERT_GE(row, 0);
    Grid().EditCell(row, kAmount, "3000", false);
    Confirm();
    Grid().ClickButton(row, RowCommand::Apply);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("出金申請")));

    Texts after = before;
    after.push_back("W0000901 3,000.00");
    EXPECT_THAT(OpenApplications(), testing::UnorderedElementsAreArray(after));
    Texts history = historyBefore;
    history.push_back("2026/03/18|網路出金|905|0531-220-135790|台幣|3,000.00|網路");
    EXPECT_THAT(TodaysHistory(), testing::UnorderedElementsAreArray(history));

    // Cancelled, it is no longer offered for cancelling, and the history says that it was cancelled.
    OpenApplications();
    Confirm();
    Grid().ClickButton(Grid().FindRow("申請序號", "W0000901"), RowCommand::CancelApplication);
    TakeMessages();
    EXPECT_THAT(OpenApplications(), testing::UnorderedElementsAreArray(before));
    history.back() = "2026/03/18|出金取消|905|0531-220-135790|台幣|3,000.00|網路";
    EXPECT_THAT(TodaysHistory(), testing::UnorderedElementsAreArray(history));
}

} // namespace
