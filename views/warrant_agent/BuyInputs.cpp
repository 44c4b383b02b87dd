// The buy pane's filter inputs: the tab's settings taken and shown, the inputs read and checked, the issuers picked,
// and the settings of the warrants' and the stock futures' picks.
#include "views/warrant_agent/WarrViewL.h"

#include "framework/Library.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Strings.h"
#include "resources/warrant_agent/Forms.h"
#include "views/warrant_agent/BuyRecord.h"
#include "views/warrant_common/BuyFilter.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/RowInfo.h"
#include "views/warrant_common/SelectBrokerBox.h"
#include "views/warrant_common/TargetCheck.h"

namespace {

using namespace buy_pane;

constexpr const char* kMsgTotalCapTooLong = "總金超過限定額度!!";
constexpr const char* kMsgSingleCapTooLong = "單金超過限定額度!!";
constexpr const char* kMsgBuyVolumeTooLong = "買量超過限定額度!!";
constexpr const char* kMsgNoIssuers = "請選擇發行券商!!";

// Limits on the number of characters left after trimming, not on the value: a total cap of 999999
// passes and 1000000 is refused. They also keep the typed digits well inside the range of an int.
constexpr int kTotalCapDigits = 6;
constexpr int kSingleCapDigits = 4;
constexpr int kBuyVolumeDigits = 4;

} // namespace

// Takes over a tab's settings. The order matters: the settings are copied, then corrected inside
// m_argv, then the account, futures and allotment are derived from them, and only then are the
// inputs and the preset list filled from the result.
void CWarrViewL::SetFilterInfo(const CWarrantArgv& argv)
{
    GetLogMgr()->WriteLog(kLogSource, "SetFilterInfo",
                          Format("%s[%s][%s][B][%d][%d][%d] From[%d]", Caption(), argv.account, argv.underlying,
                                 argv.tabKind, argv.stockFutures ? 1 : 0, argv.futuresOnly ? 1 : 0, argv.origin));
    // From here on m_argv is the working copy. Its level counts and underlying are replaced below
    // by corrected forms, so later code should read those from m_argv and not from argv.
    m_argv = argv;
    // The issuer choice is kept apart from m_argv: PickIssuers changes only these members, the
    // filter goes on using the issuers in m_argv, and SaveFilterInfo writes the new choice into
    // the settings.
    m_newIssuerIds = argv.issuerIds;
    m_newIssuerCaps = argv.issuerCaps;
    if (!argv.issuerCaption.empty())
        m_issuersButton.SetWindowText(argv.issuerCaption);
    // RecalcEditedRows uses the level count less one as an index into the book, so a saved count
    // is brought into range before anything uses it.
    m_argv.priceLevels = ClampFilterLevels(argv.priceLevels);
    m_argv.futures[FuturesSetting::BoughtLevels] = ClampFilterLevels(argv.futures[FuturesSetting::BoughtLevels]);
    m_argv.futures[FuturesSetting::SoldLevels] = ClampFilterLevels(argv.futures[FuturesSetting::SoldLevels]);
    const bool allText = argv.account == LoadStringById(IDS_ALL_ACCOUNTS);
    // Both the account text and the flag must say so; the text alone still selects through
    // OnAccountSelected below, but without the allotment over several accounts.
    m_allAccounts = allText && argv.allAccounts;
    CViewTitleReport::EnableDeal(DealMgr()->GetActServiceTSID(), true);
    if (allText)
        OnAccountSelected(0, false);
    else
        SelectAccount(argv.account, false);
    m_argv.underlying = ListedSymbol(argv.underlying);
    m_sendMode = BuySendMode::Start;
    m_stockFuture.clear();
    m_stockFutures.clear();
    const CStockKey* underlying = StockMgr()->GetPoolStockKey(m_argv.underlying);
    const std::vector<CString> futures = StockFuturesOf(m_argv.underlying);
    // The first future is remembered even when the tab does not ask for futures, because it
    // decides whether the future's own buy button is enabled. The list filled below holds just the
    // months that the settings want.
    if (!futures.empty())
        m_stockFuture = futures.front();
    if (m_argv.stockFutures) {
        // The near month when the first setting asks for it, the next month when the second does.
        for (size_t month = 0; month < 2 && month < futures.size(); ++month) {
            // With settings of 0 and 1 and two listed futures, only the second is added. An
            // underlying with a single future ends the loop after the near month.
            if (m_argv.futures[month] != 0)
                m_stockFutures.push_back(futures[month]);
        }
    }
    m_issuerCaps = ParseIssuerCaps(m_argv.issuerCaps);
    if (m_allAccounts) {
        const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
        m_allotment = BuildAllotment(m_argv.allotText, StockAccounts(), service ? service->userId : CString());
    }
    ShowFilterValues();
    FillPresetCombo();
    // An underlying missing from the pool leaves the button disabled, as does one that is not a
    // stock, such as an index.
    m_buyUnderlying.EnableWindow(underlying && underlying->GetInfo().kind == SymbolKind::Stock);
    m_buyFuture.EnableWindow(!m_stockFuture.empty());
    EnableSendButtons(true);
    // Arms a single automatic send, which RunFilter carries out and disarms after its next
    // successful pass.
    m_autoIoc = argv.origin == 0 && argv.immediateOrCancel;
    ShowGrids();
}

void CWarrViewL::ShowFilterValues()
{
    // Shows an unset value as an empty input. Unset is 0 for the caps but -1 for the buy volume,
    // where 0 is a value of its own; ValidateInputs turns an empty volume back into -1.
    const auto number = [](int value, int none) { return value == none ? CString() : Format("%d", value); };
    ShowSpreadInputs();
    m_totalCapEdit.SetWindowText(number(m_argv.totalCap, 0));
    m_singleCapEdit.SetWindowText(number(m_argv.singleCap, 0));
    m_buyVolumeEdit.SetWindowText(number(m_argv.buyVolume, -1));
    m_impliedVolEdit.SetWindowText(m_argv.impliedVolTo);
    m_remainDaysEdit.SetWindowText(m_argv.remainDayFrom);
    const bool calls = m_argv.tabKind == 1;
    m_leverFromEdit.SetWindowText(calls ? m_argv.callLeverFrom : m_argv.putLeverFrom);
    // The upper bound is shown too, so that the first run does not wipe the saved one.
    m_leverToEdit.SetWindowText(calls ? m_argv.callLeverTo : m_argv.putLeverTo);
}

// The pane's own bounds, and each saved preset that the tab offers; a preset's bounds then take their place.
void CWarrViewL::FillPresetCombo()
{
    m_presets.ResetContent();
    m_presets.AddString("自訂條件", 0);
    for (const int preset : m_argv.presetFlags) {
        // Presets are numbered from 1 and 0 stands for the pane's own bounds. Flags outside the
        // range are left out because the number less one is the index into the saved presets.
        if (preset > 0 && preset <= kPresetCount)
            m_presets.AddString(Format("條件%d", preset), preset);
    }
    // The saved preset may no longer be among those offered. The pane then falls back to its own
    // bounds, and m_argv.preset is cleared with it so that the filter does not apply a preset the
    // list does not show.
    if (!m_presets.SelectData(m_argv.preset)) {
        m_presets.SetCurSel(0);
        m_argv.preset = 0;
    }
}

bool CWarrViewL::SaveFilterInfo(CWarrantArgv& argv) const
{
    // This assignment replaces the whole of argv, so it must come before the issuer fields are
    // written.
    argv = SavedArgv(m_allAccounts);
    argv.issuerIds = m_newIssuerIds;
    argv.issuerCaps = m_newIssuerCaps;
    argv.issuerCaption = m_issuersButton.GetWindowText();
    return true;
}

void CWarrViewL::PickIssuers()
{
    // The box works on a temporary that carries just the issuer fields, so m_argv and a filter run
    // from it keep the earlier issuers.
    CWarrantArgv choice{.issuerIds = m_newIssuerIds, .issuerCaps = m_newIssuerCaps};
    SelectBrokerBox(this, choice);
    m_newIssuerIds = choice.issuerIds;
    m_newIssuerCaps = choice.issuerCaps;
}

// Reads the inputs into m_argv as it checks them, so fields ahead of a refusal already hold the
// new values when it returns false. RunFilter must stop on false and leave the rows alone.
bool CWarrViewL::ValidateInputs()
{
    const auto refuse = [this](const CString& text) {
        TellTrader(this, text);
        return false;
    };
    const CString total = Trim(m_totalCapEdit.GetWindowText());
    if (total.size() > kTotalCapDigits)
        return refuse(kMsgTotalCapTooLong);
    m_argv.totalCap = ToInt(total);
    const CString single = Trim(m_singleCapEdit.GetWindowText());
    if (single.size() > kSingleCapDigits)
        return refuse(kMsgSingleCapTooLong);
    m_argv.singleCap = ToInt(single);
    const CString volume = Trim(m_buyVolumeEdit.GetWindowText());
    if (volume.size() > kBuyVolumeDigits)
        return refuse(kMsgBuyVolumeTooLong);
    m_argv.buyVolume = volume.empty() ? -1 : ToInt(volume);
    m_argv.spreadLow = Trim(m_spreadLowEdit.GetWindowText());
    m_argv.spreadHigh = Trim(m_spreadHighEdit.GetWindowText());
    ReadPriceLevels();
    // The pane has an input for the upper volatility bound and for the lower bound of days. The
    // opposite ends are cleared so that saved values do not go on filtering without being visible.
    m_argv.impliedVolFrom.clear();
    m_argv.impliedVolTo = m_impliedVolEdit.GetWindowText();
    m_argv.remainDayFrom = Trim(m_remainDaysEdit.GetWindowText());
    m_argv.remainDayTo.clear();
    // References to the pair that belongs to the tab, so the assignments below write straight into
    // m_argv and leave the other pair as saved. Kind 1 uses the call pair and the other kinds use
    // the put pair, as in ShowFilterValues.
    CString& leverFrom = m_argv.tabKind == 1 ? m_argv.callLeverFrom : m_argv.putLeverFrom;
    CString& leverTo = m_argv.tabKind == 1 ? m_argv.callLeverTo : m_argv.putLeverTo;
    leverFrom = m_leverFromEdit.GetWindowText();
    leverTo = m_leverToEdit.GetWindowText();
    if (Trim(m_argv.issuerIds).empty())
        return refuse(kMsgNoIssuers);
    // The flag is true only in the append mode, the one in which WarrantSettings takes spreadAdd
    // as its upper spread bound.
    if (!ReadSpreadAdd(m_sendMode == BuySendMode::AppendIoc))
        return false;
    // Must run ahead of CheckUnderlying, which takes the limits in m_argv when no preset is
    // chosen.
    ReadTargetSpread();
    CString message;
    if (!CheckUnderlying(message))
        return refuse(message);
    return true;
}

// The underlying's own spread must lie within the user's limits before its warrants are bought.
bool CWarrViewL::CheckUnderlying(CString& message) const
{
    CString ratioLimit = m_argv.targetSpreadRatio;
    int tickLimit = m_argv.targetSpreadTicks;
    // A chosen preset replaces both limits. Preset 3 is found at index 2; 0 keeps the pane's own
    // limits.
    if (m_argv.preset > 0 && m_argv.preset <= kPresetCount) {
        const WarrantPreset& preset = m_argv.presets[static_cast<size_t>(m_argv.preset - 1)];
        ratioLimit = preset.texts[PresetTargetSpreadRatio];
        tickLimit = preset.tickLimit;
    }
    // The check gives a text when it fails and nothing when it passes, so message is left
    // untouched on success.
    const std::optional<CString> fault = DoCheckTarget(false, m_argv.underlying, ratioLimit, tickLimit);
    if (fault)
        message = *fault;
    return !fault;
}

// Built in layers, each overwriting the one before: the pane's own bounds, then those of a chosen
// preset, then the spread of the append mode.
WarrantFilterSettings CWarrViewL::WarrantSettings() const
{
    WarrantFilterSettings settings{
        .levels = m_argv.priceLevels,
        .spread = {BoundText(m_argv.spreadLow), BoundText(m_argv.spreadHigh)},
        .leverPerSpreadLow = BoundText(m_argv.leverPerSpreadLow),
        .impliedVolatility = {BoundText(m_argv.impliedVolFrom), BoundText(m_argv.impliedVolTo)},
        .remainDays = {BoundText(m_argv.remainDayFrom), BoundText(m_argv.remainDayTo)},
        .totalCap = static_cast<double>(m_argv.totalCap),
        .singleCap = static_cast<double>(m_argv.singleCap),
        .buyVolume = m_argv.buyVolume,
        .referenceRatioBound = BoundText(m_argv.referenceRatioBound),
        .issuerCaps = m_issuerCaps};
    // A preset replaces the bounds but not the levels, caps, buy volume or issuer caps, which
    // still come from the pane. It also sets bounds on last price, outstanding rate, leverage and
    // price difference that are not filled in without one.
    if (m_argv.preset > 0 && m_argv.preset <= kPresetCount) {
        const auto& texts = m_argv.presets[static_cast<size_t>(m_argv.preset - 1)].texts;
        const bool calls = m_argv.tabKind == 1;
        settings.remainDays = {BoundText(texts[PresetRemainDayFrom]), BoundText(texts[PresetRemainDayTo])};
        settings.impliedVolatility = {BoundText(texts[PresetImpliedVolFrom]), BoundText(texts[PresetImpliedVolTo])};
        settings.spread = {BoundText(texts[PresetSpreadLow]), BoundText(texts[PresetSpreadHigh])};
        settings.leverPerSpreadLow = BoundText(texts[PresetLeverPerSpread]);
        settings.referenceRatioBound = BoundText(texts[PresetReferenceRatio]);
        settings.lastPrice = {BoundText(texts[PresetPriceFrom]), BoundText(texts[PresetPriceTo])};
        settings.outstandingRate = {BoundText(texts[PresetOutstandingFrom]), BoundText(texts[PresetOutstandingTo])};
        settings.leverage = {BoundText(texts[calls ? PresetCallLeverFrom : PresetPutLeverFrom]),
                             BoundText(texts[calls ? PresetCallLeverTo : PresetPutLeverTo])};
        settings.priceDiffRatio = {BoundText(texts[PresetPremiumFrom]), BoundText(texts[PresetPremiumTo])};
    }
    // Comes last so that it also overrides a preset's spread. With "0.05" as the added spread, the
    // range becomes 0.01 to 0.05.
    if (m_sendMode == BuySendMode::AppendIoc) {
        constexpr double kLeastAppendSpread = 0.01;
        settings.spread = {kLeastAppendSpread, BoundText(m_argv.spreadAdd)};
    }
    return settings;
}

FuturesFilterSettings CWarrViewL::FuturesSettings() const
{
    // Must agree with MakeFutureRow, which buys for kinds 1 and 4 and sells for the others;
    // otherwise a row would be filtered with the levels and spreads of the opposite side.
    const bool sold = m_argv.tabKind == 2 || m_argv.tabKind == 3;
    const auto& texts = m_argv.futuresTexts;
    return {.levels = sold ? m_argv.futures[FuturesSetting::SoldLevels] : m_argv.futures[FuturesSetting::BoughtLevels],
            .sold = sold,
            .spread = sold ? Bound{BoundText(texts[FuturesText::SoldSpreadLow]),
                                   BoundText(texts[FuturesText::SoldSpreadHigh])}
                           : Bound{BoundText(texts[FuturesText::BoughtSpreadLow]),
                                   BoundText(texts[FuturesText::BoughtSpreadHigh])},
            .totalCap = static_cast<double>(m_argv.futures[FuturesSetting::TotalCap]),
            .singleCap = static_cast<double>(m_argv.futures[FuturesSetting::SingleCap])};
}
