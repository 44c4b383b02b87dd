// The screen of a futures account's open positions: live profit per position and per currency, counts by side and
// right, net-off requests for ticked positions, and closing orders from a row or for every ticked position.
#include "framework/controls/ComboChoices.h"
#include "framework/controls/MenuDropButton.h"
#include "framework/controls/QuoteHeaderThemeEx.h"
#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/HtmlMessageDlg.h"
#include "framework/host/ReportConfig.h"
#include "framework/lists/SummaryList.h"
#include "framework/query/BlockingRequest.h"
#include "framework/report/QuotesDue.h"
#include "framework/report/ViewVirtualReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeDate.h"
#include "platform/trade/TradeNotify.h"
#include "resources/common/Strings.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/LegPrices.h"
#include "views/futopt/OpenInterest.h"
#include "views/futopt/OpenInterestCells.h"
#include "views/futopt/OpenInterestLists.h"
#include "views/futopt/OpenInterestQuotes.h"
#include "views/futopt/UnderlyingSums.h"

#include <set>
#include <utility>

namespace {

// What the product-kind combo offers: the kinds of the records, and the options positions as the exchange counts them,
// which come from a query of their own.
enum class ProductKind
{
    All = 8,
    Futures = 5,
    Options = 6,
    OptionCombo = 7,
    OptionsPositions = 12
};

constexpr Choice<ProductKind> kProductKinds[] = {
    {IDS_FILTER_ALL_TRADE_TYPES, ProductKind::All},
    {IDS_FILTER_SINGLE_FUTURES, ProductKind::Futures},
    {IDS_FILTER_SINGLE_OPTIONS, ProductKind::Options},
    {IDS_FILTER_OPTION_COMBO, ProductKind::OptionCombo},
    {IDS_FILTER_OPTIONS_POSITIONS, ProductKind::OptionsPositions},
};

// The records that a kind shows; the options positions show all that their query gives.
KXP_TTType FilterOf(ProductKind kind)
{
    switch (kind) {
    case ProductKind::Futures:
        return KXP_TTType::Futures;
    case ProductKind::Options:
        return KXP_TTType::Option;
    case ProductKind::OptionCombo:
        return KXP_TTType::OptionCombo;
    default:
        return KXP_TTType::AllFutures;
    }
}

constexpr const char* kOptionsPositionService = "efOptionsPositionQuery";

// Past these view data words the screen closes nothing by itself: first not the ticked positions, then no row either.
constexpr DWORD kNoCloseButtonData = 8;
constexpr DWORD kNoRowButtonData = 18;

enum class GroupMode
{
    Merged = 0,
    Each = 1
};

constexpr Choice<GroupMode> kGroupModes[] = {{IDS_MODE_SUMMARY, GroupMode::Merged}, {IDS_MODE_DETAIL, GroupMode::Each}};

// The confirmation pages of the net-off commands: footers of the trade service, and configured addresses.
constexpr DWORD kPairFooter = 9000001;
constexpr DWORD kTwoLegFooter = 9000002;
constexpr DWORD kAccountNetOffPage = 90109;
constexpr DWORD kFuturesNetOffPage = 90110;
constexpr DWORD kOptionsNetOffPage = 90111;

// Every position is queried again, and so shown from scratch, whenever the account changes: nothing of another
// account's positions may be ticked, netted off or closed.
constexpr ViewTraits kTraits{.title = IDS_TITLE_OPEN_INTEREST,
                             .accounts = IsFutOptAccount,
                             .lockAccount = true,
                             .autoQuery = true,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true,
                             .emptyBeforeParse = true};

class CViewVorlTFXQueryOI : public CViewVirtualReport
{
public:
    CViewVorlTFXQueryOI() : CViewVirtualReport(kOpenInterestForm, kTraits, PositionColumns())
    {
        WatchStockMgr();
        WatchTradeEvents(kEveryOrderCategory);
        WatchRequery(RefreshKind::FutOpt);
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice))
                OnQuote(symbol);
        });
        OnCommand(IDC_PRODUCT_KIND, [this] { OnFilterChanged(); });
        OnCommand(IDC_GROUP_MODE, [this] { OnFilterChanged(); });
        OnCommand(IDC_CLOSE_CHECKED, [this] { BuildCloseOrders(); });
        OnCommand(IDC_NET_OFF_PAIR, [this] { OnNetOffChecked(kPairFooter, &MakePairNetOff); });
        OnCommand(IDC_NET_OFF_TWO_LEG, [this] { OnNetOffChecked(kTwoLegFooter, &MakeTwoLegNetOff); });
        OnCommand(IDC_NET_OFF_ACCOUNT, [this] { OnNetOffAccount(kAccountNetOffPage, NetOffFunction::AllAccount); });
        OnCommand(IDC_NET_OFF_FUTURES, [this] { OnNetOffAccount(kFuturesNetOffPage, NetOffFunction::AllFutures); });
        OnCommand(IDC_NET_OFF_OPTIONS, [this] { OnNetOffAccount(kOptionsNetOffPage, NetOffFunction::AllOptions); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        m_underlyings.SetHeaderPainter(CQuoteHeaderThemeEx{LoadStringById(IDS_OI_UNDERLYINGS)});
    }

    void ResetView() override
    {
        CViewVirtualReport::ResetView();
        m_positions.clear();
        m_entriesOfSymbol.clear();
        m_counts = {};
        m_values.Clear();
        m_profits.Clear();
        m_totals.Clear();
        m_longShort.Clear();
        m_underlyingSums.Clear();
        m_underlyingRows.clear();
        m_underlyings.Clear();
        m_quotedOptions.clear();
    }

private:
    struct Position
    {
        OpenInterestRecord record;
        bool checked = false;
    };

    void SetUpView() override
    {
        FillCombo<ProductKind>(m_productKinds, kProductKinds);
        FillCombo<GroupMode>(m_groupModes, kGroupModes);
        m_groupModes.SetCurSel(static_cast<int>(GroupMode::Each));
        m_checkMenu.AddCommand(IDS_MENU_CHECK_BUYS, [this] { CheckBySide(PositionSide::Buy); });
        m_checkMenu.AddCommand(IDS_MENU_CHECK_SELLS, [this] { CheckBySide(PositionSide::Sell); });
        m_checkMenu.AddCommand(IDS_MENU_CHECK_ALL, [this] { CheckAllRows(true); });
        m_checkMenu.AddCommand(IDS_MENU_UNCHECK_ALL, [this] { CheckAllRows(false); });
        EnableButtonsForKind();
        ApplyColumnVisibility();
    }

    void OnAccountChanged() override
    {
        RememberFutOptAccount();
        ResetView();
        PostRequery();
    }

    void OnFilterChanged()
    {
        SetUserQueryActive(GetProductKind() != ProductKind::OptionCombo);
        EnableButtonsForKind();
        ApplyColumnVisibility();
        QueryIfEnabled();
    }

    ProductKind GetProductKind() const
    {
        return m_productKinds.GetSelectedData<ProductKind>().value_or(ProductKind::All);
    }

    GroupMode GetGroupMode() const { return m_groupModes.GetSelectedData<GroupMode>().value_or(GroupMode::Each); }

    bool IsOptionsPositions() const { return GetProductKind() == ProductKind::OptionsPositions; }

    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        return {{kPositionCloseItem, GetViewData() == kNoViewData || GetViewData() < kNoRowButtonData},
                {kPositionOpenDateItem, GetGroupMode() == GroupMode::Each && !IsOptionsPositions()},
                {kPositionOptionsCountItem, IsOptionsPositions()},
                {kPositionOptionsCount2Item, IsOptionsPositions()}};
    }

    void EnableButtonsForKind()
    {
        const ProductKind kind = GetProductKind();
        const bool options = kind == ProductKind::Options || kind == ProductKind::OptionCombo;
        for (CButton* button : {&m_accountButton, &m_futuresButton, &m_optionsButton})
            button->EnableWindow(options);
        const bool each = GetGroupMode() == GroupMode::Each;
        m_pairButton.EnableWindow(each && kind == ProductKind::Options);
        m_twoLegButton.EnableWindow(each && kind == ProductKind::OptionCombo);
        // The options positions are listed one by one.
        if (IsOptionsPositions())
            m_groupModes.SetCurSel(static_cast<int>(GroupMode::Merged));
        m_groupModes.EnableWindow(!IsOptionsPositions());
        const bool closes = GetViewData() == kNoViewData || GetViewData() < kNoCloseButtonData;
        m_closeButton.ShowWindow(closes);
    }

    bool MakeRequest() override
    {
        const ProductKind kind = GetProductKind();
        if (kind == ProductKind::OptionsPositions)
            return SendQuery(kOptionsPositionService, {});
        const CString service = DealMgr()->GetActServiceTSID();
        const CTime date = QVSGetTDate(service, TradeDateType::FutOpt).value_or(Clock::Now());
        const KXP_TFX_QUERYOI_INFO info{.tradeDate = date.GetDateNumber(),
                                        .tradeType = FilterOf(kind),
                                        .automatic = !IsUserQueryActive(),
                                        .serviceDefault = DealMgr()->GetTradeDefaultSetting(service).words.at(
                                            TradeDefaultSetting::kOpenInterestWord)};
        const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject();
        return SendQuery(kind == ProductKind::OptionCombo ? KXPRequest_TFXQueryOI2(object, info)
                                                          : KXPRequest_TFXQueryOI(object, info));
    }

    bool MakeResult(const ITSResult& result) override
    {
        std::optional<std::vector<OpenInterestRecord>> records =
            IsOptionsPositions() ? ParseOptionsPositions(result.GetReplyText(), &QuoteIdOf)
                                 : KXPResult_TFXQueryOI(result);
        if (!records)
            return false;
        ShowQueryTime(result.GetServerTime());
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::FutOpt);
        ShowPositions(std::move(*records));
        return true;
    }

    static std::optional<CString> QuoteIdOf(const CString& code)
    {
        const std::optional<SymbolInfo> contract = LookUpSymbol(code, SymbolMarket::FutOpt);
        return contract ? std::optional(contract->id) : std::nullopt;
    }

    void ShowPositions(std::vector<OpenInterestRecord> records)
    {
        ResetView();
        const KXP_TTType kind = FilterOf(GetProductKind());
        PositionGroups groups;
        for (OpenInterestRecord& record : records) {
            if (!KindMatchesFilter(kind, record.kind))
                continue;
            if (IsOptionsPositions()) {
                m_positions.push_back({record}); // valued as they came
                continue;
            }
            FitRecordTexts(record);
            ForgetZeroPrices(record);
            if (::HasSecondLeg(record.kind))
                record.quantity2 = record.quantity;
            if (GetGroupMode() == GroupMode::Merged) {
                groups.Add(record);
            } else {
                record.priceAmount *= record.quantity;
                record.priceAmount2 *= record.quantity2;
                m_positions.push_back({record});
            }
        }
        for (const OpenInterestRecord& group : groups.Records())
            m_positions.push_back({group});
        for (Position& position : m_positions) {
            if (!HasPositionFigures(position.record))
                position.record.closable = false;
        }

        std::vector<CString> symbols;
        for (size_t entry = 0; entry < m_positions.size(); ++entry) {
            const OpenInterestRecord& record = m_positions[entry].record;
            for (const CString* symbol : {&record.symbol, &record.symbol2}) {
                if (symbol->empty())
                    continue;
                std::vector<size_t>& entries = m_entriesOfSymbol[*symbol].entries;
                if (entries.empty() || entries.back() != entry)
                    entries.push_back(entry);
                if (m_quotes.AddKey(*symbol))
                    symbols.push_back(*symbol);
            }
        }
        m_counts = CountPositions(ShownRecords());
        // The pool's keys keep the quotes coming, each with a subscription of its own.
        for (const CString& symbol : symbols)
            m_quotes.AddPoolStockKey(symbol);
        ValueAll();
        SumUnderlyings();
        ShowEntries(m_positions.size());
        FillLists();
        if (IsUserQueryActive())
            ShowNoData(m_positions.size());
    }

    // The rows.

    bool HasSecondLeg(int entry) const override { return ::HasSecondLeg(m_positions[entry].record.kind); }

    PositionRow RowOf(int entry, RowKind kind) const
    {
        const Position& position = m_positions[entry];
        const CString& symbol = kind == RowKind::SecondLeg ? position.record.symbol2 : position.record.symbol;
        return {position.record,
                kind,
                position.checked,
                m_livePrices.Get(symbol),
                m_profits.RowProfit(entry),
                CLegPrices::DecimalsOf(symbol),
                IsOptionsPositions()};
    }

    CellMetrics GetCellValue(int entry, RowKind kind, int item) const override
    {
        return CellOf<PositionRow>(PositionColumns(), item, RowOf(entry, kind));
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        return SortKeyOf<PositionRow>(PositionColumns(), item, RowOf(entry, RowKind::Order));
    }

    COrder GetEntryOrder(int entry) const override
    {
        const OpenInterestRecord& record = m_positions[entry].record;
        COrder order = ImportFutOptQueryOIData(record);
        FillOrderAccount(order);
        order.livePrice = m_livePrices.Get(record.symbol);
        order.priceDecimals = CLegPrices::DecimalsOf(record.symbol);
        return order;
    }

    int GetCheckColumn() const override { return kPositionCheckItem; }

    void OnExport() override
    {
        std::vector<int> items;
        for (int item = kFirstExportedPositionItem; item < std::ssize(PositionColumns()); ++item)
            items.push_back(item);
        ExportCsvRecords(items);
    }

    bool IsRowChecked(int row) const override
    {
        const Line* line = GetLine(row);
        return line && line->kind == RowKind::Order && m_positions[line->entry].checked;
    }

    void CheckAllRows(bool checked) override
    {
        for (Position& position : m_positions) {
            if (position.record.closable && ClosableQuantity(COrderUtil::Transform(position.record.side),
                                                             position.record.quantity, position.record.day) > 0)
                position.checked = checked;
        }
        m_report.RedrawControl();
    }

    void CheckBySide(PositionSide side)
    {
        for (Position& position : m_positions) {
            if (const std::optional<bool> checked = CheckedForSide(position.record, side))
                position.checked = *checked;
        }
        m_report.RedrawControl();
    }

    // Live prices and profit.

    void Value(size_t entry)
    {
        const OpenInterestRecord& record = m_positions[entry].record;
        const double reference = ReferencePrice(ValuedQuoteOf(record.symbol), record.optionsPrice);
        const double reference2 = ReferencePrice(ValuedQuoteOf(record.symbol2), record.referencePrice2);
        // A position without its figures adds nothing to the totals of its currency.
        const bool valued = HasPositionFigures(record);
        m_profits.SetRowProfit(entry, record.currency,
                               valued ? std::optional(RecordProfit(record, reference, reference2, TaifexProducts()))
                                      : std::nullopt);
        m_values.SetRowProfit(entry, record.currency,
                              valued ? std::optional(PositionValue(record, reference, reference2, TaifexProducts()))
                                     : std::nullopt);
    }

    // The quote of a leg, as its positions were valued at last.
    std::optional<ContractQuote> ValuedQuoteOf(const CString& symbol) const
    {
        const auto quoted = symbol.empty() ? m_entriesOfSymbol.end() : m_entriesOfSymbol.find(symbol);
        return quoted == m_entriesOfSymbol.end() ? std::nullopt : quoted->second.valuedAt;
    }

    // Each contract's quote is read once, for all of its positions.
    void ValueAll()
    {
        m_profits.Clear();
        m_values.Clear();
        for (auto& [symbol, quoted] : m_entriesOfSymbol) {
            m_livePrices.Take(symbol);
            quoted.valuedAt = ContractQuoteOf(symbol);
        }
        for (size_t entry = 0; entry < m_positions.size(); ++entry)
            Value(entry);
    }

    // A quote moves the profit and the value of each position that has the symbol in either leg, and the totals of its
    // currency by as much: a total is always the sum of the positions' own figures.
    void OnQuote(const CString& symbol)
    {
        if (!m_quotes.HasKey(symbol))
            return;
        // The answer to a subscription brings the quote of now, which the positions were mostly valued at already.
        // An option's other figures may have moved all the same, for the sums of its underlying below.
        const auto quoted = m_entriesOfSymbol.find(symbol);
        std::optional<ContractQuote> quote = ContractQuoteOf(symbol);
        if (quoted == m_entriesOfSymbol.end() || quoted->second.valuedAt != quote) {
            m_livePrices.Take(symbol);
            if (quoted != m_entriesOfSymbol.end()) {
                quoted->second.valuedAt = std::move(quote);
                for (const size_t entry : quoted->second.entries)
                    Value(entry);
            }
        }
        if (MovesUnderlying(symbol))
            m_quotedOptions.insert(symbol);
        m_listsDue.Ask();
    }

    // After a burst of quotes, such as the answers to the subscriptions of every position: the totals and the
    // underlyings' sums once for all of them, and one repaint.
    void ShowQuotedFigures()
    {
        FillTotals();
        std::set<CString> codes;
        for (const CString& symbol : std::exchange(m_quotedOptions, {})) {
            if (std::optional<CString> code = UpdateUnderlying(symbol))
                codes.insert(std::move(*code));
        }
        for (const CString& code : codes) {
            if (const auto row = m_underlyingRows.find(code); row != m_underlyingRows.end())
                m_underlyings.SetRow(row->second, UnderlyingTexts(m_underlyingSums.Underlyings().at(code)));
        }
        m_report.RedrawControl();
    }

    bool UpdateQuoteCells(const CString& symbol, int /*column*/) override
    {
        OnQuote(symbol);
        return false;
    }

    // The lists.

    std::vector<const OpenInterestRecord*> ShownRecords() const
    {
        std::vector<const OpenInterestRecord*> records;
        records.reserve(m_positions.size());
        for (const Position& position : m_positions)
            records.push_back(&position.record);
        return records;
    }

    void FillLists()
    {
        FillTotals();
        FillUnderlyings();
        m_longShort.SetRows(LongShortRows(m_counts));
    }

    // Every leg of every position shown, by its contract; a combination's legs both with its kind and volume.
    void SumUnderlyings()
    {
        for (const Position& position : m_positions) {
            const OpenInterestRecord& record = position.record;
            const auto addLeg = [&](const CString& symbol, PositionSide side) {
                if (const std::optional<ContractFigures> contract = ContractFiguresOf(symbol))
                    m_underlyingSums.Add(
                        {.contract = *contract,
                         .positionKind = COrderUtil::Transform(record.kind),
                         .side = COrderUtil::Transform(side),
                         .volume = HasPositionFigures(record) ? std::optional(record.quantity) : std::nullopt});
            };
            addLeg(record.symbol, record.side);
            if (::HasSecondLeg(record.kind))
                addLeg(record.symbol2, record.side2);
        }
        m_underlyingSums.Sum();
    }

    void FillUnderlyings()
    {
        m_underlyingRows.clear();
        CSummaryList::Rows rows;
        for (const auto& [code, underlying] : m_underlyingSums.Underlyings()) {
            m_underlyingRows[code] = static_cast<int>(rows.size());
            rows.push_back(UnderlyingTexts(underlying));
        }
        m_underlyings.SetRows(rows, UnderlyingListStyles());
    }

    // An option's quote moves its underlying's sums, and no other row. A futures contract's figure is its product's,
    // which no quote moves.
    bool MovesUnderlying(const CString& symbol) const
    {
        const auto& products = m_underlyingSums.Products();
        const auto product = products.find(symbol);
        return product != products.end() && IsQuotedOptionKind(product->second.positionKind);
    }

    // Returns the code of the option's underlying, whose sums it has moved.
    std::optional<CString> UpdateUnderlying(const CString& symbol)
    {
        CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
        if (!key)
            return std::nullopt;
        key->UpdateQuote();
        return m_underlyingSums.UpdateOption(symbol, OptionFiguresOf(*key));
    }

    void FillTotals()
    {
        if (m_positions.empty()) {
            m_totals.Clear();
            return;
        }
        m_totals.SetRows(TotalsRows(m_counts, m_values, m_profits), TotalsStyles());
    }

    // Orders.

    // The ticked positions that can be acted on, in the order of the rows.
    std::vector<int> CheckedEntries() const
    {
        std::vector<int> entries;
        for (int row = 0; const Line* line = GetLine(row); ++row) {
            const Position& position = m_positions[line->entry];
            if (line->kind == RowKind::Order && position.checked && position.record.closable)
                entries.push_back(line->entry);
        }
        return entries;
    }

    void OnRowButton(const ReportNotify& notify)
    {
        const Line* line = GetLine(notify.row);
        if (!line || line->kind != RowKind::Order)
            return;
        Position& position = m_positions[line->entry];
        if (notify.item == kPositionCheckItem) {
            position.checked = !position.checked && position.record.closable;
            m_report.RedrawControl();
        } else if (notify.item == kPositionCloseItem && notify.command == RowCommand::Send &&
                   position.record.closable && !position.record.symbol.empty()) {
            COrder order = GetEntryOrder(line->entry);
            // The trade bar deals one contract: it empties itself for a combination, which is closed from the
            // host's list of orders instead, and the trader is told so before reaching for the bar.
            if (!PrefillTradeDialog(MakeClosingOrder(order, order.tradeType, IsOptionsPositions(), position.record.day,
                                                     m_livePrices.Get(position.record.symbol2))) &&
                ::HasSecondLeg(position.record.kind))
                ShowViewMessageId(this, IDS_MSG_CLOSE_COMBINATION_FROM_LIST, MessageIcon::Exclamation);
        }
    }

    // Every ticked position, each closed at its live price and whole volume, goes to the host's list of orders.
    void BuildCloseOrders()
    {
        const std::vector<int> entries = CheckedEntries();
        if (entries.empty()) {
            ShowViewMessageId(this, IDS_MSG_NOTHING_CHECKED, MessageIcon::Exclamation);
            return;
        }
        std::vector<COrder> orders;
        for (const int entry : entries) {
            COrder order = GetEntryOrder(entry);
            DealMgr()->GetOrderTDate(order);
            if (order.flags & OrderFlag::Blocked) {
                ShowViewMessageId(this, IDS_MSG_OUTSIDE_ORDER_HOURS, MessageIcon::Exclamation);
                return;
            }
            const OpenInterestRecord& record = m_positions[entry].record;
            const double livePrice2 = m_livePrices.Get(record.symbol2);
            orders.push_back(MakeClosingOrder(order, order.tradeType, IsOptionsPositions(), record.day, livePrice2));
        }
        ShowInOrderListTab(std::move(orders));
    }

    void OnNetOffChecked(DWORD footer, NetOffRequest (*make)(std::span<const OpenInterestRecord* const>))
    {
        const std::optional<FooterPage> page = DealMgr()->GetFooter(DealMgr()->GetActServiceTSID(), footer);
        if (!page || CHtmlMessageDlg(this, CHtmlMessageDlg::Mode::HtmlText, page->html).DoModal() != DialogResult::Ok)
            return;
        std::vector<const OpenInterestRecord*> checked;
        for (const int entry : CheckedEntries())
            checked.push_back(&m_positions[entry].record);
        const NetOffRequest request = make(checked);
        if (!request.info) {
            ShowViewMessageId(this, request.message, MessageIcon::Exclamation);
            return;
        }
        SendNetOffRequest(*request.info);
    }

    void OnNetOffAccount(DWORD page, NetOffFunction function)
    {
        IActReportConfig* config = GetActiveConfigFace();
        if (!config)
            return;
        const CString address = config->GetConfigText(page, ConfigKey::PageAddress);
        if (CHtmlMessageDlg(this, CHtmlMessageDlg::Mode::Address, address).DoModal() != DialogResult::Ok)
            return;
        SendNetOffRequest(MakeAccountNetOff(function));
    }

    // Signed and sent while the user waits. Any failure code is shown and ends the command: a refused net-off must
    // never read as one that went through.
    void SendNetOffRequest(const KXP_TFX_NETOPTAS_INFO& info)
    {
        const TradeAccountRec* account = GetSelectedAccount();
        const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject();
        if (!account || !object)
            return;
        const BlockingReply reply =
            RunBlockingRequest(KXPRequest_TFXNetOPtas(object, info), m_accounts.BuildAccInfo(),
                               RequestSigning{DealMgr()->GetActServiceTSID(), account->ownerId, MarketKind::FutOpt});
        if (reply.outcome == RequestOutcome::ErrorCode) {
            ShowNetOffError(*reply.result);
            return;
        }
        if (reply.outcome != RequestOutcome::Answered)
            return;
        // A damaged answer says nothing of whether the positions were netted: the user is told so, and nothing
        // is queried on it.
        const std::optional<std::vector<KXP_TFX_NETOPTAS_REPLY>> answers =
            ReadBlockingReply(reply, [](const ITSResult& result) { return KXPResult_TFXNetOPtas(result); });
        if (!answers) {
            ShowViewMessage(this, LoadStringById(IDS_MSG_UNREADABLE_REPLY), MessageIcon::Error);
            return;
        }
        if (answers->empty() || answers->front().status == 0) {
            SetUserQueryActive(true);
            QueryIfEnabled();
            return;
        }
        const KXP_TFX_NETOPTAS_REPLY& answer = answers->front();
        ShowViewMessage(this,
                        Format("%s:%s\n%s:%s", LoadStringById(IDS_NET_OFF_STATUS), answer.text1,
                               LoadStringById(IDS_REPLY_MESSAGE), answer.text2),
                        MessageIcon::Information);
    }

    void ShowNetOffError(const ITSResult& result)
    {
        const std::optional<CString> known = CDealMgr::XferErrorCode(result.GetResultCode());
        const CString text = known ? *known
                                   : Format("%s:%s\n%s:%s", LoadStringById(IDS_ERROR_CODE), result.GetCodeText(),
                                            LoadStringById(IDS_ERROR_MESSAGE), result.GetCodeMsg());
        ShowViewMessage(this, text, MessageIcon::Error);
    }

    CComboBox m_productKinds{this, IDC_PRODUCT_KIND};
    CComboBox m_groupModes{this, IDC_GROUP_MODE};
    CMenuDropButton m_checkMenu{this, IDC_CHECK_MENU};
    CButton m_closeButton{this, IDC_CLOSE_CHECKED};
    CButton m_pairButton{this, IDC_NET_OFF_PAIR};
    CButton m_twoLegButton{this, IDC_NET_OFF_TWO_LEG};
    CButton m_accountButton{this, IDC_NET_OFF_ACCOUNT};
    CButton m_futuresButton{this, IDC_NET_OFF_FUTURES};
    CButton m_optionsButton{this, IDC_NET_OFF_OPTIONS};
    CSummaryList m_totals{this, IDC_SUMMARY, TotalsColumns(), kTotalsRows};
    CSummaryList m_underlyings{this, IDC_UNDERLYINGS, UnderlyingListColumns(), kUnderlyingRows};
    CSummaryList m_longShort{this, IDC_LONG_SHORT, LongShortColumns()};

    std::vector<Position> m_positions;
    // What a quote of a symbol moves: the positions with it in either leg.
    struct QuotedSymbol
    {
        std::vector<size_t> entries;
        std::optional<ContractQuote> valuedAt; // the quote that they were valued at last
    };
    std::map<CString, QuotedSymbol> m_entriesOfSymbol;
    // A quote changes the values and the profits, never the counts.
    PositionCounts m_counts;
    ProfitTotals m_values;
    CLegPrices m_livePrices;
    ProfitTotals m_profits;
    UnderlyingSums m_underlyingSums;
    // The row of each underlying in its list.
    std::map<CString, int> m_underlyingRows;
    // The options quoted since the lists were last shown, whose underlyings' sums they move.
    std::set<CString> m_quotedOptions;
    CQuotesDue m_listsDue{*this, [this] { ShowQuotedFigures(); }};
};

const ViewClass<CViewVorlTFXQueryOI> kClass{"CViewVorlTFXQueryOI", kFutOptFamily, IDS_TITLE_OPEN_INTEREST};

} // namespace
