// The fixture of every screen test: a real view in an offscreen window, on the simulated broker.
//
//   TEST_F(ScreenTest, ShowsTheDaysProfit)
//   {
//       Broker().SetReply("eDayTradeEX1001", ReplyOf({"STOCK='2330' PROFIT='1200'"}));
//       Open("CViewVorlStockDayTrading");
//       Query(Customer::kMainAccount);
//       EXPECT_EQ(LastParams(), (ITSParam{"x", kToday}));
//       EXPECT_THAT(Grid().Lines(), ElementsAre("台積電|1,200"));
//   }
//
// Every action settles before it returns. Actions and readings go to the dialog that is up (see OnDialog), or else to
// the view; controls are also found in the trade bar. Acting on what the user could not reach throws, which fails the
// test. The answers to message boxes, dialogs and menus are in PopupScript.h.
#pragma once

#include "host/core/HostFrame.h"
#include "resources/common/Forms.h"
#include "simulator/SimulatedBroker.h"
#include "tests/support/GridDriver.h"
#include "tests/support/PopupScript.h"
#include "tests/support/Replies.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utility>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

void PrintTo(const ITSParam& params, std::ostream* out);

// Each request that reached the broker, oldest first: its service and then the ids of its accounts.
Texts DescribeRequests(const CSimulatedBroker& broker);

class ScreenTest : public testing::Test, public CPopupScript
{
public:
    // Where the clock stands at the start: a Wednesday, while the market is open.
    static constexpr int kToday = 20260318;
    static constexpr int kStartTime = 103000;

    ScreenTest();
    ~ScreenTest() override;

    // The surroundings.

    CSimulatedBroker& Broker();
    CHostFrame& Host();
    // As in host/config/, without the footers.
    HostSettings& Settings() { return Host().Settings(); }
    // For every screen, from now on.
    void SetConfig(ConfigKey key, int value);
    void SetConfig(ConfigKey key, const CString& text);
    // A path in this test's own user folder, which starts empty.
    CString UserFile(const CString& name) const;

    // The view.

    // Without view data it gets what host/config/ says. An earlier view stays open, but is no longer the active one.
    CViewBase& Open(const CString& className, std::optional<DWORD> viewData = {});
    // The active view.
    template <class Class = CViewBase>
    Class& View()
    {
        return dynamic_cast<Class&>(ActiveView());
    }
    void Activate(CViewBase& view);
    void Hide();
    void Show();
    // The view opened before it, if any, is then the active one.
    void Close();
    void Connect();
    void Disconnect();

    // Time.

    // Until no answer or message is on its way. Needed only after calling the view or the broker directly.
    void Settle();
    void Advance(std::int64_t milliseconds);

    // Controls.

    // A button, check box or radio button.
    void Click(ControlId control);
    void Select(ControlId combo, const CString& text);
    void Select(ControlId combo, int index);
    void SelectAccount(const CString& accountId, ControlId combo = IDC_ACCOUNT);
    // Presses the query button, after selecting the account if one is given.
    void Query(const CString& accountId = {});
    // Replaces the text.
    void Type(ControlId edit, const CString& text);
    void PressKey(ControlId control, Qt::Key key);
    void SetDate(ControlId picker, int yyyymmdd);
    // Presses OK in the next dialog, such as the confirmation of an order.
    void AcceptDialog();

    // Of a label, button, edit box, combo or date picker ("2026/03/18").
    CString Text(ControlId control);
    Texts Items(ControlId combo);
    bool IsEnabled(ControlId control);
    bool IsChecked(ControlId control);
    // False also for a control that the window does not have.
    bool IsShown(ControlId control);
    // For whatever else a test must do to it.
    QWidget& Widget(ControlId control);

    // Grids, lists and pages. Without an id, the first one shown.

    CGridDriver Grid(ControlId control = ControlId::None);
    // No rows when no list is shown.
    TextRows List(ControlId control = ControlId::None);
    // The address or HTML text that the browser window was given,
    CString Page(ControlId control = ControlId::None);
    // and the text that it shows once it has loaded.
    CString PageText(ControlId control = ControlId::None);

    // A picture of the dialog or message box that is up, or else of the view, for a person to look at. It is kept,
    // under `name`, in the folder that QV_TEST_SCREENSHOTS names; without it the picture is still painted and saved,
    // but in the test's own folder, which goes with the test.
    void Screenshot(const CString& name);

    // What reached the broker and the host, oldest first. Each "Last" throws when there is none.

    Texts RequestedServices();
    const ITSRequest& LastRequest();
    const CString& LastService() { return LastRequest().GetService(); }
    const ITSParam& LastParams() { return LastRequest().GetParams(); }
    Texts LastAccounts();
    const std::vector<KXP_ORDER_TICKET>& Tickets() { return Broker().GetTickets(); }
    // Each ticket's symbol and volume, as a split order's pieces are compared.
    std::vector<std::pair<CString, std::int64_t>> SentPieces()
    {
        std::vector<std::pair<CString, std::int64_t>> pieces;
        for (const KXP_ORDER_TICKET& ticket : Tickets())
            pieces.emplace_back(ticket.symbol, ticket.volume);
        return pieces;
    }
    const std::vector<Handover>& Handovers() const { return m_handovers; }
    const Handover& LastHandover(HandoverKind kind) const;
    // The order as it stands in the trade bar.
    COrder TradeBarOrder() { return Host().GetTradeBar()->GetOrder(); }

private:
    struct Surroundings;

    CViewBase& ActiveView();
    QWidget& Scope();
    QWidget* FindWidget(ControlId control);
    QWidget* FindPage(ControlId control);
    template <class Kind>
    Kind& WidgetAs(ControlId control);
    template <class Kind>
    Kind& Reachable(ControlId control);

    std::vector<Handover> m_handovers;
    std::vector<CViewBase*> m_views;
    std::unique_ptr<Surroundings> m_surroundings;
};
