#include "platform/base/Text.h"
#include "platform/proxy/HKBalances.h"
#include "platform/proxy/HKHoldings.h"
#include "resources/common/Strings.h"
#include "resources/hk/Forms.h"
#include "tests/support/Replies.h"
#include "tests/support/ScreenTest.h"

namespace {

using namespace Customer;

// A screen of the family, and the row of its reply that holds one figure under test: "{}" stands for it.
struct Screen
{
    const char* name;
    const char* service;
    const char* row;
    int item; // of the cell that shows it
    // A filter that shows the kept rows again, where the screen has one.
    ControlId filter = ControlId::None;
};

const Screen kScreens[] = {
    {"CViewVorlHKQueryWithdraw", kServiceHKQueryHistWithdraw,
     "SeqNo='W0001' AID='H901-1357924' Currency='HKD' ApplyDate='20260316' Amount='{}' Status='處理中'", 4},
    {"CViewVorlHKUnblock", kServiceHKQueryPPAccount, "Currency='HKD' Amount='{}' Reason='出金申請圈存'", 2},
    {"CViewVorlHKQueryGTD", "eHKQueryGTD",
     "CanCancel='Y' customer_id='H901-1357924' CreateTime='20260316 093000' TT='1' symbol='0700' price='411.8' "
     "qty='{}'",
     11, IDC_HK_COMBO2},
    {"CViewVorlHKHisGTD", "eHKQueryHisGTD",
     "customer_id='H901-1357924' CreateTime='20260316 093000' TT='1' symbol='0700' price='411.8' qty='{}'", 9},
};

class HKDamagedFiguresTest : public ScreenTest
{
protected:
    Texts QueryWith(const Screen& screen, const CString& figure)
    {
        Broker().SetReply(screen.service, ReplyOf({ReplaceAll(screen.row, "{}", figure)}));
        Open(screen.name);
        Query(kHongKongAccount);
        Texts shown;
        for (int row = 0; row < Grid().RowCount(); ++row)
            shown.push_back(Grid().Cell(row, screen.item));
        return shown;
    }
};

// An amount that the server words as it likes is shown as it came, and a quantity as the order's, but only when
// the text is a whole figure: damage shows nothing of the reply, and says why.
TEST_F(HKDamagedFiguresTest, ShowsAFigureOnlyWhenItIsWhole)
{
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        EXPECT_THAT(QueryWith(screen, "2,000"), ElementsAre(HasSubstr("2,000")));
        EXPECT_THAT(TakeMessages(), IsEmpty());
        Close();
        for (const char* damaged : {"NaN", "1e308", "9223372036854775807", "2000abc", "0x7D0"}) {
            SCOPED_TRACE(damaged);
            EXPECT_THAT(QueryWith(screen, damaged), IsEmpty());
            EXPECT_THAT(TakeMessages(), Contains(LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
            if (screen.filter != ControlId::None) {
                Select(screen.filter, static_cast<int>(Items(screen.filter).size()) - 1);
                Select(screen.filter, 0);
                EXPECT_EQ(Grid().RowCount(), 0) << "the damaged rows come back with another filter";
            }
            Close();
        }
    }
}

} // namespace
