// The warrant trading agent: a buy strip and a sell strip of tabs, each tab a pane for one saved warrant filter.
#include "framework/Library.h"
#include "framework/host/WarrantMessages.h"
#include "framework/view/ViewBaseFooter.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/ui/TabCtrl.h"
#include "resources/warrant_agent/Forms.h"
#include "views/warrant_agent/WarrViewL.h"
#include "views/warrant_agent/WarrViewR.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/TabCaption.h"
#include "views/warrant_common/WarrantQueryFile.h"

namespace {

constexpr int kMostTabs = 60;
constexpr const char* kSellPaneClass = "CWarrViewR";
constexpr const char* kBuyPaneClass = "CWarrViewL";
constexpr const char* kMsgStripFull = "已達使用上限!!";
constexpr const char* kLogSource = "CViewVorlWarrantAgent";

class CViewVorlWarrantAgent : public CViewBaseFooter
{
public:
    CViewVorlWarrantAgent()
        : CViewBaseFooter(kWarrantAgentForm), m_buy(this, IDC_BUY_STRIP), m_sell(this, IDC_SELL_STRIP)
    {
        OnMessage(WM_WARRANT_ADD_TAB, [this](int tag, const CWarrantArgv& argv) {
            if (tag == kWarrantHostTag)
                AddTab(argv);
            return LRESULT{1};
        });
        OnMessage(WM_WARRANT_CLOSE_TAB, [this](int strip) {
            CloseTab(strip == 1 ? m_buy : m_sell);
            return LRESULT{1};
        });
        OnMessage(WM_WARRANT_LAYOUT, [this](int mode) {
            m_layout = mode;
            ApplyLayoutMode();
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
        for (CTabCtrlEx* strip : {&m_buy, &m_sell})
            strip->SetSelectionHooks([this, strip] { m_previous[strip] = strip->GetCurSel(); },
                                     [this, strip] { OnSelChange(*strip); });
    }

    // A pane that closes its tab from inside its own handler is deleted once that handler returns.
    bool DoActive(bool active) override
    {
        for (CTabCtrlEx* strip : {&m_buy, &m_sell}) {
            if (auto* view = dynamic_cast<CViewBase*>(strip->GetActiveView()))
                view->DoActive(active);
        }
        return true;
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        for (CTabCtrlEx* strip : {&m_buy, &m_sell}) {
            for (int index = 0; index < strip->GetItemCount(); ++index) {
                if (auto* view = dynamic_cast<CViewBase*>(strip->GetView(index)))
                    view->EnableDeal(tsid, connected);
            }
        }
    }

    // The host's choice of account is every pane's.
    bool SetQueryData(const CString& account, bool query) override
    {
        bool taken = false;
        for (CTabCtrlEx* strip : {&m_buy, &m_sell}) {
            for (int index = 0; index < strip->GetItemCount(); ++index) {
                if (auto* view = dynamic_cast<CViewBase*>(strip->GetView(index)))
                    taken = view->SetQueryData(account, query) || taken;
            }
        }
        return taken;
    }

protected:
    void OnInitialUpdate() override
    {
        CViewBaseFooter::OnInitialUpdate();
        ApplyLayoutMode();
    }

private:
    void AddTab(const CWarrantArgv& argv)
    {
        const CString caption = WarrantTabCaption(argv);
        const bool buy = argv.IsBuyKind();
        CTabCtrlEx& strip = buy ? m_buy : m_sell;
        int index = FindTab(strip, caption);
        // Settings of several underlyings always get a new sell tab.
        if (!buy && argv.multiUnderlying)
            index = -1;
        CFormView* pane = nullptr;
        if (index >= 0) {
            pane = strip.GetView(index);
            strip.SetActiveView(index);
        } else {
            if (strip.GetItemCount() >= kMostTabs) {
                TellTrader(this, kMsgStripFull);
                return;
            }
            pane = strip.AddView(caption, buy ? kBuyPaneClass : kSellPaneClass, strip.GetItemCount(),
                                 [this, &caption](CFormView& created) { Prepare(created, caption); });
        }
        auto* view = dynamic_cast<CViewBase*>(pane);
        if (!view)
            return;
        Introduce(*view, caption);
        PostMessage(view->GetSafeHwnd(), WM_WARRANT_APPLY_FILTER, 0, argv);
        if ((buy && m_layout == static_cast<int>(WarrantLayout::SellOnly)) ||
            (!buy && m_layout == static_cast<int>(WarrantLayout::BuyOnly))) {
            m_layout = static_cast<int>(WarrantLayout::Both);
            ApplyLayoutMode();
        }
        OnSelChange(m_buy);
        OnSelChange(m_sell);
    }

    void Prepare(CFormView& created, const CString& caption)
    {
        auto* view = dynamic_cast<CViewBase*>(&created);
        if (!view)
            return;
        view->SetQvtViewFace(GetQvtViewFace());
        view->SetActiveConfigFace(GetActiveConfigFace());
        Introduce(*view, caption);
    }

    // A pane learns the agent's window, its tab's caption and the layout before it queries.
    void Introduce(CViewBase& view, const CString& caption)
    {
        if (auto* buyPane = dynamic_cast<CWarrViewL*>(&view)) {
            buyPane->SetContainerWnd(GetSafeHwnd());
            buyPane->SetTabName(caption);
            buyPane->SetLayoutMode(m_layout);
        } else if (auto* sellPane = dynamic_cast<CWarrViewR*>(&view)) {
            sellPane->SetAgentWnd(GetSafeHwnd());
            sellPane->SetTabCaption(caption);
            sellPane->SetLayoutMode(m_layout);
        }
    }

    static int FindTab(const CTabCtrlEx& strip, const CString& caption)
    {
        for (int index = 0; index < strip.GetItemCount(); ++index) {
            if (strip.GetViewName(index) == caption)
                return index;
        }
        return -1;
    }

    void CloseTab(CTabCtrlEx& strip)
    {
        const int index = strip.GetCurSel();
        strip.DeleteView(index);
        if (index <= 0) {
            m_layout = static_cast<int>(WarrantLayout::Both);
        } else {
            strip.SetActiveView(index - 1);
        }
        ApplyLayoutMode();
    }

    void ApplyLayoutMode()
    {
        for (int index = 0; index < m_buy.GetItemCount(); ++index) {
            if (auto* pane = dynamic_cast<CWarrViewL*>(m_buy.GetView(index)))
                pane->SetLayoutMode(m_layout);
        }
        for (int index = 0; index < m_sell.GetItemCount(); ++index) {
            if (auto* pane = dynamic_cast<CWarrViewR*>(m_sell.GetView(index)))
                pane->SetLayoutMode(m_layout);
        }
        switch (static_cast<WarrantLayout>(m_layout)) {
        case WarrantLayout::Both:
            m_buy.ShowWindow(true);
            m_sell.ShowWindow(true);
            break;
        case WarrantLayout::BuyOnly:
            m_buy.ShowWindow(true);
            m_sell.ShowWindow(false);
            break;
        case WarrantLayout::SellOnly:
            m_buy.ShowWindow(false);
            m_sell.ShowWindow(true);
            break;
        }
    }

    void OnSelChange(CTabCtrlEx& strip)
    {
        if (strip.GetItemCount() == 0 || strip.GetCurSel() < 0)
            return;
        const int previous = m_previous[&strip];
        if (previous != -1 && previous != strip.GetCurSel()) {
            if (CFormView* view = strip.GetView(previous)) {
                view->EnableWindow(false);
                GetLogMgr()->WriteLog("CTabCtrlEx", "InActivateView", Format("%d", previous));
            }
        }
        strip.ActivateView(strip.GetCurSel());
        GetLogMgr()->WriteLog("CTabCtrlEx", "ActivateView", Format("%d", strip.GetCurSel()));
    }

    WarrantTabs CollectTabs() const
    {
        WarrantTabs tabs;
        for (int index = 0; index < m_buy.GetItemCount(); ++index) {
            CWarrantArgv argv;
            if (auto* pane = dynamic_cast<CWarrViewL*>(m_buy.GetView(index)); pane && pane->SaveFilterInfo(argv))
                tabs.buy.push_back(std::move(argv));
        }
        for (int index = 0; index < m_sell.GetItemCount(); ++index) {
            CWarrantArgv argv;
            if (auto* pane = dynamic_cast<CWarrViewR*>(m_sell.GetView(index)); pane && pane->GetFilterInfo(argv))
                tabs.sell.push_back(std::move(argv));
        }
        return tabs;
    }

    void SaveTabs()
    {
        if (!GetQvtViewFace())
            return;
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
        const std::optional<WarrantTabs> tabs = bytes ? ParseWarrantQuery(*bytes) : std::nullopt;
        if (!tabs)
            return;
        for (CTabCtrlEx* strip : {&m_buy, &m_sell}) {
            while (strip->GetItemCount() > 0)
                strip->DeleteView(strip->GetItemCount() - 1);
        }
        GetLogMgr()->WriteLog(kLogSource, "WarrantBuyTab", "");
        for (const CWarrantArgv& argv : tabs->buy)
            SendMessage(GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, argv);
        GetLogMgr()->WriteLog(kLogSource, "WarrantSellTab", "");
        for (const CWarrantArgv& argv : tabs->sell)
            SendMessage(GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, argv);
        GetLogMgr()->WriteLog(kLogSource, "Done", "");
        TellTraderId(this, IDS_MSG_SETTINGS_DONE);
    }

    CTabCtrlEx m_buy;
    CTabCtrlEx m_sell;
    int m_layout = static_cast<int>(WarrantLayout::Both);
    std::map<const CTabCtrlEx*, int> m_previous;
};

const ViewClass<CViewVorlWarrantAgent> kClass{"CViewVorlWarrantAgent", kWarrantFamily, "權證下單"};

} // namespace
