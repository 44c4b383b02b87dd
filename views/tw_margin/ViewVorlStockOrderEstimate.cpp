// The order estimate: the day's orders and fills of an account per stock, what is still open with the order that
// would close it and its gain at the live price, and what has paired off with its fees, tax and profit.
#include "framework/controls/ComboChoices.h"
#include "framework/controls/MenuDropButton.h"
#include "framework/controls/ViewMessage.h"
#include "framework/host/ReportConfig.h"
#include "framework/lists/StockCurrency.h"
#include "framework/lists/SummaryList.h"
#include "framework/orders/OrderCells.h"
#include "framework/orders/OrderChecks.h"
#include "framework/orders/OrderSetup.h"
#include "framework/orders/VolumeSplit.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderItems.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/PushedOrders.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeDate.h"
#include "platform/ui/Palette.h"
#include "resources/tw_margin/Forms.h"
#include "resources/tw_margin/Strings.h"
#include "views/tw_margin/EstimateCells.h"
#include "views/tw_margin/EstimateGrids.h"
#include "views/tw_margin/EstimateList.h"
#include "views/tw_margin/EstimateOrders.h"
#include "views/tw_margin/EstimateSummary.h"
#include "views/tw_margin/ViewVorlStockOrderEstimateDetailDlg.h"

namespace {

constexpr Choice<TradeType> kTradeKinds[] = {{IDS_FILTER_ALL_TRADE_TYPES, TradeType::AllStock},
                                             {IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
                                             {IDS_FILTER_FIXED_PRICE, TradeType::FixedPrice}};

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .autoQuery = true};

enum class QueryStep
{
    Orders,
    Fills
};

enum class DisplayMode
{
    Both,
    EstimateOnly,
    GainOnly
};

class CViewVorlStockOrderEstimate : public CViewTitleReport
{
public:
    CViewVorlStockOrderEstimate() : CViewTitleReport(kOrderEstimateForm, kTraits, EstimateColumns())
    {
        m_gainGrid.InitHeader(ColumnLooks(GainColumns()));
        m_symbolEdit.SetEnterCommand(IDC_QUERY);
        FillCombo<TradeType>(m_tradeKind, kTradeKinds);
        m_tradeKind.SetCurSel(1);
        m_book.SetDayTradeTerms([](const CString& symbol, PositionClass positionClass) {
            return EntryDayTrade(DealMgr()->GetDayTradeOptions(symbol), positionClass);
        });
        m_book.SetSymbolKinds([](const CString& symbol) {
            const std::optional<SymbolInfo> info = LookUpSymbol(symbol);
            return info ? info->kind : SymbolKind::Stock;
        });
        WatchStockMgr();
        WatchTradeEvents(kEveryOrderCategory);
        WatchRequery(RefreshKind::Stock);
        m_layout.AddCommand(IDS_LAYOUT_BOTH, [this] { ShowMode(DisplayMode::Both); });
        m_layout.AddCommand(IDS_LAYOUT_OPEN, [this] { ShowMode(DisplayMode::EstimateOnly); });
        m_layout.AddCommand(IDS_LAYOUT_PAIRED, [this] { ShowMode(DisplayMode::GainOnly); });
        for (int button = 0; button < kPriceButtonCount; ++button)
            OnCommand(PriceButtonId(button), [this, button] { SelectPriceButton(button); });
        OnCommand(IDC_ESTIMATE_TRADE_KIND, [this] {
            SetPricePicker();
            PostRequery();
        });
        OnCommand(IDC_ESTIMATE_SEND, [this] { RunOrderCommand(); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnCellValueChanged(notify); });
        OnMessage(NM_REPORT_PRICE_KIND, [this](const ReportNotify& notify) { OnPriceKindPicked(notify); });
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice) && !m_book.IsEmpty() && !symbol.empty())
                UpdateSymbolQuote(symbol);
        });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        if (!connected)
            ResetView();
    }

private:
    static ControlId PriceButtonId(int button)
    {
        return static_cast<ControlId>(static_cast<int>(IDC_PRICE_BUTTON_FIRST) + button);
    }

    void OnCreate() override
    {
        CViewTitleReport::OnCreate();
        m_report.FindColumn(kEstimateVolumeItem)->SetPicker(std::make_unique<CQvtVolPicker>());
        SetPricePicker();
    }

    // The fixed-price board takes no market price.
    void SetPricePicker()
    {
        m_report.FindColumn(kEstimatePriceItem)
            ->SetPicker(std::make_unique<CQvtPricePicker2>(TradeKind() != TradeType::FixedPrice));
    }

    void SetUpView() override
    {
        m_settings = ReadEstimateSettings(ReadUserFile(kEstimateSettingsFile).value_or(std::string{}), m_settings);
        ShowSettings();
        SelectPriceButton(0);
    }

    void OnDestroy() override
    {
        SaveSettings();
        StopWatching();
        StockMgr()->ReclaimPoolStockKey();
        CViewTitleReport::OnDestroy();
    }

    void ShowSettings()
    {
        const EstimateSettingTexts texts = ShowEstimateSettings(m_settings);
        for (size_t index = 0; index < texts.size(); ++index)
            m_settingEdits[index].SetWindowText(texts[index]);
    }

    void SaveSettings() { SaveUserFile(kEstimateSettingsFile, FormatEstimateSettings(m_settings)); }

    // The grids.

    void ClearRecords() override
    {
        CViewTitleReport::ClearRecords();
        m_gainGrid.RemoveAllRecords();
        m_gainGrid.DoSortReset();
        m_gainGrid.Populate();
        m_book.Clear();
        StopWatching();
        m_estimates.Clear();
        m_grids.Forget();
        m_lastPrices.clear();
        m_summary.Clear();
    }

    void OnAccountChanged() override
    {
        RememberStockAccount();
        ResetView();
        PostRequery();
    }

    // A query asked for while one runs comes after it, on empty grids; an account change has stopped it already.
    void OnRequeryMessage() override
    {
        SetUserQueryActive(false);
        QueryNow();
    }

    bool PrepareQuery() override
    {
        const EstimateSettingTexts texts{m_settingEdits[0].GetWindowText(), m_settingEdits[1].GetWindowText(),
                                         m_settingEdits[2].GetWindowText(), m_settingEdits[3].GetWindowText()};
        m_settings = ReadEstimateSettingTexts(texts);
        SaveSettings();
        // A code that the host does not know queries nothing, and leaves the rows of the last query: it never lists
        // every stock with its closing orders.
        const std::optional<ResolvedSymbol> typed = ResolveTypedSymbol(m_symbolEdit);
        if (!typed)
            return false;
        ResetView();
        m_symbolFilter = typed->symbol;
        return true;
    }

    void OnQueryStopped() override { m_step = QueryStep::Orders; }

    bool MakeRequest() override
    {
        CQvtViewInterface* host = GetQvtViewFace();
        if (!host)
            return false;
        if (m_step == QueryStep::Orders)
            ResetView();
        const CString service = host->GetServiceName(*this);
        const KXP_QUERY_INFO info{.tradeDate = GetTradeDateInt(service, static_cast<TradeType>(GetViewData())),
                                  .automatic = !IsUserQueryActive()};
        const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject(service);
        return SendQuery(m_step == QueryStep::Orders ? KXPRequest_QueryAll(object, info)
                                                     : KXPRequest_QueryMatch(object, info));
    }

    bool MakeResult(const ITSResult& result) override
    {
        if (m_step == QueryStep::Orders) {
            const std::optional<std::vector<KXP_QUERYORDER_RECORD>> records = KXPResult_QueryAll(result);
            if (!records)
                return false;
            ShowQueryTime(result.GetServerTime());
            for (const KXP_QUERYORDER_RECORD& record : *records)
                AddOrderRecord(record);
            m_step = QueryStep::Fills;
            ContinueQuery();
            return true;
        }
        const std::optional<std::vector<KXP_QUERYMATCH_RECORD>> records = KXPResult_QueryMatch(result);
        if (!records)
            return false;
        m_step = QueryStep::Orders;
        ShowQueryTime(result.GetServerTime());
        std::set<CString> keys;
        for (const KXP_QUERYMATCH_RECORD& record : *records) {
            if (std::optional<CString> key = AddFillRecord(record))
                keys.insert(*key);
        }
        // A damaged fill leaves nothing of the day behind: the screen is emptied and says so.
        if (!IsReplySoundSoFar())
            return true;
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::Stock);
        RefreshEstimates(keys, Refresh::Afresh);
        return true;
    }

    void OnQueryError() override { m_step = QueryStep::Orders; }

    std::optional<CString> AddOrderRecord(const KXP_QUERYORDER_RECORD& record)
    {
        if (!IsAskedAccount(record.accountId))
            return std::nullopt;
        COrder order;
        if (!order.ImportQueryResData(record) || !IsQuoted(order.symbol))
            return std::nullopt;
        return Watch(m_book.AddOrder(order, m_symbolFilter), order.symbol);
    }

    std::optional<CString> AddFillRecord(const KXP_QUERYMATCH_RECORD& record)
    {
        if (!IsAskedAccount(record.accountId))
            return std::nullopt;
        // No fill is of fewer than no shares: a reply that says so is damaged, and would pair buys and sells that
        // never were.
        if (record.volume < 0) {
            NoteUnreadableReply("a fill of a negative volume:", std::to_string(record.volume));
            return std::nullopt;
        }
        COrder fill;
        fill.ImportMatchResData(record);
        if (!IsQuoted(fill.symbol))
            return std::nullopt;
        return Watch(
            m_book.AddFill(fill, m_symbolFilter,
                           OrderFigure::AreGiven(record.missingFigures, OrderFigure::Volume | OrderFigure::Amount)),
            fill.symbol);
    }

    // A stock that the feed does not know has no live price, so its records are left out: no gain of it would be
    // right.
    bool IsQuoted(const CString& symbol) const
    {
        return m_watched.contains(symbol) || StockMgr()->GetPoolStockKey(symbol);
    }

    // The prices of the stocks with entries keep coming while the entries last.
    std::optional<CString> Watch(std::optional<CString> key, const CString& symbol)
    {
        if (key && m_watched.insert(symbol).second)
            StockMgr()->AddPoolStockKey(symbol);
        return key;
    }

    void StopWatching()
    {
        for (const CString& symbol : m_watched)
            StockMgr()->DelPoolStockKey(symbol);
        m_watched.clear();
    }

    void OnTradeEventOrder(const TradeNotifyRecord& event) override
    {
        const std::optional<KXP_ACCOUNT_INFO> account = m_accounts.BuildAccInfoFor(event.accountId);
        if (!account || event.accountId != m_accounts.GetSelectedAccountId())
            return;
        TakePushed(LookUpOrderEvent(event, *account, MarketKind::Stock));
    }

    void OnTradeEventMatch(const TradeNotifyRecord& event) override
    {
        const std::optional<KXP_ACCOUNT_INFO> account = m_accounts.BuildAccInfoFor(event.accountId);
        if (!account || event.accountId != m_accounts.GetSelectedAccountId())
            return;
        TakePushed(LookUpMatchEvent(event, *account, MarketKind::Stock));
    }

    void TakePushed(const PushedOrders& pushed)
    {
        std::set<CString> keys;
        for (const StockOrderMatch& found : pushed.stock) {
            if (std::optional<CString> key = AddOrderRecord(found.order))
                keys.insert(*key);
            for (const KXP_QUERYMATCH_RECORD& fill : found.fills) {
                if (std::optional<CString> key = AddFillRecord(fill))
                    keys.insert(*key);
            }
        }
        RefreshEstimates(keys, Refresh::InPlace);
    }

    double LivePrice(const CString& symbol) const
    {
        return CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey(symbol)).price;
    }

    std::optional<double> PriceChange(const CString& symbol) const
    {
        const CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
        return key ? QuoteChange(key->GetField(QuoteField::Change), key->GetDecimalBase()) : std::nullopt;
    }

    // An entry that no longer has an estimate (sold short without day trading, say) loses both its rows, as a fresh
    // query would show it.
    // A query shows its answer afresh; a push changes what it names where it is, so that it costs the same on a list
    // of any length.
    enum class Refresh
    {
        Afresh,
        InPlace
    };

    void RefreshEstimates(const std::set<CString>& keys, Refresh refresh)
    {
        bool rowsChange = false;
        std::vector<CString> changed;
        for (const CString& key : keys) {
            const EstimateEntry* entry = m_book.Find(key);
            if (!entry)
                continue;
            const EstimateRows before = m_estimates.RowsOf(key);
            const Pairing pairing = PairOrders(*entry);
            if (HasEstimate(*entry, pairing)) {
                Estimate estimate = MakeEstimate(*entry, pairing, LivePrice(entry->symbol), m_settings);
                estimate.priceChange = PriceChange(entry->symbol);
                m_estimates.Set(std::move(estimate));
            } else
                m_estimates.Erase(key);
            if (m_estimates.RowsOf(key) != before) {
                rowsChange = true;
                if (refresh == Refresh::InPlace)
                    m_grids.Place(key, m_estimates.Find(key), m_estimates.RowsOf(key));
            }
            if (m_estimates.Find(key))
                changed.push_back(key);
        }
        if (refresh == Refresh::Afresh)
            return ShowEstimates();
        for (const CString& key : changed)
            m_grids.Update(key, *m_estimates.Find(key));
        if (rowsChange) {
            m_grids.Renumber();
            ShowRecords();
            m_grids.ShowGains();
        }
        ShowEstimateSummary(m_summary, m_estimates.Totals());
    }

    void UpdateSymbolQuote(const CString& symbol)
    {
        const double price = LivePrice(symbol);
        const auto last = m_lastPrices.find(symbol);
        if (last != m_lastPrices.end() && last->second == price)
            return;
        m_lastPrices[symbol] = price;
        const auto show = [&](const CString& key, const Estimate& estimate) {
            m_grids.UpdateQuote(key, estimate, price);
        };
        const bool changed = m_estimates.Reprice(symbol, price, PriceChange(symbol), m_settings, show);
        if (changed)
            ShowEstimateSummary(m_summary, m_estimates.Totals());
    }

    // The closing order that a row shows: the user's edits stay until the open shares shrink below them.
    COrder ClosingOrderOf(const Estimate& estimate, const std::map<CString, COrder>& edited) const
    {
        COrder order = MakeClosingOrder(estimate, TradeKind());
        EnsureOrderTSID(order);
        FillOrderAccount(order);
        ApplyPriceButton(order, estimate.livePrice);
        if (const auto old = edited.find(estimate.key); old != edited.end()) {
            order.volume = std::min(old->second.volume, order.volume);
            order.price = old->second.price;
            order.priceKind = old->second.priceKind;
            order.condition = old->second.condition;
        }
        return order;
    }

    TradeType TradeKind() const
    {
        const TradeType kind = m_tradeKind.GetSelectedData<TradeType>().value_or(TradeType::RoundLot);
        return kind == TradeType::AllStock ? TradeType::RoundLot : kind;
    }

    void ApplyPriceButton(COrder& order, double livePrice) const
    {
        if (TradeKind() == TradeType::FixedPrice) {
            order.priceKind = PriceKind::Limit;
            order.price = 0;
            return;
        }
        order.priceKind = PriceKindOfButton(m_priceButton, order.side);
        order.price = order.priceKind == PriceKind::Limit ? livePrice : 0;
    }

    void ShowEstimates()
    {
        const std::map<CString, COrder> edited = m_grids.EditedOrders();
        CViewTitleReport::ClearRecords();
        m_gainGrid.RemoveAllRecords();
        m_grids.Fill(m_estimates.All(), edited);
        m_grids.Renumber();
        ShowRecords();
        m_grids.ShowGains();
        // Added afresh, so that no rounding of the differences builds up.
        m_estimates.Retotal();
        ShowEstimateSummary(m_summary, m_estimates.Totals());
    }

    void ShowMode(DisplayMode mode)
    {
        m_report.ShowWindow(mode != DisplayMode::GainOnly);
        m_gainGrid.ShowWindow(mode != DisplayMode::EstimateOnly);
        m_gainLabel.ShowWindow(mode != DisplayMode::EstimateOnly);
    }

    void SelectPriceButton(int button)
    {
        m_priceButton = button;
        for (int index = 0; index < kPriceButtonCount; ++index)
            m_priceButtons[static_cast<size_t>(index)].SetCheck(index == button);
        for (const auto& row : m_report.GetRecords()) {
            auto* record = dynamic_cast<CEstimateRec*>(row.get());
            if (!record || !record->GetOrder())
                continue;
            COrder& order = *record->GetOrder();
            const Estimate* estimate = m_estimates.Find(record->GetKey());
            ApplyPriceButton(order, estimate ? estimate->livePrice : 0);
            if (order.priceKind == PriceKind::Limit)
                SetRecordPrice(*record, kEstimatePriceItem, order.price);
            else
                SetRecordPriceKind(*record, kEstimatePriceItem, order.priceKind);
        }
        m_report.RedrawControl();
    }

    // Edits and orders.

    void OnCellValueChanged(const ReportNotify& notify)
    {
        auto* record = dynamic_cast<CEstimateRec*>(notify.record);
        if (!record || !record->GetOrder())
            return;
        COrder& order = *record->GetOrder();
        if (notify.item == kEstimateVolumeItem) {
            const auto* cell = record->GetItem<CVolumeCell>(kEstimateVolumeItem);
            order.volume = SharesOfUnits(cell->GetValue(), order.GetVolUnit());
        } else if (notify.item == kEstimatePriceItem) {
            SetRecordPrice(*record, kEstimatePriceItem, record->GetItem<CPriceCell>(kEstimatePriceItem)->GetValue());
        } else if (notify.item == kEstimateConditionItem) {
            order.condition = record->GetItem<CQvtRecItemComboCond>(kEstimateConditionItem)->GetValue();
        }
        m_report.RedrawControl();
    }

    void OnPriceKindPicked(const ReportNotify& notify)
    {
        auto* record = dynamic_cast<CEstimateRec*>(notify.record);
        if (!record || !record->GetOrder() || notify.item != kEstimatePriceItem)
            return;
        if (const PriceKind kind = record->GetItem<CPriceCell>(kEstimatePriceItem)->GetPriceKind();
            kind != PriceKind::Limit)
            SetRecordPriceKind(*record, kEstimatePriceItem, kind);
        else
            SetRecordPrice(*record, kEstimatePriceItem, LivePrice(record->GetOrder()->symbol));
        m_report.RedrawControl();
    }

    void OnRowButton(const ReportNotify& notify)
    {
        if (notify.item == kEstimateSendItem && notify.report == &m_report)
            ExecuteRowCommand(notify);
        else if (notify.command == RowCommand::Detail)
            OpenDetail(notify);
    }

    void OpenDetail(const ReportNotify& notify)
    {
        const auto* record = dynamic_cast<const CEstimateRec*>(notify.record);
        if (!record || !record->GetOrder())
            return;
        std::optional<CEstimateBook::Fills> fills = m_book.GetStockFills(record->GetKey());
        if (!fills)
            return;
        CViewVorlStockOrderEstimateDetailDlg dialog(
            record->GetOrder()->accountText, record->GetKey(), std::move(*fills),
            [this](const CString& key) { return m_book.GetStockFills(key); }, this);
        dialog.DoModal();
    }

    int GetCheckColumn() const override { return kEstimateCheckItem; }
    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Send; }

    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override
    {
        if (command != RowCommand::Send)
            return OrderOutcome::Refused;
        if (orders.empty()) {
            ShowViewMessageId(this, IDS_MSG_NOTHING_CHECKED);
            return OrderOutcome::NothingChecked;
        }
        std::vector<COrder> queued;
        for (COrder& order : orders) {
            DealMgr()->GetOrderTDate(order);
            if (const std::optional<OrderFault> fault = FindOrderFault(order)) {
                // The row is marked first, since a push may replace it under the message box.
                CStockTradeRec* const* row = std::get_if<CStockTradeRec*>(&order.origin);
                const bool mendable = row && fault->outcome != OrderOutcome::Blocked;
                if (mendable)
                    m_report.HandleFocusRow(*row);
                ShowViewMessageId(this, fault->message);
                if (mendable)
                    m_report.SetFocus();
                return fault->outcome;
            }
            for (const std::int64_t piece :
                 SplitVolume(order.volume, SplitChunk(DealMgr()->GetTradeSetting(), order.GetVolUnit()))) {
                COrder& copy = queued.emplace_back(order);
                copy.volume = piece;
            }
        }
        orders = std::move(queued);
        return OrderOutcome::Checked;
    }

    PreparedOrders TradeSetOrder(RowCommand, const std::vector<COrder>& orders) override
    {
        return {orders, OrderOutcome::Prepared};
    }

    OrderOutcome TradeHandleResult(RowCommand, const std::vector<COrder>&, SendResult) override
    {
        return OrderOutcome::Sent;
    }

    CComboBox m_tradeKind{this, IDC_ESTIMATE_TRADE_KIND};
    CEdit m_symbolEdit{this, IDC_SYMBOL};
    std::array<CEdit, 4> m_settingEdits{CEdit{this, IDC_FEE_RATIO}, CEdit{this, IDC_MINIMUM_FEE},
                                        CEdit{this, IDC_DAY_TRADE_TAX_RATIO}, CEdit{this, IDC_LENDING_RATE}};
    std::array<CCheckButton, kPriceButtonCount> m_priceButtons{
        CCheckButton{this, PriceButtonId(0), CCheckButton::Look::Radio},
        CCheckButton{this, PriceButtonId(1), CCheckButton::Look::Radio},
        CCheckButton{this, PriceButtonId(2), CCheckButton::Look::Radio},
        CCheckButton{this, PriceButtonId(3), CCheckButton::Look::Radio},
        CCheckButton{this, PriceButtonId(4), CCheckButton::Look::Radio},
        CCheckButton{this, PriceButtonId(5), CCheckButton::Look::Radio}};
    CMenuDropButton m_layout{this, IDC_ESTIMATE_LAYOUT};
    CColorLabel m_gainLabel{this, IDC_GAIN_GRID_LABEL, kFont15, GetColor(PaletteColor::SummaryLabelText)};
    CQvtReportCtrl m_gainGrid{this, IDC_GAIN_GRID};
    CSummaryList m_summary{this, IDC_SUMMARY, EstimateSummaryColumns(),
                           static_cast<int>(std::size(kStockCurrencyCodes))};

    EstimateSettings m_settings;
    CEstimateBook m_book;
    CEstimateList m_estimates;
    CEstimateGrids m_grids{m_report, m_gainGrid,
                           [this](const Estimate& estimate, const std::map<CString, COrder>& edited) {
                               return ClosingOrderOf(estimate, edited);
                           }};
    std::map<CString, double> m_lastPrices;
    std::set<CString> m_watched; // the symbols whose prices the stock manager keeps for the entries
    CString m_symbolFilter;
    QueryStep m_step = QueryStep::Orders;
    int m_priceButton = 0;
};

const ViewClass<CViewVorlStockOrderEstimate> kClass{"CViewVorlStockOrderEstimate", kMarginFamily, "下單損益試算"};

} // namespace
