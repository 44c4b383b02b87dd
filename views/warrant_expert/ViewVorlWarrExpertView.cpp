// The expert tab's construction and life cycle, and its rows as their quotes move them. The two view classes are
// registered here under the names that the containers create them by.
#include "views/warrant_expert/WarrExpertView.h"

#include "framework/Library.h"
#include "framework/view/ViewClass.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeCenter.h"
#include "platform/trade/TradeNotify.h"
#include "resources/warrant_expert/Forms.h"
#include "views/warrant_expert/ExpertColumns.h"

#include <initializer_list>

namespace {

constexpr int kHalveVolume = 2;
constexpr int kChooseFirstLevel = 1;
constexpr int kChooseLastDeal = 2;
constexpr int kChooseLimit = 3;
// The long title heads the tab in bold.
constexpr FontChange kTitleFont{.add = {.bold = true}, .height = 16};

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .rememberedAccount = false};

} // namespace

CWarrExpertView::CWarrExpertView(const ExpertPane& pane)
    : CViewTitleReport(kWarrantExpertPaneForm, kTraits, pane.columns), m_pane(pane),
      m_items(ExpertPaneItems(pane.columns)), m_sortItem(ExpertSortItem(pane.columns)),
      m_title(this, IDC_EXPERT_TITLE, kTitleFont), m_amountCaption(this, IDC_EXPERT_AMOUNT_CAPTION),
      m_amount(this, IDC_EXPERT_AMOUNT), m_totalCapCaption(this, IDC_EXPERT_TOTAL_CAP_CAPTION),
      m_totalCapEdit(this, IDC_EXPERT_TOTAL_CAP), m_volumeEdit(this, IDC_EXPERT_VOLUME),
      m_keepTab(this, IDC_EXPERT_KEEP_TAB), m_recompute(this, IDC_EXPERT_RECOMPUTE),
      m_limitButton(this, IDC_EXPERT_PRICE_LIMIT), m_hiddenPrice(this, pane.hiddenPriceButton),
      m_cancelAll(this, IDC_EXPERT_CANCEL_ALL), m_send(this, IDC_EXPERT_SEND)
{
    SetKeepRequestOnHide(true);
    WatchStockMgr();
    OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
        if (IsQuoteChange(notice) && !symbol.empty())
            OnQuote(symbol);
    });
    OnMessage(WM_EXPERT_FILTER, [this](int, const ExpertTabFilter& tabFilter) {
        TakeFilter(tabFilter);
        return LRESULT{1};
    });
    OnMessage(NM_REPORT_ROW_CLICK, [this](const ReportNotify& notify) { OnRowClick(notify); });
    OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
    OnCommand(IDC_EXPERT_RECOMPUTE, [this] {
        if (Buying())
            ApplyTotalCap();
        else
            Requery();
    });
    OnCommand(IDC_EXPERT_CLOSE, [this] { CloseOwnTab(); });
    OnCommand(pane.firstLevelButton, [this] { ApplyPriceChoice(kChooseFirstLevel); });
    OnCommand(IDC_EXPERT_PRICE_LAST, [this] { ApplyPriceChoice(kChooseLastDeal); });
    OnCommand(IDC_EXPERT_PRICE_LIMIT, [this] { ApplyPriceChoice(kChooseLimit); });
    OnCommand(IDC_EXPERT_SET_VOLUME, [this] { OnSetVolume(); });
    OnCommand(IDC_EXPERT_HALVE_VOLUME, [this] { ApplyVolume(kHalveVolume, 0); });
    OnCommand(IDC_EXPERT_CANCEL_ALL, [this] { m_cancel.Start(); });
    OnCommand(IDC_EXPERT_SEND, [this] { Send(true); });
    OnCommand(IDC_EXPERT_ADD_TO_GROUP, [this] { AddTickedToGroup(); });
    // Which accounts answered is not read: the flow asks for the next one on every notice.
    OnMessage(WM_ORDER_QUERY_DONE, [this](OrderQueryKind, OrderQueryState) { m_cancel.OnQueryDone(); });
    OnKeyDown([this](Key key) {
        if (key == Key::Enter) {
            m_closeGuard.OnEnter();
            return false;
        }
        return key == Key::F4 && SendClickedRow();
    });
}

void CWarrExpertView::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    ShowTitleBand(false); // the tab and its long title name the pane
    m_recompute.SetWindowText(m_pane.recomputeText);
    m_limitButton.SetWindowText(LoadStringById(m_pane.limitText));
    m_hiddenPrice.ShowWindow(false);
    // Selling has no amounts and no total cap.
    for (CControl* buyOnly :
         std::initializer_list<CControl*>{&m_totalCapCaption, &m_totalCapEdit, &m_amountCaption, &m_amount})
        buyOnly->ShowWindow(Buying());
    UpdateFooter();
    // A tab starts on the stock account last traded in; a filter that names an account moves it there.
    SelectAccount(DealMgr()->GetAccountName("S"), false);
    TradeCenter()->AddNotifyWnd(GetSafeHwnd());
}

void CWarrExpertView::OnDestroy()
{
    TradeCenter()->RemoveNotifyWnd(GetSafeHwnd());
    m_cancel.Clear();
    ClearRows();
    ReleaseUnderlying();
    CViewTitleReport::OnDestroy();
}

// The container tells a tab only of a lost line and of its coming back. Back, the tab shows again what its
// filter showed, for the account that it showed, without a click; an automatic send belonged to the moment its
// filter came, so a line that returns later sends nothing by itself.
void CWarrExpertView::EnableDeal(const CString& tsid, bool connected)
{
    if (!connected) {
        if (const TradeAccountRec* account = GetSelectedAccount())
            m_accountBeforeDrop = account->accountId;
        m_autoSend = false;
    }
    CViewTitleReport::EnableDeal(tsid, connected);
    ClearRows();
    UpdateFooter();
    if (connected && m_hasFilter) {
        m_takingFilter = true;
        SelectAccount(m_accountBeforeDrop.empty() ? m_filter.strAccount : m_accountBeforeDrop, false);
        m_takingFilter = false;
        Requery();
    }
}

void CWarrExpertView::EnableQueryUI(bool enable)
{
    m_recompute.EnableWindow(enable);
    m_accounts.EnableWindow(enable);
    m_cancelAll.EnableWindow(enable);
    m_send.EnableWindow(enable);
}

// Another account's rows are asked for anew, never relabelled: one account's holdings would be sold from
// another, and the rows of one would stand under the other's name.
void CWarrExpertView::OnAccountChanged()
{
    if (!m_takingFilter)
        Requery();
}

std::vector<CExpertRec*> CWarrExpertView::Records() const
{
    return RecordsOfGrid<CExpertRec>(m_report);
}

// The user's ticks are taken into the rows before a rule reads or rewrites them.
std::vector<CExpertRec*> CWarrExpertView::SyncedRecords() const
{
    std::vector<CExpertRec*> records = Records();
    for (CExpertRec* record : records)
        record->Row().ticked = record->IsTicked();
    return records;
}

void CWarrExpertView::RefreshRows()
{
    for (CExpertRec* record : Records())
        record->Refresh(Editable());
    m_report.Populate();
    UpdateFooter();
}

// The row's quote; the first after a recomputation figures it, and a holding is then priced and sized.
bool CWarrExpertView::UpdateRow(ExpertRow& row, const CStockKey& key)
{
    if (!Figures()) {
        row.book = ReadBookQuote(key);
        return false;
    }
    if (!TakeExpertQuote(row, key, m_filter.nMaxTicks))
        return false;
    // A holding without a figure is given no price or volume to sell.
    if (!Buying() && row.holdingGiven)
        ApplyExpertSellPick(row, ChooseSellPriceVolume(ToExpertSellRow(row), SellSettings()));
    return true;
}

// Buying: the ticks and volumes are chosen again over every row. Selling: a row is ticked when it may be sent
// with a price and a volume, whatever the user ticked.
void CWarrExpertView::ChooseAgain(const std::vector<CExpertRec*>& records)
{
    if (!Buying()) {
        for (CExpertRec* record : records) {
            ExpertRow& row = record->Row();
            row.ticked = row.eligible && row.price.price > 0 && row.units > 0;
        }
        return;
    }
    std::vector<ExpertBuyRow> rules;
    rules.reserve(records.size());
    for (CExpertRec* record : records) {
        ExpertRow& row = record->Row();
        row.ticked = false;
        SetExpertUnits(row, 0);
        rules.push_back(ToExpertBuyRow(row));
    }
    const std::vector<ExpertBuyPick> picks = RunExpertBuyFilter(rules, BuySettings());
    for (size_t index = 0; index < records.size(); ++index)
        ApplyExpertBuyPick(records[index]->Row(), picks[index]);
}

// The choice once a burst of first quotes is in. A row whose check box and typed cells it leaves as they show
// makes none of them again, as at its first quote: the cells that follow the row show its figures at the next paint.
// Of a row that it changes, the check box and the typed cells that it changes are made again from the row, with the
// rows' edits open as they stand; one that it leaves as it shows is kept, so that every row shows what it would
// have made.
void CWarrExpertView::ChooseOnQuotes()
{
    const std::vector<CExpertRec*> records = SyncedRecords();
    std::vector<ExpertInputs> shown;
    shown.reserve(records.size());
    for (CExpertRec* record : records)
        shown.push_back(InputsOf(record->Row()));
    ChooseAgain(records);
    for (size_t index = 0; index < records.size(); ++index) {
        CExpertRec& record = *records[index];
        const ExpertInputs chosen = InputsOf(record.Row());
        const ExpertInputs& before = shown[index];
        if (chosen != before)
            record.RefreshItems(Editable(), {chosen.ticked != before.ticked ? m_items.check : kNoItem,
                                             chosen.price != before.price ? m_items.price : kNoItem,
                                             chosen.units != before.units ? m_items.lots : kNoItem});
        else
            record.BookMoved();
    }
    m_report.Populate();
    // Each check box shows its row's tick by now: made again from it, or left as it showed and the row took it.
    UpdateFooter(records);
}

void CWarrExpertView::OnQuote(const CString& symbol)
{
    CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
    // The stock manager has brought the key up to date.
    if (!key || m_report.GetRecords().empty())
        return;
    const std::span<CExpertRec* const> quoted = m_bySymbol.Of(symbol);
    bool figured = false;
    for (CExpertRec* record : quoted) {
        // A buy row's quote moves none of its inputs: the user's tick is taken into it by whatever reads it next,
        // the choice that a first quote asks for above all.
        if (Buying()) {
            figured = UpdateRow(record->Row(), *key) || figured;
            record->BookMoved();
            continue;
        }
        // The user's tick is taken into the row before a first quote figures it and makes its cells again; a
        // later quote keeps the check box as it is.
        if (!record->Row().figured)
            record->Row().ticked = record->IsTicked();
        const ExpertInputs before = InputsOf(record->Row());
        // A row's first quote figures it; a later one moves its book alone. A first quote that leaves its check box
        // and typed cells as they show (a buy row's, until the choice) makes none of them again: the cells that
        // follow the row show its figures at the next paint.
        const bool first = UpdateRow(record->Row(), *key);
        figured = figured || first;
        if (first && InputsOf(record->Row()) != before)
            record->Refresh(Editable());
        else
            record->BookMoved();
    }
    // The choice runs over every row: the first quotes of a fresh list make it once. The quoted rows show what
    // their quote made of them until then.
    if (figured)
        m_choiceDue.Ask();
    m_report.RedrawControl();
}

// After the rows came, and again when the buy side's total cap is typed: every row figured from its quote anew.
void CWarrExpertView::RecomputeRows()
{
    const std::vector<CExpertRec*> records = SyncedRecords();
    for (CExpertRec* record : records) {
        ExpertRow& row = record->Row();
        row.figured = false;
        if (CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
            key->UpdateQuote();
            UpdateRow(row, *key);
        }
    }
    if (Figures())
        ChooseAgain(records);
    RefreshRows();
}

namespace {

const ViewClass<CWarrExpertView> kBuyClass{kExpertBuyPaneClass, {}, {}, std::cref(kExpertBuyPane)};
const ViewClass<CWarrExpertView> kSellClass{kExpertSellPaneClass, {}, {}, std::cref(kExpertSellPane)};

} // namespace
