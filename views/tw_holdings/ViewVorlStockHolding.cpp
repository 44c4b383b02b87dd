// The screen of an account's holdings, with the server's valuation and totals by currency.
#include "framework/Library.h"
#include "framework/controls/ComboChoices.h"
#include "framework/lists/SummaryList.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeBar.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/ClosingOrders.h"
#include "views/tw_holdings/CurrencyCaptions.h"
#include "views/tw_holdings/HoldingRequest.h"
#include "views/tw_holdings/Holdings.h"
#include "views/tw_holdings/VorlStockHoldingRec.h"

namespace {

constexpr ViewTraits kTraits{
    .title = IDS_TITLE_HOLDINGS, .accounts = IsStockAccount, .lockAccount = true, .autoQuery = true};

// The setting below stores an index into this list, not a PositionKind, so a change of order here
// changes what a remembered choice means.
constexpr Choice<PositionKind> kPositionKinds[] = {
    {IDS_FILTER_ALL_POSITIONS, PositionKind::All},
    {IDS_FILTER_LISTED_AND_OTC, PositionKind::Listed},
    {IDS_WARRANT, PositionKind::Warrants},
    {IDS_MARKET_EMERGING, PositionKind::Emerging},
};

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kPositionKindSetting = "HoldingPositionIndex";

constexpr ListColumn kLabel{.align = Align::Left, .width = 100};
constexpr ListColumn kValue{.align = Align::Right, .width = 80};
// Two pairs of caption and amount, matching the four cells of each row that FillCurrencySummary
// makes.
constexpr ListColumn kSummaryColumns[] = {kLabel, kValue, kLabel, kValue};

// The host's own numbers.
constexpr int kClosingBatch = 2;
constexpr int kHoldingsTab = 3;
constexpr int kHostsChoice = -1;

// Empty for a total without a value.
CString AmountText(const FigureSum& amount)
{
    const std::optional<double> value = amount.Value();
    return value ? COrderUtil::ConvertNumber(Format("%.2f", *value)) : CString();
}

// Null for a row without one.
const Holding* HoldingOf(const CXTPReportRecord* record)
{
    // A null record gives null as well, so the handlers can pass on a notification's record
    // without a test of their own.
    const auto* row = dynamic_cast<const CVorlStockHoldingRec*>(record);
    return row ? &row->GetRow() : nullptr;
}

// The holding's current price as the live quote has it now: the answer's own is as old as the answer. That one only
// when the quote has no price.
double CurrentPrice(const COrder& order)
{
    const double live = CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey(order.symbol)).price;
    return live > 0 ? live : order.livePrice;
}

// Keeps the last answer in m_holdings, so another kind of position can be shown without a new
// query. A refresh runs in two rounds joined by PostRequery: OnRequeryMessage turns m_step,
// MakeRequest sends what the step names, and MakeResult reads the answer by that same step. The
// rows, the totals and the optional columns are all made anew from the holdings by ShowHoldings.
class CViewVorlStockHolding : public CViewTitleReport
{
public:
    CViewVorlStockHolding()
        : CViewTitleReport(kHoldingsForm, kTraits, CVorlStockHoldingRec::Columns(),
                           CVorlStockHoldingRec::ColumnGroups())
    {
        m_exportButton.EnableWindow(false); // this screen has no export
        WatchTradeEvents(kStockPositionCategories);
        WatchRequery(RefreshKind::Stock);
        OnCommand(IDC_POSITION_KIND, [this] { OnPositionKindChanged(); });
        OnCommand(IDC_SEND_HOLDINGS, [this] { OnSendHoldingOrders(); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        OnMessage(NM_REPORT_HYPERLINK, [this](const ReportNotify& notify) { OnCellLinkClicked(notify); });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        // The holdings are dropped on connecting as well as on disconnecting, so none from before
        // the change stays on screen.
        CViewTitleReport::EnableDeal(tsid, connected);
        ForgetHoldings();
    }

    void ResetView() override
    {
        // Rows and totals are cleared together. ShowHoldings therefore has to reset the view
        // before it fills the summary, not after.
        CViewTitleReport::ResetView();
        m_summary.Clear();
    }

private:
    // The query button asks for the holdings alone; a refresh for the day's fills, and then for the holdings.
    enum class Step
    {
        Fills,
        Holdings
    };

    void SetUpView() override
    {
        FillCombo<PositionKind>(m_positionKinds, kPositionKinds);
        // With the four kinds above, only 1 to 3 are restored. 0 is the entry for all positions,
        // which GetPositionKind also gives when nothing is selected, and an index outside the list
        // is ignored.
        const int remembered = CQvcRegMgr(kSettingsSection).GetInt(kPositionKindSetting, 0);
        if (remembered > 0 && remembered < m_positionKinds.GetCount())
            m_positionKinds.SetCurSel(remembered);
        // A batch of every holding is offered only after the user has picked a kind.
        m_sendButton.EnableWindow(false);
        DealMgr()->InitTaxAndFee();
    }

    void SetupColumn(CQvtReportCol& column) override
    {
        if (const std::optional<CString> caption = CVorlStockHoldingRec::TwoLineCaption(column.GetItemIndex()))
            column.SetCaption(*caption);
    }

    std::vector<ColumnVisibility> GetColumnVisibility() const override { return m_optionalColumns; }

    // Goes by m_shownKind, which must be set before the call. The column of the underlying shows
    // only for warrants, and only when there is a holding to fill it, so an empty list hides it.
    void ShowOptionalColumns(const std::vector<const Holding*>& holdings)
    {
        m_optionalColumns = CVorlStockHoldingRec::OptionalColumns(holdings);
        m_optionalColumns.push_back({CVorlStockHoldingRec::ItemOf(HoldingCell::Underlying),
                                     m_shownKind == PositionKind::Warrants && !holdings.empty()});
        ApplyColumnVisibility();
    }

    // Once the holdings are gone, a change of kind has nothing to show until the next readable
    // answer.
    void ForgetHoldings()
    {
        m_holdings.reset();
        m_todaysFills.clear();
        ResetView();
        ShowOptionalColumns({});
    }

    void OnAccountChanged() override
    {
        // The old account's holdings are cleared before the new query is posted, so they are not
        // on screen under the new account while it runs.
        RememberStockAccount();
        ForgetHoldings();
        PostRequery();
    }

    // Unlike a change by the user, this neither remembers the account nor posts a query.
    void OnAccountSetByHost() override { ForgetHoldings(); }

    void OnPositionKindChanged()
    {
        // While a request is out, the new kind is not stored and the rows stay. The box keeps the
        // selection, though, and ShowHoldings reads it when the answer to a request for holdings
        // arrives.
        if (!IsQueryEnabled())
            return;
        m_sendButton.EnableWindow(GetPositionKind() != PositionKind::All);
        CQvcRegMgr(kSettingsSection).SetInt(kPositionKindSetting, m_positionKinds.GetCurSel());
        ShowHoldings();
    }

    PositionKind GetPositionKind() const
    {
        return m_positionKinds.GetSelectedData<PositionKind>().value_or(PositionKind::All);
    }

    bool PrepareQuery() override
    {
        m_step = Step::Holdings;
        return true;
    }

    // Each message turns the step. After an answer with holdings, a refresh turns Holdings into
    // Fills; TakeFills posts the next message, which turns it back to Holdings; TakeHoldings posts
    // none, and the round ends there.
    void OnRequeryMessage() override
    {
        // While a request is out, the step must go on naming it.
        if (IsQueryEnabled())
            m_step = m_step == Step::Fills ? Step::Holdings : Step::Fills;
        CViewTitleReport::OnRequeryMessage();
    }

    bool MakeRequest() override
    {
        if (m_step == Step::Holdings)
            return SendQuery(MakeHoldingRequest(*this, IsUserQueryActive()));
        const std::optional<int> date = GetViewTradeDate(*this);
        if (date && SendQuery(KXPRequest_QueryMatch(DealMgr()->GetTSObject(), {.tradeDate = *date, .automatic = true})))
            return true;
        // Without a trade date, or when the request cannot be sent, no answer will come to carry
        // the round on. The message posted here does so instead, and the holdings are still asked
        // for.
        PostRequery();
        return false;
    }

    bool MakeResult(const ITSResult& result) override
    {
        return m_step == Step::Fills ? TakeFills(result) : TakeHoldings(result);
    }

    bool TakeFills(const ITSResult& result)
    {
        std::optional<std::vector<KXP_QUERYMATCH_RECORD>> fills = KXPResult_QueryMatch(result);
        if (fills) {
            std::erase_if(*fills,
                          [this](const KXP_QUERYMATCH_RECORD& fill) { return !IsAskedAccount(fill.accountId); });
            m_todaysFills = SumCashFills(*fills);
        }
        // The holdings are asked for whatever became of the fills: they owe nothing to them.
        PostRequery();
        // Unreadable fills still count as a failed answer, although the request for the holdings
        // is already on its way.
        return fills.has_value();
    }

    bool TakeHoldings(const ITSResult& result)
    {
        const TradeAccountRec* account = GetKeptAccount();
        std::optional<std::vector<Holding>> holdings =
            account ? ReadHoldings(result, *account, [this](std::string_view id) { return IsAskedAccount(id); })
                    : std::nullopt;
        // Until here nothing has changed, so a failed answer leaves the earlier holdings and their
        // rows as they were.
        if (!holdings)
            return false;
        // Stored before ShowHoldings, which reads the member and not the answer.
        m_holdings = std::move(holdings);
        ShowQueryTime(result.GetServerTime());
        // Only for the user's own query. This view itself listens for a refresh of this kind, so
        // the answers to its automatic queries do not post another.
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::Stock);
        ShowHoldings();
        return true;
    }

    void ShowHoldings()
    {
        // Nothing here means that no answer is held; an account without holdings has an empty
        // vector and goes on to show an empty report.
        if (!m_holdings)
            return;
        ResetView();
        // Fixed at this point for the rows about to be made. The box can move on during a query,
        // so the send and row buttons go by this member and not by the box.
        m_shownKind = GetPositionKind();
        // The kind may have been changed while the query ran; a batch goes to one board, so it must not mix them.
        if (m_shownKind == PositionKind::All)
            m_sendButton.EnableWindow(false);

        // The selection comes in three parts: `shown` gives the rows, `counted` decides the
        // optional columns, and `totals` fills the summary.
        const HoldingSelection selection = SelectHoldings(*m_holdings, m_shownKind);
        for (const Holding* holding : selection.shown)
            m_report.AddRecord(std::make_unique<CVorlStockHoldingRec>(*holding));
        ShowOptionalColumns(selection.counted);
        FillCurrencySummary(selection.totals);
        ShowRecords();
    }

    // A row for each currency that has positions.
    void FillCurrencySummary(const CurrencyTotals<HoldingTotal>& totals)
    {
        CSummaryList::Rows rows;
        totals.ForEachHeld(kCurrencyCaptions, [&](const CurrencyCaptions& currency, const HoldingTotal& total) {
            rows.push_back({LoadStringById(currency.value), AmountText(total.marketValue),
                            LoadStringById(currency.profit), AmountText(total.profit)});
        });
        m_summary.SetRows(rows);
    }

    void OnSendHoldingOrders()
    {
        if (m_report.GetRecords().empty())
            return;
        const bool emerging = m_shownKind == PositionKind::Emerging;
        std::vector<COrder> batch;
        // A holding may add several orders to the batch, or none. The pointer is used without a
        // test because the records of this report are those that ShowHoldings adds, all of the
        // class that HoldingOf looks for.
        for (const auto& record : m_report.GetRecords())
            std::ranges::move(MakeClosingOrders(*HoldingOf(record.get()), emerging), std::back_inserter(batch));

        // Rows on screen do not ensure a batch: when none of them yields an order, the host is not
        // called and a line goes to the log.
        if (batch.empty()) {
            GetLogMgr()->WriteLog("CViewVorlStockHolding", "CHECK_SEL", LoadStringById(IDS_MSG_NOTHING_CHECKED));
        } else if (CQvtViewInterface* host = GetQvtViewFace()) {
            // The tab is opened first and without an order; the batch follows in a call of its
            // own, which takes the orders over.
            host->OpenSymbolLink(emerging ? TradeTab::Emerging : TradeTab::Stock, SymbolLinkMode::Batch, kHostsChoice,
                                 std::nullopt);
            host->AddOrderBatch(kClosingBatch, std::move(batch));
        }
    }

    void OnRowButton(const ReportNotify& notify)
    {
        const Holding* holding = HoldingOf(notify.record);
        CQvtViewInterface* host = GetQvtViewFace();
        if (!holding || !host || notify.command != CVorlStockHoldingRec::kRowButton)
            return;
        // The order that closes the holding, or a sale to be completed where nothing is left to close.
        COrder order =
            MakeClosingOrder(*holding, m_shownKind == PositionKind::Emerging).value_or(MakeEmptyHandover(*holding));
        // Replaces whatever price the order was made with, as the rows may have been on screen for
        // a while.
        order.price = CurrentPrice(order);

        ActivateTradeTab(order.dealKind, kHoldingsTab, 0);
        CTradeBar* bar = host->GetTradeBar();
        // The bar is turned to the order's kind before its active entry is asked for, so that the
        // order reaches the entry of that kind. If the bar is missing or refuses, the order is
        // dropped.
        if (!bar || !bar->ChangeTrade(order.dealKind, host->GetServiceName(*this)))
            return;
        if (CTradeBarCtxInterface* entry = bar->GetActiveTradeDlgInterface(); entry && entry->IsReady())
            entry->SetOrder(order);
    }

    void OnCellLinkClicked(const ReportNotify& notify)
    {
        const Holding* holding = HoldingOf(notify.record);
        // The clicked column takes part in making the order, and a cell may have none to give.
        std::optional<COrder> order = holding ? MakeLinkOrder(*holding, notify.item) : std::nullopt;
        if (!order || !GetQvtViewFace())
            return;
        order->price = CurrentPrice(*order);
        // The trade type picks the quote layout and the link mode, while the deal kind picks the
        // tab. They are separate members of the order, so one test cannot stand for both.
        const bool emerging = order->tradeType == TradeType::Emerging;
        // Without a frame only the change of layout is skipped; the order is still opened.
        if (const CWnd* frame = GetTopLevelParent()) {
            SendMessage(frame->GetSafeHwnd(), WM_FRAME_COMMAND, FrameCommand::SelectQuoteLayout,
                        emerging ? QuoteLayout::Emerging : QuoteLayout::Listed);
        }
        GetQvtViewFace()->OpenSymbolLink(order->dealKind == DealKind::Emerging ? TradeTab::Emerging : TradeTab::Stock,
                                         emerging ? SymbolLinkMode::EmergingEntry : SymbolLinkMode::StockEntry,
                                         kHostsChoice, order);
        PostRequery();
    }

    CComboBox m_positionKinds{this, IDC_POSITION_KIND};
    CButton m_sendButton{this, IDC_SEND_HOLDINGS};
    CButton m_exportButton{this, IDC_EXPORT};
    CSummaryList m_summary{this, IDC_SUMMARY, kSummaryColumns};

    // As a requery message turns the step before asking, one that comes before any other query
    // asks for the holdings at once, and the next one begins with the fills.
    Step m_step = Step::Fills;
    // Empty until the first readable answer and again after ForgetHoldings.
    std::optional<std::vector<Holding>> m_holdings;
    FillSums m_todaysFills;
    // The kind of the rows on screen, which may differ from the selection in the box.
    PositionKind m_shownKind = PositionKind::All;
    std::vector<ColumnVisibility> m_optionalColumns;
};

const ViewClass<CViewVorlStockHolding> kClass{"CViewVorlStockHolding", kHoldingsFamily, IDS_TITLE_HOLDINGS};

} // namespace
