// The warrant trading agent: a buy strip and a sell strip of tabs, each tab a pane for one saved warrant filter.
#include "framework/Library.h"
#include "framework/host/WarrantMessages.h"
#include "framework/view/ViewClass.h"
#include "resources/warrant_agent/Forms.h"
#include "views/warrant_agent/WarrViewL.h"
#include "views/warrant_agent/WarrViewR.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/TabCaption.h"
#include "views/warrant_common/TabContainer.h"
#include "views/warrant_common/WarrantQueryFile.h"

namespace {

constexpr const char* kSellPaneClass = "CWarrViewR";
constexpr const char* kBuyPaneClass = "CWarrViewL";
constexpr const char* kLogSource = "CViewVorlWarrantAgent";

constexpr TabContainerTraits kTraits{.mostTabs = 60,
                                     .startLayout = static_cast<int>(WarrantLayout::Both),
                                     .forwardsActivation = true,
                                     .forwardsAccounts = true};

class CViewVorlWarrantAgent : public CWarrantTabContainer
{
public:
    CViewVorlWarrantAgent() : CWarrantTabContainer(kWarrantAgentForm, kTraits, IDC_BUY_STRIP, IDC_SELL_STRIP)
    {
        // A message with another tag is ignored, yet still answered with 1.
        OnMessage(WM_WARRANT_ADD_TAB, [this](int tag, const CWarrantArgv& argv) {
            if (tag == kWarrantHostTag)
                AddTab(argv);
            return LRESULT{1};
        });
        // Strip 1 is the buy strip; every other number closes on the sell strip.
        OnMessage(WM_WARRANT_CLOSE_TAB, [this](int strip) {
            CloseTab(strip == 1 ? m_first : m_second);
            return LRESULT{1};
        });
        OnMessage(WM_WARRANT_LAYOUT, [this](int mode) {
            SetLayout(mode);
            return LRESULT{1};
        });
        OnMessage(WM_WARRANT_SAVE_TABS, [this](int tag) {
            if (tag == kWarrantHostTag)
                SaveTabs();
            return LRESULT{1};
        });
        OnMessage(WM_WARRANT_LOAD_TABS, [this](int) {
            LoadTabs();
            return LRESULT{1};
        });
    }

private:
    // The kind in the settings alone picks the strip and the pane class. The tab is opened first,
    // because its pane's window is the target of the filter message.
    void AddTab(const CWarrantArgv& argv)
    {
        const bool buy = argv.IsBuyKind();
        // Settings of several underlyings always get a new sell tab.
        const bool reuse = buy || !argv.multiUnderlying;
        CViewBase* view =
            OpenTab(buy ? m_first : m_second, WarrantTabCaption(argv), buy ? kBuyPaneClass : kSellPaneClass, reuse);
        // When no pane comes back, neither the filter is posted nor the layout touched.
        if (!view)
            return;
        PostMessage(view->GetSafeHwnd(), WM_WARRANT_APPLY_FILTER, 0, argv);
        // A tab added to the strip that the layout hides would stay out of sight, so the layout
        // widens to both: a buy tab under SellOnly, or a sell tab under BuyOnly. Otherwise the
        // user's layout stays.
        if ((buy && Layout() == static_cast<int>(WarrantLayout::SellOnly)) ||
            (!buy && Layout() == static_cast<int>(WarrantLayout::BuyOnly)))
            SetLayout(static_cast<int>(WarrantLayout::Both));
        ShowSelectedPanes();
    }

    // As when the tabs were opened: each pane takes its settings again, and asks with them.
    void QueryPanesAgain() override
    {
        // Each pane writes its current settings into a fresh argv and gets them back through the
        // message AddTab uses, so both paths apply a filter alike. A view of another class, or a
        // pane that reports failure, is skipped.
        for (int index = 0; index < m_first.GetItemCount(); ++index) {
            CWarrantArgv argv;
            if (auto* pane = dynamic_cast<CWarrViewL*>(m_first.GetView(index)); pane && pane->SaveFilterInfo(argv))
                PostMessage(pane->GetSafeHwnd(), WM_WARRANT_APPLY_FILTER, 0, argv);
        }
        for (int index = 0; index < m_second.GetItemCount(); ++index) {
            CWarrantArgv argv;
            if (auto* pane = dynamic_cast<CWarrViewR*>(m_second.GetView(index)); pane && pane->GetFilterInfo(argv))
                PostMessage(pane->GetSafeHwnd(), WM_WARRANT_APPLY_FILTER, 0, argv);
        }
    }

    // Settings are read from the live panes in strip order, which becomes the order of the tabs
    // when they are loaded again. A pane that cannot give its settings is left out, so the result
    // may hold fewer entries than the strips show tabs.
    WarrantTabs CollectTabs() const
    {
        WarrantTabs tabs;
        for (int index = 0; index < m_first.GetItemCount(); ++index) {
            CWarrantArgv argv;
            if (auto* pane = dynamic_cast<CWarrViewL*>(m_first.GetView(index)); pane && pane->SaveFilterInfo(argv))
                tabs.buy.push_back(std::move(argv));
        }
        for (int index = 0; index < m_second.GetItemCount(); ++index) {
            CWarrantArgv argv;
            if (auto* pane = dynamic_cast<CWarrViewR*>(m_second.GetView(index)); pane && pane->GetFilterInfo(argv))
                tabs.sell.push_back(std::move(argv));
        }
        return tabs;
    }

    void SaveTabs()
    {
        if (!GetQvtViewFace())
            return;
        // The "Done" entry follows only a successful write; a log with this entry alone means that
        // the save stopped at the file.
        GetLogMgr()->WriteLog(kLogSource, "OnWarrantSaveList", "");
        // Written beside the old file and renamed over it: the message comes only once the new file stands.
        if (!SaveUserFile(kWarrantQueryFile, WarrantQueryBytes(CollectTabs())))
            return;
        GetLogMgr()->WriteLog(kLogSource, "Done", "");
        TellTraderId(this, IDS_MSG_SETTINGS_DONE);
    }

    void LoadTabs()
    {
        if (!GetQvtViewFace())
            return;
        GetLogMgr()->WriteLog(kLogSource, "OnWarrantLoadList", "");
        const std::optional<std::string> bytes = ReadUserFile(kWarrantQueryFile);
        // Reading and parsing come before any tab is deleted: a file that is absent or cannot be
        // parsed leaves the open tabs as they are.
        const std::optional<WarrantTabs> tabs = bytes ? ParseWarrantQuery(*bytes) : std::nullopt;
        if (!tabs)
            return;
        for (CTabCtrlEx* strip : {&m_first, &m_second}) {
            // Deleting from the end keeps the remaining indexes unchanged, and the count is asked
            // afresh each time round.
            while (strip->GetItemCount() > 0)
                strip->DeleteView(strip->GetItemCount() - 1);
        }
        GetLogMgr()->WriteLog(kLogSource, "WarrantBuyTab", "");
        // Sent rather than posted, so each tab is opened before the next is asked for and the
        // saved order holds. The host tag is needed, as the handler drops a message without it.
        // Going through AddTab also means that the layout may widen to both while loading.
        for (const CWarrantArgv& argv : tabs->buy)
            SendMessage(GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, argv);
        GetLogMgr()->WriteLog(kLogSource, "WarrantSellTab", "");
        // These settings take the same route as the buy list, so an entry whose kind is a buy
        // would open on the buy strip even from this list.
        for (const CWarrantArgv& argv : tabs->sell)
            SendMessage(GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, argv);
        GetLogMgr()->WriteLog(kLogSource, "Done", "");
        // Comes once the tabs have been asked for; the filters were only posted to their panes, so
        // their queries may still be outstanding when the user sees this.
        TellTraderId(this, IDS_MSG_SETTINGS_DONE);
    }
};

const ViewClass<CViewVorlWarrantAgent> kClass{"CViewVorlWarrantAgent", kWarrantFamily, "權證下單"};

} // namespace
