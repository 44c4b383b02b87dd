// A withdrawal, or its cancellation, asks for what its row shows: the row whose button was pressed, after a sort, for
// the account shown, once for each confirmation. A screen joins with one entry of kScreens.
#include "platform/proxy/Withdrawals.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "resources/dialogs/Forms.h"
#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"

namespace {

using namespace Customer;

struct WithdrawingScreen
{
    const char* name;
    // Names the case where a screen has more than one.
    const char* caseName = nullptr;
    const char* account = kFuturesAccount;
    RowCommand button;
    const char* sortBy;
    // The grid of the rows, where it is not the screen's first.
    ControlId grid = ControlId::None;
    // Makes the row to press, where pressing it spends the row.
    std::function<void(ScreenTest& test)> renew = {};
    // Readies the row before its button is pressed, as a user would.
    std::function<void(CGridDriver grid, int row)> fill = {};
    // What the row shows that the request must carry, and what a request carried (empty for other requests), each in
    // one line of the same form.
    std::function<CString(CGridDriver grid, int row)> shown;
    std::function<CString(const ITSRequest& request, const CString& shown)> sent;
};

void PrintTo(const WithdrawingScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

CString CurrencyCode(const CString& shown)
{
    static const std::map<CString, CString> kCodes = {{"台幣", "TWD"}, {"美元", "USD"}, {"人民幣", "CNY"}};
    const auto code = kCodes.find(shown);
    return code == kCodes.end() ? shown : code->second;
}

// The row shows "901-模擬銀行-0012-100-246801": the bank's number, its name and the account, each possibly hyphenated.
// The name is taken from the row only where the number and the account both match it.
CString BankAsShown(const CString& shown, const CString& bankNo, const CString& bankAccount)
{
    const CString prefix = bankNo + "-";
    const CString suffix = "-" + bankAccount;
    if (!shown.starts_with(prefix) || !shown.ends_with(suffix) || shown.size() < prefix.size() + suffix.size())
        return Format("%s-?-%s", bankNo, bankAccount);
    return shown;
}

constexpr const char* kAmount = "申請金額";

CString Amount(double amount)
{
    return Format("%.2f", amount);
}

// "1,000" and "1000.00" are the same amount.
CString AmountIn(const CString& shown)
{
    return Amount(ToDouble(ReplaceAll(shown, ",", "")));
}

// Answers a withdrawal's confirmation, with the password where it asks for one.
void AnswerWithdrawal(ScreenTest& test, bool confirm)
{
    if (test.IsShown(IDC_WITHDRAWAL_ENTRY))
        test.Type(IDC_WITHDRAWAL_ENTRY, "1234");
    test.Click(confirm ? IDC_OK : IDC_CANCEL);
}

const WithdrawingScreen kScreens[] = {
    {.name = "CViewVorlPanApply",
     .button = RowCommand::Apply,
     .sortBy = "銀行帳戶",
     .fill = [](CGridDriver grid, int row) { grid.EditCell(row, kAmount, Format("%d", 1000 + row)); },
     .shown =
         [](CGridDriver grid, int row) {
             return Format("%s %s %s", CurrencyCode(grid.Cell(row, "幣別")), grid.Cell(row, "銀行帳戶"),
                           AmountIn(grid.Cell(row, kAmount)));
         },
     .sent = [](const ITSRequest& request, const CString& shown) -> CString {
         const KXP_TFX_WITHDRAW_INFO* info = request.GetInfo<KXP_TFX_WITHDRAW_INFO>();
         if (request.GetService() != kServiceTFXWithdraw || !info)
             return {};
         const Texts words = Split(shown, ' ');
         return Format("%s %s %s", info->currency,
                       BankAsShown(words.size() > 1 ? words[1] : CString(), info->bankNo, info->bankAccount),
                       Amount(info->amount));
     }},
    {.name = "CViewVorlHKPanApply",
     .account = kHongKongAccount,
     .button = RowCommand::Apply,
     .sortBy = "幣別",
     .fill = [](CGridDriver grid, int row) { grid.EditCell(row, kAmount, Format("%d", 2000 + row)); },
     .shown =
         [](CGridDriver grid, int row) {
             return Format("%s %s", CurrencyCode(grid.Cell(row, "幣別")), AmountIn(grid.Cell(row, kAmount)));
         },
     .sent = [](const ITSRequest& request, const CString&) -> CString {
         const KXP_HK_WITHDRAW_INFO* info = request.GetInfo<KXP_HK_WITHDRAW_INFO>();
         if (request.GetService() != kServiceHKWithdraw || !info)
             return {};
         return Format("%s %s", info->currency, Amount(info->amount));
     }},
    {.name = "CViewVorlHKPanApply",
     .caseName = "CViewVorlHKPanApplyCancel",
     .account = kHongKongAccount,
     .button = RowCommand::CancelApplication,
     .sortBy = "幣別",
     .grid = IDC_HK_SECOND_GRID,
     .renew =
         [](ScreenTest& test) {
             // A cancellation withdraws the whole of what was applied for, so each press has an application anew.
             if (test.Grid(IDC_HK_SECOND_GRID).RowCount() > 0)
                 return;
             test.OnDialog([&test] { AnswerWithdrawal(test, true); });
             test.Grid().EditCell(0, kAmount, "300", false);
             test.Grid().ClickButton(0, RowCommand::Apply);
             test.TakeMessages();
         },
     .shown = [](CGridDriver grid, int row) { return CurrencyCode(grid.Cell(row, "幣別")); },
     .sent = [](const ITSRequest& request, const CString&) -> CString {
         const KXP_HK_WITHDRAW_CANCEL_INFO* info = request.GetInfo<KXP_HK_WITHDRAW_CANCEL_INFO>();
         if (request.GetService() != kServiceHKWithdrawCancel || !info)
             return {};
         return info->currency;
     }},
    {.name = "CViewVorlTFXQueryWithdrawCancel",
     .button = RowCommand::CancelApplication,
     .sortBy = "申請金額",
     .shown =
         [](CGridDriver grid, int row) {
             return Format("%s %s %s %s", grid.Cell(row, "申請序號"), CurrencyCode(grid.Cell(row, "幣別")),
                           grid.Cell(row, "入帳帳戶"), AmountIn(grid.Cell(row, kAmount)));
         },
     .sent = [](const ITSRequest& request, const CString&) -> CString {
         const KXP_TFX_WITHDRAW_CANCEL_INFO* info = request.GetInfo<KXP_TFX_WITHDRAW_CANCEL_INFO>();
         if (request.GetService() != kServiceTFXWithdrawCancel || !info)
             return {};
         return Format("%s %s %s-%s %s", info->applicationId, info->currency, info->bankNo, info->bankAccount,
                       Amount(static_cast<double>(info->amount)));
     }},
};

class WithdrawalsTest : public ScreenTest, public testing::WithParamInterface<WithdrawingScreen>
{
protected:
    void SetUp() override
    {
        for (TradeAccountRec& account : DealMgr()->GetTradeService(kServiceId)->accounts)
            account.asksWithdrawalPassword = true;
        Open(GetParam().name);
        Query(GetParam().account);
        if (GetParam().renew)
            GetParam().renew(*this);
        ASSERT_GT(Rows().RowCount(), 0) << "the sample customer has rows";
    }

    CGridDriver Rows() { return Grid(GetParam().grid); }

    // Presses the row's button and answers its dialog; returns the withdrawal requests that reached the broker,
    // which are then forgotten.
    Texts Press(int row, bool confirm = true)
    {
        const WithdrawingScreen& screen = GetParam();
        if (screen.renew)
            screen.renew(*this);
        if (screen.fill)
            screen.fill(Rows(), row);
        const CString shown = screen.shown(Rows(), row);
        Broker().ClearReceived();
        OnDialog([this, confirm] { AnswerWithdrawal(*this, confirm); });
        Rows().ClickButton(row, screen.button);
        m_lastShown = shown;
        Texts sent;
        for (const auto& request : Broker().GetRequests()) {
            if (CString line = screen.sent(*request, shown); !line.empty()) {
                EXPECT_EQ(request->GetAccounts().at(0).accountId, screen.account);
                sent.push_back(line);
            }
        }
        Broker().ClearReceived();
        return sent;
    }

    CString m_lastShown;
};

TEST_P(WithdrawalsTest, AsksForWhatThePressedRowShowsAfterASort)
{
    for (int clicks = 0; clicks < 2; ++clicks) {
        if (GetParam().renew)
            GetParam().renew(*this);
        Rows().ClickHeader(GetParam().sortBy);
        const int last = Rows().RowCount() - 1;
        for (const int row : {0, last}) {
            SCOPED_TRACE(Format("row %d after %d clicks", row, clicks + 1));
            const Texts sent = Press(row);
            EXPECT_THAT(sent, ElementsAre(m_lastShown));
            TakeMessages();
            Query(GetParam().account);
        }
    }
}

TEST_P(WithdrawalsTest, AClosedDialogAsksForNothingAndTheNextConfirmationOnce)
{
    EXPECT_THAT(Press(0, false), IsEmpty());
    const Texts sent = Press(0);
    EXPECT_THAT(sent, ElementsAre(m_lastShown));
}

INSTANTIATE_TEST_SUITE_P(Screens, WithdrawalsTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<WithdrawingScreen>& screen) {
                             return screen.param.caseName ? screen.param.caseName : screen.param.name;
                         });

} // namespace
