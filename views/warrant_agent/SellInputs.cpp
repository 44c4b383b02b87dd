// The sell pane's filter inputs: the tab's settings taken and shown, the inputs read and checked, and the underlyings
// of a several-underlying tab picked.
#include "views/warrant_agent/WarrViewR.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Strings.h"
#include "views/warrant_agent/SelWarrSellStockDlg.h"
#include "views/warrant_agent/SellRecord.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/TargetCheck.h"

#include <algorithm>

using namespace sell_pane;

// Loads a tab's settings into the pane. Any send mode still running is ended first, so that it
// cannot go on under the new settings.
void CWarrViewR::SetFilterInfo(const CWarrantArgv& argv)
{
    GetLogMgr()->WriteLog(kLogSource, "SetFilterInfo",
                          Format("%s[%s][%s][S][%d][%d][%d] From[%d]", Caption(), argv.account, argv.underlying,
                                 argv.tabKind, argv.stockFutures ? 1 : 0, argv.futuresOnly ? 1 : 0, argv.origin));
    EndSendMode();
    m_argv = argv;
    // These values serve as counts and choices later on, so they are brought into range once here:
    // a level count of 0 becomes 1, and a sell ratio above the number of ratio buttons becomes the
    // last one.
    m_argv.priceLevels = std::clamp(argv.priceLevels, 1, kBookLevels);
    m_argv.sellRatio = std::clamp(argv.sellRatio, 1, static_cast<int>(m_ratios.size()));
    for (const size_t setting : {FuturesSetting::BoughtLevels, FuturesSetting::SoldLevels})
        m_argv.futures[setting] = std::clamp(argv.futures[setting], 1, kBookLevels);
    m_allAccounts = true;
    CViewTitleReport::EnableDeal(DealMgr()->GetActServiceTSID(), true);
    if (argv.account == LoadStringById(IDS_ALL_ACCOUNTS))
        OnAccountSelected(0, false);
    else
        SelectAccount(argv.account, false);
    m_editMode.SetCheck(false);
    m_underlyings.clear();
    if (m_argv.multiUnderlying) {
        for (const CString& code : Split(m_argv.underlyingList, ';')) {
            if (!Trim(code).empty())
                m_underlyings.push_back(ListedSymbol(Trim(code)));
        }
    }
    m_underlyingList.SetRows(m_argv.multiUnderlying ? CSummaryList::Rows{{m_argv.underlyingList}}
                                                    : CSummaryList::Rows{});
    ShowFilterInputs();
    SetSellRatio(m_argv.sellRatio);
    const CString underlying = m_argv.underlying.empty() ? CString() : ListedSymbol(m_argv.underlying);
    // The quote key is swapped only when the underlying changes, and the old one is released
    // first. m_underlyingKey keeps only a symbol that the pool accepted, so each release matches
    // an earlier add. After a refused add it is empty, and loading the same underlying again makes
    // a new attempt.
    if (underlying != m_underlyingKey) {
        if (!m_underlyingKey.empty())
            StockMgr()->DelPoolStockKey(m_underlyingKey);
        m_underlyingKey = StockMgr()->AddPoolStockKey(underlying) ? underlying : CString();
    }
    const CStockKey* key = underlying.empty() ? nullptr : StockMgr()->GetPoolStockKey(underlying);
    const std::vector<CString> futures = StockFuturesOf(underlying);
    m_stockFuture = futures.empty() ? CString() : futures.front();
    // Without a key, or for an underlying that is not a stock, the button stays disabled.
    m_sellUnderlying.EnableWindow(key && key->GetInfo().kind == SymbolKind::Stock);
    m_sellFuture.EnableWindow(!m_stockFuture.empty());
    // A tab that the user opens with automatic sending sells as soon as its first answer comes; a loaded one never.
    if (argv.origin == 0 && argv.autoSend)
        m_sendMode = SellSendMode::Automatic;
    // From here on m_sendMode alone carries the automatic sale.
    m_argv.autoSend = false;
    ShowGrids();
}

// Any direction other than 0 ticks the second button. A volume ratio limit of 0 is shown as an
// empty box.
void CWarrViewR::ShowFilterInputs()
{
    ShowSpreadInputs();
    m_profitDirections[0].SetCheck(m_argv.profitDirection == 0);
    m_profitDirections[1].SetCheck(m_argv.profitDirection != 0);
    m_profitLimitEdit.SetWindowText(m_argv.profitLimit);
    m_volumeRatioEdit.SetWindowText(m_argv.volumeRatioLimit == 0 ? CString() : Format("%d", m_argv.volumeRatioLimit));
}

bool CWarrViewR::GetFilterInfo(CWarrantArgv& argv) const
{
    argv = SavedArgv(m_accounts.IsAllAccountsSelected());
    // Cleared whatever SavedArgv gives, so that settings taken from here do not ask for an
    // automatic sale when they are loaded again.
    argv.autoSend = false;
    return true;
}

// Reads the boxes straight into m_argv. A false result may therefore leave some of the fields
// already changed, and the caller must not start a round on it. m_sendMode has to be set before
// the call, as it decides how the added spread is read.
bool CWarrViewR::ReadSellInputs()
{
    m_argv.spreadLow = m_spreadLowEdit.GetWindowText();
    m_argv.spreadHigh = m_spreadHighEdit.GetWindowText();
    ReadPriceLevels();
    if (!ReadSpreadAdd(m_sendMode == SellSendMode::AppendIoc))
        return false;
    // The ratio is not read from a box here, only kept at 1 or more.
    m_argv.sellRatio = std::max(m_argv.sellRatio, 1);
    // With neither button ticked the direction stays as it was.
    for (int direction = 0; direction < 2; ++direction) {
        if (m_profitDirections[static_cast<size_t>(direction)].GetCheck())
            m_argv.profitDirection = direction;
    }
    m_argv.profitLimit = Trim(m_profitLimitEdit.GetWindowText());
    m_argv.volumeRatioLimit = ToInt(Trim(m_volumeRatioEdit.GetWindowText()));
    // Has to come before the check below, which takes its limits from m_argv.
    ReadTargetSpread();
    // The underlyings' own spreads must lie within the user's limits before their warrants are sold.
    const CString symbols = m_argv.multiUnderlying ? m_argv.underlyingList : m_argv.underlying;
    if (const std::optional<CString> fault =
            DoCheckTarget(m_argv.multiUnderlying, symbols, m_argv.targetSpreadRatio, m_argv.targetSpreadTicks)) {
        TellTrader(this, *fault);
        return false;
    }
    return true;
}

void CWarrViewR::SelectStocks()
{
    CSelWarrSellStockDlg dialog(this);
    dialog.SetLists(m_argv.candidateList, m_argv.underlyingList);
    if (dialog.DoModal() != DialogResult::Ok)
        return;
    // The new choice stays in place even if the inputs are then refused; in that case only the new
    // round is left out.
    m_argv.underlyingList = dialog.GetSelection();
    // Rebuilt together with underlyingList, since the target check reads the text and not these
    // symbols.
    m_underlyings.clear();
    for (const CString& code : Split(m_argv.underlyingList, ';')) {
        if (!Trim(code).empty())
            m_underlyings.push_back(ListedSymbol(Trim(code)));
    }
    m_underlyingList.SetRows({{m_argv.underlyingList}});
    if (!ReadSellInputs())
        return;
    // Ended before the round starts, so that a choice of stocks does not carry an earlier send
    // mode into it.
    EndSendMode();
    StartRound();
}
