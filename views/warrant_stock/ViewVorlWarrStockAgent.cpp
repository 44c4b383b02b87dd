// The warrant-by-stock screens: up to two strips of tabs, each a pane for one of the host's filters by underlying.
// The two generations differ in data: their messages, type table, first layout and what a new tab does to it.
#include "framework/host/WarrStockMessages.h"
#include "framework/view/ViewClass.h"
#include "resources/warrant_stock/Forms.h"
#include "views/warrant_common/TabContainer.h"
#include "views/warrant_stock/TabTypes.h"

namespace {

using namespace warr_stock;

struct Generation
{
    TabContainerTraits traits;
    const TabTypeTable& types;
    UINT closeMessage;
    UINT layoutMessage;
    // Opening a tab shows its strip: generation 1 both strips when the other one alone was shown, generation 2
    // always its one strip.
    bool openShowsOnlyFirst;
};

constexpr int kMostTabs = 5;
constexpr int kBothStrips = static_cast<int>(WarrantLayout::Both);
constexpr int kFirstOnly = static_cast<int>(WarrantLayout::BuyOnly);
constexpr int kSecondOnly = static_cast<int>(WarrantLayout::SellOnly);

const Generation kFirstGeneration{
    .traits = {.mostTabs = kMostTabs, .startLayout = kBothStrips, .forwardsConnect = false, .forwardsAccounts = true},
    .types = kFirstGenerationTypes,
    .closeMessage = WM_WARR_STOCK_CLOSE_TAB.id,
    .layoutMessage = WM_WARR_STOCK_LAYOUT.id,
    .openShowsOnlyFirst = false};

const Generation kSecondGeneration{
    .traits = {.mostTabs = kMostTabs, .startLayout = kFirstOnly, .forwardsConnect = false, .forwardsAccounts = true},
    .types = kSecondGenerationTypes,
    .closeMessage = WM_WARR_STOCK1_CLOSE_TAB.id,
    .layoutMessage = WM_WARR_STOCK1_LAYOUT.id,
    .openShowsOnlyFirst = true};

class CViewVorlWarrStockAgent : public CWarrantTabContainer
{
public:
    explicit CViewVorlWarrStockAgent(const Generation& generation)
        : CWarrantTabContainer(kWarrStockAgentForm, generation.traits, IDC_FIRST_TAB_STRIP, IDC_SECOND_TAB_STRIP),
          m_generation(generation)
    {
        if (&generation == &kFirstGeneration) {
            OnMessage(WM_WARR_STOCK_OPEN_TAB, [this](int tag, const WarrFilterInfo& filter) {
                if (tag == kWarrantHostTag)
                    OpenFirstGeneration(filter);
                return LRESULT{1};
            });
        } else {
            OnMessage(WM_WARR_STOCK1_OPEN_TAB, [this](int tag, const WarrFilterList& filters) {
                if (tag == kWarrantHostTag && !filters.empty())
                    OpenSecondGeneration(filters);
                return LRESULT{1};
            });
        }
        OnMessage(Message<int>{generation.closeMessage}, [this](int strip) {
            CloseTab(strip == 1 ? m_first : m_second);
            return LRESULT{1};
        });
        OnMessage(Message<int>{generation.layoutMessage}, [this](int mode) {
            SetLayout(mode);
            return LRESULT{1};
        });
    }

private:
    // The pane of the filter's tab, given the filter's caption; null when none was opened.
    CViewBase* Open(const WarrFilterInfo& filter, const TabType& type)
    {
        CTabCtrlEx& strip = type.strip == Strip::First ? m_first : m_second;
        return OpenTab(strip, StockTabCaption(filter.strUnderlying, filter.strUnderlyingName, type), type.paneClass,
                       true);
    }

    void OpenFirstGeneration(const WarrFilterInfo& filter)
    {
        const TabType type = FindTabType(m_generation.types, filter.nTabType);
        CViewBase* pane = Open(filter, type);
        if (!pane)
            return;
        PostMessage(pane->GetSafeHwnd(), WM_WARR_STOCK_FILTER, 0, filter);
        if ((type.strip == Strip::First && Layout() == kSecondOnly) ||
            (type.strip == Strip::Second && Layout() == kFirstOnly))
            SetLayout(kBothStrips);
        ShowSelectedPanes();
    }

    void OpenSecondGeneration(const WarrFilterList& filters)
    {
        const TabType type = FindTabType(m_generation.types, filters.front().nTabType2);
        CViewBase* pane = Open(filters.front(), type);
        if (!pane)
            return;
        PostMessage(pane->GetSafeHwnd(), WM_WARR_STOCK1_FILTER, static_cast<int>(type.mode), filters);
        SetLayout(kFirstOnly);
        ShowSelectedPanes();
    }

    const Generation& m_generation;
};

const ViewClass<CViewVorlWarrStockAgent> kClass{"CViewVorlWarrStockAgent", kWarrStockFamily, "個股權證",
                                                std::cref(kFirstGeneration)};
// Its tabs buy, sell or do both in one pane.
const ViewClass<CViewVorlWarrStockAgent> kSecondClass{"CViewVorlWarrStockAgent1", kWarrStockFamily, "個股權證買賣",
                                                      std::cref(kSecondGeneration)};

} // namespace
