// Every cancel-all button of the warrant panes, with the line down.
#include "resources/warrant_common/Forms.h"
#include "resources/warrant_expert/Forms.h"
#include "resources/warrant_stock/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WarrantPanes.h"

namespace {

struct Case
{
    const char* name;
    const char* screen;
    void (*openPane)(ScreenTest& test); // null: the tab that the host opens the screen with
    ControlId button;
};

const Case kCases[] = {
    {"agent buy", "CViewVorlWarrantAgent", nullptr, IDC_CANCEL_ALL},
    {"agent sell", "CViewVorlWarrantAgent", OpenAgentSellPane, IDC_CANCEL_ALL},
    {"by-stock chosen accounts", "CViewVorlWarrStockAgent", OpenWarrStockSellPane, IDC_CANCEL_SELECTED},
    {"by-stock every account", "CViewVorlWarrStockAgent", OpenWarrStockSellPane, IDC_CANCEL_EVERY_ACCOUNT},
    {"expert buy", "CViewVorlWarrExpertBuy", OpenExpertBuyPane, IDC_EXPERT_CANCEL_ALL},
    {"expert sell", "CViewVorlWarrExpertSell", OpenExpertSellPane, IDC_EXPERT_CANCEL_ALL},
};

// Without a line a pane has no accounts, so it finds nothing to cancel: what the trader is told is why, not that
// the day holds no open order.
TEST_F(ScreenTest, EveryCancelAllWithoutALineSaysThatThereIsNone)
{
    for (const Case& tested : kCases) {
        SCOPED_TRACE(tested.name);
        Connect();
        Open(tested.screen);
        if (tested.openPane)
            tested.openPane(*this);
        TakeMessages();
        Disconnect();
        Click(tested.button);
        EXPECT_THAT(TakeMessages(), ElementsAre("尚未連線至交易主機，請先登入"));
        Close();
    }
    EXPECT_THAT(Tickets(), IsEmpty());
}

} // namespace
