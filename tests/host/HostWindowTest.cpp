/*
 * Runs the host window around its screens against a simulated broker and acts on it as a user or a
 * screen would: clicks on tabs and buttons, messages to the host, calls on the frame. The fixture
 * builds the window from a small configuration with two probe screens, while several other tests
 * load the one in ConfigFolder(). Posted messages and broker answers take effect when RunUntilIdle
 * runs, so it is called, directly or through ListedHandovers, before their results are read. What
 * a screen hands over ends in the trade bar, the list of hand-overs or another screen.
 */
#include "host/app/HostWindow.h"

#include "host/app/HandoverList.h"
#include "host/app/ScreenList.h"
#include "host/app/WarrantFilterPanel.h"
#include "host/core/ConfigFolder.h"
#include "host/core/LiveScreen.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "platform/trade/DealMgr.h"
#include "simulator/OrderBook.h"
#include "simulator/SimulatedBroker.h"
#include "tests/host/ProbeScreen.h"
#include "tests/support/ScreenTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <gmock/gmock.h>
#include <map>

using namespace testing;

namespace {

HostSettings SettingsOf(const char* json)
{
    // The folder is deleted on return, so the settings must hold all they need by then.
    const QTemporaryDir folder;
    EXPECT_TRUE(WriteFileBytes(FromQt(folder.filePath("family.json")), json));
    return LoadHostSettings(FromQt(folder.path()));
}

COrder Sale(const char* symbol, double price)
{
    return {
        .symbol = symbol, .side = Side::Sell, .price = price, .volume = 3000, .accountId = Customer::kBranchAccount};
}

struct HostWindowTest : Test
{
    HostWindowTest()
    {
        window.Widget().show();
        probe = &static_cast<CProbeScreen&>(window.OpenScreen(CProbeScreen::kClass));
    }
    // Pending work is drained while window and broker still exist; the members are destroyed after
    // this body.
    ~HostWindowTest() override { RunUntilIdle(broker); }

    template <class Part>
    Part& Find()
    {
        for (QWidget* widget : window.Widget().findChildren<QWidget*>()) {
            if (auto* part = dynamic_cast<Part*>(widget))
                return *part;
        }
        throw std::logic_error("the window has no such part");
    }

    // The action, symbol and volume of each row.
    Texts ListedHandovers()
    {
        // Posted messages have to be handled first, or their rows would be missing.
        RunUntilIdle(broker);
        Texts rows;
        const auto& list = Find<CHandoverList>();
        // A folded or closed list counts as having no rows, whatever it still holds.
        for (int index = 0; list.isVisible() && index < list.topLevelItemCount(); ++index) {
            const QTreeWidgetItem& row = *list.topLevelItem(index);
            // A hand-over without symbol and volume would leave blanks at the end; trimmed, a link
            // reads just 連結畫面.
            rows.push_back(FromQt(QStringList{row.text(1), row.text(3), row.text(7)}.join(' ').trimmed()));
        }
        return rows;
    }

    COrder BarOrder() { return host.GetTradeBar()->GetOrder(); }

    // The window is given the broker, so the broker is declared first and is destroyed last.
    CSimulatedBroker broker;
    // The second screen has no monthsBack, and its linkKind of 5 is what the link test asks for.
    CHostWindow window{SettingsOf(R"({"screens": [
        {"class": "CProbeScreen", "viewData": 7, "monthsBack": 6, "pageAddress": "{pages}/index.html"},
        {"class": "CProbeLinkedScreen", "linkKind": 5}]})"),
                       broker};
    CHostFrame& host = window.Frame();
    // Not owned: the window destroys the screen when its tab is closed, and the pointer must not
    // be used after that.
    CProbeScreen* probe = nullptr;
};

TEST(HostSettingsTest, NamesWhatIsWrongWithAFile)
{
    // In turn: JSON cut short, an unknown key, an unknown class, and a number given as text. The
    // message must name the file or the faulty word.
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"screens": [)", "family.json"},
        {R"({"screen": []})", "\"screen\""},
        {R"({"screens": [{"class": "CNoSuchView"}]})", "CNoSuchView"},
        {R"({"screens": [{"class": "CProbeScreen", "viewData": "4"}]})", "viewData"},
    };
    for (const auto& fault : kCases)
        EXPECT_THAT([&] { SettingsOf(fault.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
}

// The net-off confirmations of the open-interest screen are pages under fixed ids, of no screen of their own.
TEST(HostWindowFooterTest, TheTradeServiceHasTheConfiguredPagesOfScreensAndOfFixedIds)
{
    const auto html = [](DWORD id) {
        // A missing page reads as "none", so it differs from a page whose html is empty.
        return DealMgr()->GetFooter(Customer::kServiceId, id).value_or(FooterPage{.html = "none"}).html;
    };
    {
        CSimulatedBroker broker;
        const CHostWindow window{SettingsOf(R"({"screens": [{"class": "CProbeScreen", "footerId": 7001,
            "footer": {"html": "僅供參考", "height": 40}}],
            "otherIds": [{"footerId": 9000001, "footer": {"html": "互抵"}}, {"footerId": 90109, "pageAddress": "x"}]})"),
                                 broker};
        EXPECT_EQ(html(7001), "僅供參考");
        EXPECT_EQ(html(9000001), "互抵");
        // This id has a page address but no footer, so the service knows no page for it.
        EXPECT_EQ(html(90109), "none");
    }
    CSimulatedBroker broker;
    const CHostWindow window{LoadHostSettings(ConfigFolder()), broker};
    for (const DWORD netOffPage : {9000001, 9000002})
        EXPECT_THAT(html(netOffPage), HasSubstr("互抵")) << netOffPage;
}

// A title cut short with "…" leaves the user guessing which screen it opens, whatever font the desktop has.
TEST(HostWindowListTest, TheScreenListShowsEveryTitleInFull)
{
    const QFont usual = QApplication::font();
    QFont large = usual;
    // A font sized in pixels reports a point size of -1, so its pixel size is doubled instead.
    if (usual.pointSizeF() > 0)
        large.setPointSizeF(usual.pointSizeF() * 2);
    else
        large.setPixelSize(usual.pixelSize() * 2);
    // The font belongs to the whole application. It is set before the window is built and put back
    // once the window is gone.
    QApplication::setFont(large);
    {
        CSimulatedBroker broker;
        CHostWindow window{LoadHostSettings(ConfigFolder()), broker};
        window.Widget().show();
        const auto* list = window.Widget().findChild<CScreenList*>();
        ASSERT_NE(list, nullptr);
        // Item views leave the focus margin and one pixel on either side of the text, which the
        // column has to hold too.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        int titles = 0;
        for (QTreeWidgetItemIterator item(const_cast<CScreenList*>(list)); *item; ++item) {
            const int needed = QFontMetrics((*item)->font(0)).horizontalAdvance((*item)->text(0)) + margins;
            EXPECT_GE(list->visualItemRect(*item).width(), needed) << FromQt((*item)->text(0));
            ++titles;
        }
        // An empty list would pass the loop without a check.
        EXPECT_GT(titles, 0);
    }
    QApplication::setFont(usual);
}

// Two screens of different markets may share a title, but never the name that the host lists them and tabs them
// under.
TEST(HostWindowListTest, EveryScreenIsListedUnderANameOfItsOwn)
{
    CSimulatedBroker broker;
    CHostWindow window{LoadHostSettings(ConfigFolder()), broker};
    std::map<QString, QString> classOf;
    for (QTreeWidgetItemIterator item(window.Widget().findChild<CScreenList*>()); *item; ++item) {
        // Items without a parent are the headings that group the screens.
        if (!(*item)->parent())
            continue;
        const QString name = (*item)->text(0);
        const QString className = (*item)->toolTip(0);
        // emplace does not overwrite, so classOf[name] in the message still is the class that had
        // the name first.
        EXPECT_TRUE(classOf.emplace(name, className).second)
            << FromQt(name) << ": " << FromQt(className) << " and " << FromQt(classOf[name]);
    }
    auto& tabs = *window.Widget().findChild<QTabWidget*>();
    for (const char* screen : {"CViewVorlQueryMatch", "CViewVorlHKQueryMatch"}) {
        window.OpenScreen(screen);
        // The tab's text is looked up as a name in the list; a text not listed there gives an
        // empty class and fails.
        EXPECT_EQ(classOf[tabs.tabText(tabs.currentIndex())], screen);
    }
    RunUntilIdle(broker);
}

// A click on a tab must land on the tab that it was aimed at, whichever screen was in front: the warrant screens'
// filter panel stands under the tabs, not above them.
TEST(HostWindowListTest, TheTabsStayInOnePlaceForEveryScreen)
{
    CSimulatedBroker broker;
    CHostWindow window{LoadHostSettings(ConfigFolder()), broker};
    window.Widget().show();
    auto& tabs = *window.Widget().findChild<QTabWidget*>();
    const auto panelShown = [&] {
        for (const QWidget* widget : window.Widget().findChildren<QWidget*>()) {
            if (dynamic_cast<const CWarrantFilterPanel*>(widget))
                return widget->isVisible();
        }
        return false;
    };
    const auto tabsAt = [&] {
        RunUntilIdle(broker);
        // The place is measured from the window's corner, after the layout has settled, so moving
        // the window does not matter.
        return tabs.tabBar()->mapTo(&window.Widget(), QPoint());
    };
    window.OpenScreen("CViewVorlQueryOrder");
    const QPoint place = tabsAt();
    // The screen without a panel comes last again, so hiding the panel is tested as well as
    // showing it.
    for (const char* screen : {"CViewVorlWarrantAgent", "CViewVorlWarrExpertBuy", "CViewVorlQueryOrder"}) {
        SCOPED_TRACE(screen);
        window.OpenScreen(screen);
        EXPECT_EQ(tabsAt(), place);
        EXPECT_EQ(panelShown(), CString(screen) != "CViewVorlQueryOrder");
    }
    // The panel outlives the tabs that it stood in.
    while (tabs.count() > 0)
        QTest::mouseClick(tabs.tabBar()->tabButton(0, QTabBar::RightSide), Qt::LeftButton);
    RunUntilIdle(broker);
    window.OpenScreen("CViewVorlWarrantAgent");
    EXPECT_TRUE(panelShown());
}

TEST_F(HostWindowTest, GivesEachScreenItsOwnConfigurationBeforeItsWindow)
{
    // The probe noted this value when it was created, so the configuration had to reach it before
    // its window existed.
    EXPECT_EQ(probe->viewDataAtCreation, 7U);
    EXPECT_EQ(probe->GetConfigInt(ConfigKey::MonthsBack), 6);
    EXPECT_EQ(probe->GetConfigText(ConfigKey::PageAddress), broker.GetPageAddress() + "/index.html");
    const auto& other = static_cast<CProbeScreen&>(window.OpenScreen(CProbeScreen::kLinkedClass));
    // The first screen's 6 must not leak into a screen that sets no monthsBack.
    EXPECT_EQ(other.GetConfigInt(ConfigKey::MonthsBack), kNotConfigured);
}

TEST_F(HostWindowTest, OpensAScreenOnceAndKeepsTheFrontTabActive)
{
    auto& list = Find<CScreenList>();
    auto& tabs = Find<QTabWidget>();
    // Screens sit below headings, so the search goes through all levels; a tree takes its mouse
    // events on its viewport.
    const QPoint item = list.visualItemRect(list.findItems("連結探針", Qt::MatchRecursive).at(0)).center();
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item);
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_FALSE(probe->active);
    // The handle is kept, not a pointer, because closing destroys the window; the handle of a
    // destroyed window finds nothing.
    const HWND second = host.GetActiveViewWnd();

    QTest::mouseClick(tabs.tabBar()->tabButton(1, QTabBar::RightSide), Qt::LeftButton);
    EXPECT_EQ(CWnd::FromHandle(second), nullptr);
    EXPECT_TRUE(probe->active && probe->IsWindowVisible());

    QTest::mouseClick(tabs.tabBar()->tabButton(0, QTabBar::RightSide), Qt::LeftButton);
    EXPECT_EQ(host.GetActiveViewWnd(), HWND::None);
}

TEST_F(HostWindowTest, TheSwitchReachesTheBrokerTheScreensAndTheTradeBar)
{
    for (const bool connected : {false, true}) {
        // The line starts connected, so the first click cuts it and the second restores it.
        window.Widget().findChild<QPushButton*>("switch")->click();
        EXPECT_EQ(broker.IsConnected(), connected);
        EXPECT_EQ(probe->GetDlgItem(IDC_QUERY)->IsWindowEnabled(), connected);
        EXPECT_EQ(host.GetTradeBar()->IsReady(), connected);
    }
}

TEST_F(HostWindowTest, AnOrderToEnterFillsTheTradeBarAndIsNotSent)
{
    SendMessage(host.GetHostWnd(*probe)->GetSafeHwnd(), WM_HOST_ORDER, HostOrderCommand::FillOrderEntry,
                {Sale("2330.TW", 1005)});
    const COrder order = BarOrder();
    EXPECT_EQ(std::tie(order.symbol, order.side, order.price, order.volume, order.accountId),
              std::tuple("2330.TW", Side::Sell, 1005, 3000, Customer::kBranchAccount));
    EXPECT_THAT(ListedHandovers(), ElementsAre("帶入下單列 台積電(2330) 3張"));
    EXPECT_THAT(broker.GetTickets(), IsEmpty());
}

// The list folds to its band and closes out of the way; the next hand-over opens it again, the earlier ones kept.
TEST_F(HostWindowTest, TheListOfHandOversFoldsAndCloses)
{
    const auto handOver = [this] {
        SendMessage(host.GetHostWnd(*probe)->GetSafeHwnd(), WM_HOST_ORDER, HostOrderCommand::FillOrderEntry,
                    {Sale("2330.TW", 1005)});
    };
    handOver();
    ASSERT_THAT(ListedHandovers(), SizeIs(1));
    auto* fold = window.Widget().findChild<QToolButton*>("handoverFold");
    auto* close = window.Widget().findChild<QToolButton*>("handoverClose");
    ASSERT_TRUE(fold && close);
    fold->click();
    EXPECT_THAT(ListedHandovers(), IsEmpty());
    EXPECT_TRUE(fold->isVisible()) << "the band stays, to unfold the list";
    fold->click();
    EXPECT_THAT(ListedHandovers(), SizeIs(1));
    close->click();
    EXPECT_FALSE(fold->isVisible());
    handOver();
    // Two rows, not one: closing hid the list without emptying it.
    EXPECT_THAT(ListedHandovers(), SizeIs(2));
}

// The list tells the time as the rest of the window does, by the trade server's clock: here a server that runs ahead
// of the wall clock into the afternoon's session.
TEST_F(HostWindowTest, TheListTellsTheTimeOfTheTradeServer)
{
    Clock::Freeze(*CTime::FromNumbers(20260318, 80000));
    // The wall clock stands at 08:00:00 while the server's has run to just past 13:29:59. The row
    // shows 13:30:00, so it took the server's time.
    broker.Book().RunClockAfter(132959);
    PostMessage(host.GetSafeHwnd(), WM_HOST_NEW_ORDER, TradeTab::Stock, 0, Sale("2330.TW", 1005));
    ASSERT_THAT(ListedHandovers(), SizeIs(1));
    EXPECT_EQ(Find<CHandoverList>().topLevelItem(0)->text(0), "13:30:00");
}

TEST_F(HostWindowTest, AnOrderThatExistsAlreadyIsNeverReadyToBeSentAgain)
{
    PostMessage(host.GetSafeHwnd(), WM_HOST_NEW_ORDER, TradeTab::Stock, 0, Sale("2330.TW", 1005));
    EXPECT_THAT(ListedHandovers(), ElementsAre("已送出委託 台積電(2330) 3張"));
    // Activating a row is what enters a waiting order in the bar; on an order already sent it must
    // leave the bar empty.
    emit Find<CHandoverList>().itemActivated(Find<CHandoverList>().topLevelItem(0), 0);
    EXPECT_EQ(BarOrder().symbol, "");
}

// The bar gets what the list says it got: the terms of the row that the link came from, and nothing is sent.
TEST_F(HostWindowTest, ALinkEntersInTheBarWhatTheListShows)
{
    for (const SymbolLinkMode mode : {SymbolLinkMode::FromOrder, SymbolLinkMode::FromFill}) {
        host.OpenSymbolLink(TradeTab::Stock, mode, -1, Sale("2330.TW", 1005));
        EXPECT_EQ(std::tuple(BarOrder().symbol, BarOrder().side, BarOrder().price, BarOrder().volume),
                  std::tuple("2330.TW", Side::Sell, 1005, 3000));
        EXPECT_EQ(ListedHandovers().front(), "帶入下單列 台積電(2330) 3張");
    }
    EXPECT_THAT(broker.GetTickets(), IsEmpty());
}

TEST_F(HostWindowTest, BatchesWaitInTheListUntilTheUserEntersOne)
{
    host.AddOrderBatch(2, {Sale("2330.TW", 1005), Sale("2317.TW", 200)});
    host.GetTradeTabControl()->SetCurSel(host.FindTradeTab(TradeTabKind::OrderList).index);
    SendMessage(host.GetActiveViewWnd(), WM_HOST_ORDER, HostOrderCommand::ShowInOrderTab, {Sale("2330.TW", 990)});

    // The newest stands on top and a batch keeps its own order: the order at 990, then 2330 at
    // 1005, then 2317. Row 1 is therefore the one at 1005, which is what the bar gets on
    // activation.
    EXPECT_THAT(ListedHandovers(),
                ElementsAre("待送委託 台積電(2330) 3張", "待送委託 台積電(2330) 3張", "待送委託 鴻海(2317) 3張"));
    EXPECT_EQ(host.GetActiveViewWnd(), probe->GetSafeHwnd());
    EXPECT_EQ(BarOrder().symbol, "");
    emit Find<CHandoverList>().itemActivated(Find<CHandoverList>().topLevelItem(1), 0);
    EXPECT_EQ(BarOrder().price, 1005);
}

TEST_F(HostWindowTest, ALinkOpensTheScreenOfItsKindWithItsOrders)
{
    // The link's kind of 5 selects the screen configured with linkKind 5. Its orders arrive
    // unchanged, even where symbol holds a date.
    host.LinkOrders(1, {{.symbol = "2026/01/02", .linkKind = 5}});
    EXPECT_THAT(ListedHandovers(), ElementsAre("連結畫面"));
    const auto& linked = static_cast<CProbeScreen&>(*host.GetActiveView());
    EXPECT_EQ(linked.GetClassName(), CProbeScreen::kLinkedClass);
    EXPECT_THAT(linked.linkedOrders, ElementsAre(Field(&COrder::symbol, "2026/01/02")));

    window.OpenScreen(CProbeScreen::kClass);
    SendMessage(probe->GetParent()->GetParent()->GetSafeHwnd(), WM_HOST_OPEN_LINK, 5);
    // Comparing addresses shows that the screen already open came to the front and no second one
    // was made.
    EXPECT_EQ(host.GetActiveView(), &linked);
}

} // namespace

namespace {

Texts KindsOf(const CWarrantFilterPanel& panel)
{
    const auto* kinds = panel.findChild<QComboBox*>();
    Texts texts;
    for (int index = 0; index < kinds->count(); ++index)
        texts.push_back(FromQt(kinds->itemText(index)));
    return texts;
}

} // namespace

// Over an expert screen the panel offers the kinds of that screen's side, and the tab it opens is of that side.
TEST_F(HostWindowTest, TheWarrantPanelOpensAnExpertTabOfTheScreensSide)
{
    window.OpenScreen("CViewVorlWarrExpertSell");
    RunUntilIdle(broker);
    auto& panel = Find<CWarrantFilterPanel>();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_THAT(KindsOf(panel), ElementsAre("賣出認購 SC", "賣出認售 SP"));
    panel.findChild<QComboBox*>()->setCurrentText("賣出認售 SP");
    // What opening the screen sent is dropped, so the one request counted below is that of the new
    // tab.
    broker.ClearReceived();
    panel.OpenTab();
    RunUntilIdle(broker);
    ASSERT_EQ(broker.GetRequests().size(), 1U);
    EXPECT_EQ(broker.GetRequests().front()->GetService(), "eWSellQuery");
    Texts tabs;
    for (const QPushButton* button : window.Widget().findChildren<QPushButton*>()) {
        if (button->isCheckable())
            tabs.push_back(FromQt(button->text()));
    }
    EXPECT_THAT(tabs, Contains(CString("台積電(2330) 售")));

    window.OpenScreen("CViewVorlWarrExpertBuy");
    EXPECT_THAT(KindsOf(panel), ElementsAre("買進認購 BC", "買進認售 BP"));
}

// Back on a screen, the panel reads the tab in front of it, not what was typed for another screen.
TEST_F(HostWindowTest, TheWarrantPanelReadsTheExpertTabInFront)
{
    // One panel serves both screens, so these pointers stay good while screens change, and its
    // fields have to be filled again from the tab in front.
    auto& panel = Find<CWarrantFilterPanel>();
    auto* underlying = panel.findChild<QLineEdit*>();
    auto* kind = panel.findChild<QComboBox*>();
    window.OpenScreen("CViewVorlWarrExpertSell");
    underlying->setText("2330");
    kind->setCurrentText("賣出認售 SP");
    panel.OpenTab();
    RunUntilIdle(broker);
    window.OpenScreen("CViewVorlWarrExpertBuy");
    underlying->setText("2317");
    kind->setCurrentText("買進認購 BC");
    panel.OpenTab();
    RunUntilIdle(broker);

    // The fields last held 2317 and BC, typed for the buy screen. Coming back must put 2330 and SP
    // there, the terms of the sell screen's tab.
    window.OpenScreen("CViewVorlWarrExpertSell");
    EXPECT_EQ(FromQt(underlying->text()), "2330");
    EXPECT_EQ(FromQt(kind->currentText()), "賣出認售 SP");
    window.OpenScreen("CViewVorlWarrExpertBuy");
    EXPECT_EQ(FromQt(underlying->text()), "2317");
    EXPECT_EQ(FromQt(kind->currentText()), "買進認購 BC");

    // A second tab on the same screen, then the first brought back to the front by the trader.
    window.OpenScreen("CViewVorlWarrExpertSell");
    underlying->setText("2317");
    kind->setCurrentText("賣出認購 SC");
    panel.OpenTab();
    RunUntilIdle(broker);
    for (QPushButton* button : window.Widget().findChildren<QPushButton*>()) {
        // The caption names the first tab, 2330 with SP; the panel held 2317 and SC until this
        // click.
        if (button->isCheckable() && button->text() == "台積電(2330) 售")
            button->click();
    }
    EXPECT_EQ(FromQt(underlying->text()), "2330");
    EXPECT_EQ(FromQt(kind->currentText()), "賣出認售 SP");
}

namespace {

// In the window, as a user opens them: each asks once for what it shows.
TEST(HostWindowQueryTest, AScreenOpenedInTheWindowAsksOnce)
{
    // The holdings ask with a single account. Orders are asked for by branch: 9A01 and 9A07 with
    // two accounts each and F901 with one, so three requests.
    const std::pair<const char*, Texts> kCases[] = {
        {"CViewVorlStockHolding", {"QueryVorlHolding 9A01-1234567"}},
        // One request for each branch's accounts.
        {"CViewVorlQueryOrder",
         {"QueryAll 9A01-1234567 9A01-1234580", "QueryAll 9A07-7654321 9A07-7654334", "TFXQueryAll F901-2468013"}},
    };
    for (const auto& [screen, services] : kCases) {
        SCOPED_TRACE(screen);
        CSimulatedBroker broker({.automaticFills = true});
        DealMgr()->LoadSetting();
        CHostWindow window(LoadHostSettings(ConfigFolder()), broker);
        window.Widget().show();
        window.OpenScreen(screen);
        RunUntilIdle(broker);
        EXPECT_EQ(DescribeRequests(broker), services);
    }
}

// A history that sits in a tab behind another screen is out of the user's sight, though its own window is not hidden:
// back after a dropped line, it says an empty answer or the server's failure in its own band, and no box opens over
// the screen in front.
TEST(HostWindowQueryTest, AHistoryBehindAnotherTabSaysWhatItGotInItsOwnBand)
{
    constexpr char kService[] = "eHKQueryHisOrder";
    CSimulatedBroker broker;
    DealMgr()->LoadSetting();
    CHostWindow window(LoadHostSettings(ConfigFolder()), broker);
    window.Widget().show();
    CPopupScript popups;
    broker.SetReply(kService, ReplyOf({}));
    auto& history = dynamic_cast<CFormWnd&>(window.OpenScreen("CViewVorlHKHisOrder"));
    RunUntilIdle(broker);
    // The real button is pressed, so the query is the user's and its empty answer comes in a box.
    qobject_cast<QPushButton*>(history.GetDlgItem(IDC_QUERY)->GetWidget())->click();
    RunUntilIdle(broker);
    // TakeMessages also empties the record, so the checks below see just what the reconnects
    // bring.
    ASSERT_THAT(popups.TakeMessages(), ElementsAre("查無資料")) << "the user's own query of the screen in front";

    window.OpenScreen("CViewVorlStockHolding");
    RunUntilIdle(broker);
    auto* line = window.Widget().findChild<QPushButton*>("switch");
    const auto dropAndReconnect = [&] {
        // The first click drops the line and the second brings it back. The history has been
        // queried, so it asks again by itself.
        line->click();
        line->click();
        RunUntilIdle(broker);
    };
    const auto band = [&] {
        return FromQt(history.GetDlgItem(IDC_QUERY_TIME)->GetWidget()->property("text").toString());
    };
    dropAndReconnect();
    EXPECT_THAT(popups.TakeMessages(), IsEmpty());
    EXPECT_THAT(band(), HasSubstr("查無資料"));

    // The same round with an error in place of an empty answer: its text must land in the band
    // too.
    broker.SetError(kService, 77, "系統維護");
    dropAndReconnect();
    EXPECT_THAT(popups.TakeMessages(), IsEmpty());
    EXPECT_THAT(band(), HasSubstr("系統維護"));
}

} // namespace
