// The expert buy and sell screens: a strip of up to eight tabs, each an expert pane for one of the host's filters.
// A filter whose caption is open reuses its tab. The two screens differ only in data.
#include "framework/host/HostMessages.h"
#include "framework/host/WarrExpertMessages.h"
#include "framework/view/ViewClass.h"
#include "resources/warrant_expert/Forms.h"
#include "views/warrant_common/TabContainer.h"
#include "views/warrant_expert/ExpertMessages.h"
#include "views/warrant_expert/ExpertRules.h"

#include <map>

namespace {

using warr_expert::WarrFilterInfo;

struct ExpertScreen
{
    ExpertSide side;
    Message<int, WarrFilterInfo> openMessage;
    const char* paneClass;
};

const ExpertScreen kBuyScreen{ExpertSide::Buy, WM_WARR_EXPERT_BUY_OPEN, kExpertBuyPaneClass};
const ExpertScreen kSellScreen{ExpertSide::Sell, WM_WARR_EXPERT_SELL_OPEN, kExpertSellPaneClass};

constexpr int kMostTabs = 8;
// Only a lost connection reaches the tabs: each queries when its filter comes. The host's choice of account
// reaches every tab.
constexpr TabContainerTraits kTraits{.mostTabs = kMostTabs,
                                     .startLayout = static_cast<int>(WarrantLayout::BuyOnly),
                                     .forwardsConnect = false,
                                     .forwardsAccounts = true};

class CViewVorlWarrExpert : public CWarrantTabContainer
{
public:
    explicit CViewVorlWarrExpert(const ExpertScreen& screen)
        : CWarrantTabContainer(kWarrantExpertForm, kTraits, IDC_EXPERT_STRIP, IDC_EXPERT_SPARE_STRIP), m_screen(screen)
    {
        OnMessage(screen.openMessage, [this](int tag, const WarrFilterInfo& filter) {
            if (tag == kWarrantHostTag)
                Open(filter);
            return LRESULT{1};
        });
        OnMessage(WM_WARR_EXPERT_FRONT_FILTER, [this](warr_expert::WarrFilterInfo* front) {
            if (m_first.GetItemCount() == 0 || m_first.GetCurSel() < 0)
                return LRESULT{0};
            const auto found = m_filters.find(m_first.GetViewName(m_first.GetCurSel()));
            if (found == m_filters.end())
                return LRESULT{0};
            *front = found->second;
            return LRESULT{1};
        });
        OnMessage(WM_EXPERT_CLOSE_TAB, [this](int) {
            CloseTab(m_first);
            ShowSelectedPanes();
            return LRESULT{1};
        });
    }

private:
    void Open(const WarrFilterInfo& filter)
    {
        const ExpertCaptions captions =
            ExpertCaptionsFor(m_screen.side, filter.nKind, filter.strUnderlying, filter.strUnderlyingName);
        CViewBase* pane = OpenTab(m_first, captions.tab, m_screen.paneClass, true);
        if (!pane)
            return;
        m_filters[captions.tab] = filter;
        PostMessage(pane->GetSafeHwnd(), WM_EXPERT_FILTER, 0, ExpertTabFilter{filter, captions.title});
        ShowSelectedPanes();
    }

    // The host's filter panel reads the tab in front.
    void FrontTabChanged(const CTabCtrlEx& strip) override
    {
        const CWnd* frame = GetParent() ? GetParent()->GetParent() : nullptr;
        if (&strip == &m_first && frame)
            SendMessage(frame->GetSafeHwnd(), WM_HOST_FRONT_TAB_CHANGED);
    }

    const ExpertScreen& m_screen;
    // The filter that each tab's caption was last opened with: a tab is reused by its caption.
    std::map<CString, WarrFilterInfo> m_filters;
};

const ViewClass<CViewVorlWarrExpert> kBuyClass{"CViewVorlWarrExpertBuy", kWarrantExpertFamily, "權證專家買進",
                                               std::cref(kBuyScreen)};
const ViewClass<CViewVorlWarrExpert> kSellClass{"CViewVorlWarrExpertSell", kWarrantExpertFamily, "權證專家賣出",
                                                std::cref(kSellScreen)};

} // namespace
