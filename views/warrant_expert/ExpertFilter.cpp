// The expert tab's filter: the host's filter taken and shown, the total cap typed into the tab, and the settings of
// the buy side's walk and the sell side's choice as the filter gives them.
#include "views/warrant_expert/WarrExpertView.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "views/warrant_common/BuyFilter.h"
#include "views/warrant_common/PaneMessages.h"

namespace {

using warr_expert::WarrFilterInfo;

// A total cap of this many characters is more than any filter allows.
constexpr size_t kTooLongTotalCap = 7;
constexpr int kAutoSend = 1;
constexpr int kHoldingVolume = 2;
constexpr int kFixedVolume = 3;

constexpr const char* kMsgTotalCapTooLong = "總金超過限定額度!!";

} // namespace

void CWarrExpertView::TakeFilter(const ExpertTabFilter& tabFilter)
{
    const WarrFilterInfo& filter = tabFilter.filter;
    GetLogMgr()->WriteLog(m_pane.logSource, "SetFilterArgv",
                          Format("%s[%s][%s][B][%d][%d]", m_caption, filter.strAccount, filter.strUnderlying,
                                 filter.nKind, filter.nAutoSend));
    // The last filter's answer and its timers go first: a late answer would list its rows again, and a timer
    // that fired after this filter's rows came would send them.
    StopQuery();
    StopTimers();
    m_filter = filter;
    m_hasFilter = true;
    m_autoSend = filter.nAutoSend == kAutoSend;
    m_totalCap = filter.nTotalCap;
    GetLogMgr()->WriteLog(m_pane.logSource, "Capi",
                          Format("sigle [%d] , sum [%d] arg sigle [%d] , sum [%d]", m_filter.nSingleCap, m_totalCap,
                                 filter.nSingleCap, filter.nTotalCap));
    m_title.SetWindowText(tabFilter.title);
    m_totalCapEdit.SetWindowText(m_totalCap > 0 ? Format("%d", m_totalCap) : CString());
    m_keepTab.SetCheck(filter.chSendMode == kKeepAfterSend);
    // Buying, the market alone asks for every underlying; selling, nothing does.
    HoldUnderlying(Buying() || !filter.strUnderlying.empty() ? filter.strUnderlying + ".TW" : CString());
    m_takingFilter = true;
    SelectAccount(filter.strAccount, false);
    m_takingFilter = false;
    ClearRows();
    UpdateFooter();
    DoQuery();
}

ExpertBuySettings CWarrExpertView::BuySettings() const
{
    return {.spread = {BoundText(m_filter.strdiffPRatioS), BoundText(m_filter.strdiffPRatioE)},
            .levels = m_filter.nAskLevels,
            .maxTicks = m_filter.nMaxTicks,
            .singleCap = static_cast<double>(m_filter.nSingleCap),
            .totalCap = static_cast<double>(m_totalCap),
            .limitUnits = m_filter.nLimitVol,
            .brokerCaps = ParseIssuerCaps(m_filter.strBrokerCaps)};
}

ExpertSellSettings CWarrExpertView::SellSettings() const
{
    const SellVolumeMode mode = m_filter.nCLType == kHoldingVolume ? SellVolumeMode::Holding
                                : m_filter.nCLType == kFixedVolume ? SellVolumeMode::Fixed
                                                                   : SellVolumeMode::Absorbed;
    return {.distance = {BoundText(m_filter.strDistanceLow), BoundText(m_filter.strDistanceHigh)},
            .levels = m_filter.nBidLevels,
            .maxTicks = m_filter.nMaxTicks,
            .mode = mode,
            .fixedUnits = m_filter.nLimitVol};
}

void CWarrExpertView::ApplyTotalCap()
{
    const CString text = Trim(m_totalCapEdit.GetWindowText());
    if (text.size() >= kTooLongTotalCap) {
        TellTrader(this, kMsgTotalCapTooLong);
        return;
    }
    m_totalCap = ToInt(text);
    EnableQueryUI(false);
    RecomputeRows();
    EnableQueryUI(true);
}
