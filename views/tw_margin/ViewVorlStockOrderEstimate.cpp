// The order estimate: the day's orders and fills of an account per stock, what is still open with the order that
// would close it and its gain at the live price, and what has paired off with its fees, tax and profit.
#include "framework/controls/ComboChoices.h"
#include "framework/controls/MenuDropButton.h"
#include "framework/controls/ViewMessage.h"
#include "framework/host/ReportConfig.h"
#include "framework/lists/ProfitColor.h"
#include "framework/lists/StockCurrency.h"
#include "framework/lists/SummaryList.h"
#include "framework/orders/OrderCells.h"
#include "framework/orders/OrderChecks.h"
#include "framework/orders/OrderSetup.h"
#include "framework/orders/VolumeSplit.h"
#include "framework/query/PushedOrders.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/proxy/OrderQueries.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/report/NumberText.h"
#include "platform/trade/OrderItems.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeDate.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/trade/TradeUtility.h"
#include "platform/ui/Palette.h"
#include "resources/tw_margin/Forms.h"
#include "resources/tw_margin/Strings.h"
#include "views/tw_margin/EstimateOrders.h"
#include "views/tw_margin/ViewVorlStockOrderEstimateDetailDlg.h"

#include <ranges>

namespace {

// Order type and side as one word: "融資買進".
CString TypeWord(OrderType type, Side side)
{
    COrder order;
    order.orderType = type;
    order.side = side;
    return CTradeFormatUtil::FormatStockTypeWord(order, 2);
}

// A row of either grid: the estimate of an entry and, for the estimate grid, its closing order.
struct EstimateLine
{
    const Estimate& estimate;
    const COrder& order;
};

using Line = EstimateLine;

CellItem MoneyItem(double value)
{
    return NumberItem(value, "%.0f");
}

CellItem SymbolItem(const Line& line)
{
    return std::make_unique<CReportRecordItemProdID>(line.order.FormatSymbolString(), line.estimate.symbol);
}

CellItem RowNumberCell(const Line&)
{
    return TextItem({});
}
CellItem CheckCell(const Line&)
{
    return std::make_unique<CQvtRecItemCheck>(false);
}
CellItem SendCell(const Line& line)
{
    return std::make_unique<CQvtRecItemButton>(
        CellButton{.command = RowCommand::Send, .text = TypeWord(line.order.orderType, line.order.side)});
}
CellItem ConditionCell(const Line& line)
{
    return std::make_unique<CQvtRecItemComboCond>(line.order.condition);
}
// A closing order's volume, which a typed number above the open units cuts back to them.
class CClosingVolumeCell : public CVolumeCell
{
public:
    CClosingVolumeCell(double units, double openUnits) : CVolumeCell(units) { SetOpenUnits(openUnits); }

    void SetOpenUnits(double units)
    {
        m_openUnits = units;
        SetMaxValue(units);
    }

    bool EnterText(const CString& text) override
    {
        if (CVolumeCell::EnterText(text))
            return true;
        const std::optional<double> typed = ParseTypedNumber(text, 0);
        if (!typed || *typed < m_openUnits)
            return false;
        EnterValue(m_openUnits);
        return true;
    }

private:
    double m_openUnits = 0;
};

CellItem VolumeCell(const Line& line)
{
    return std::make_unique<CClosingVolumeCell>(
        static_cast<double>(EstimateUnits(line.order.volume, line.order)),
        static_cast<double>(EstimateUnits(line.estimate.pairing.openQuantity, line.order)));
}
CellItem PriceCell(const Line& line)
{
    return std::make_unique<CPriceCell>(line.order.price, line.order.priceKind);
}
CellItem LivePriceCell(const Line& line)
{
    return NumberItem(line.estimate.livePrice, "%.2f");
}
CellItem PriceChangeCell(const Line& line)
{
    return TextItem(line.estimate.priceChange ? Format("%.2f", *line.estimate.priceChange) : CString("--"));
}
CellItem GainCell(const Line& line)
{
    CellItem gain = MoneyItem(line.estimate.gain);
    gain->SetTextColor(ProfitColor(line.estimate.gain));
    return gain;
}
CellItem GainRateCell(const Line& line)
{
    return TextItem(Format("%.2f%%", line.estimate.gainRate));
}
CellItem DetailCell(const Line&)
{
    return std::make_unique<CQvtRecItemButton>(
        CellButton{.command = RowCommand::Detail, .text = LoadStringById(IDS_DETAIL)});
}

CellItem OpenTypeItem(const Line& line)
{
    const Side side = line.estimate.pairing.openSide;
    CellItem type = TextItem(TypeWord(static_cast<OrderType>(line.estimate.rowType), side));
    type->SetTextColor(side == Side::Buy ? GetColor(PaletteColor::BuyFrame) : GetColor(PaletteColor::SellFrame));
    return type;
}

constexpr RecordColumn<Line> kEstimateColumns[] = {
    {.caption = IDS_COL_ROW_NUMBER, .sortable = false, .cell = RowNumberCell},
    {.caption = IDS_COL_SELECT, .width = 36, .sortable = false, .cell = CheckCell},
    ButtonColumn(IDS_COL_ACTION, &SendCell),
    {.caption = IDS_COL_ESTIMATE_CONDITION, .sortable = false, .cell = ConditionCell},
    {.caption = IDS_COL_KIND, .cell = OpenTypeItem},
    {.caption = IDS_COL_SYMBOL, .cell = SymbolItem},
    {.caption = IDS_COL_DAY_TRADE, .cell = [](const Line& line) { return TextItem(line.estimate.dayTrade.text); }},
    {.caption = IDS_COL_OPEN_UNITS,
     .align = Align::Right,
     .cell = [](const Line& line) -> CellItem {
         return NumberItem(static_cast<double>(EstimateUnits(line.estimate.pairing.openQuantity, line.order)), "%.0f");
     }},
    {.caption = IDS_COL_WORKING_UNITS,
     .align = Align::Right,
     .cell = [](const Line& line) -> CellItem {
         const std::int64_t working = EstimateUnits(line.estimate.pairing.workingQuantity, line.order);
         CellItem item = NumberItem(static_cast<double>(working), "%.0f");
         // Orders that would close more or less than is open stand out.
         if (working != EstimateUnits(line.estimate.pairing.openQuantity, line.order)) {
             item->SetTextColor(GetColor(PaletteColor::BuyFrame));
             item->SetBackgroundColor(RGB(253, 203, 149));
             item->SetBold(true);
         } else {
             item->SetTextColor(GetColor(PaletteColor::NeutralFrame));
         }
         return item;
     }},
    {.caption = IDS_COL_AVERAGE_PRICE,
     .align = Align::Right,
     .cell = [](const Line& line) { return NumberItem(line.estimate.openAveragePrice, "%.3f"); }},
    {.caption = IDS_COL_COST,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.openCost); }},
    // The editable cells take the room that their text and buttons need, so that the last columns fit beside them.
    {.caption = IDS_COL_ORDER_VOLUME, .align = Align::Right, .sortable = false, .cell = VolumeCell},
    {.caption = IDS_COL_ORDER_PRICE, .align = Align::Right, .sortable = false, .cell = PriceCell},
    {.caption = IDS_COL_LAST_PRICE, .width = 64, .align = Align::Right, .cell = LivePriceCell},
    {.caption = IDS_COL_PRICE_CHANGE, .width = 52, .align = Align::Right, .cell = PriceChangeCell},
    {.caption = IDS_COL_GAIN, .align = Align::Right, .cell = GainCell},
    {.caption = IDS_COL_GAIN_RATE, .align = Align::Right, .cell = GainRateCell},
    ButtonColumn(IDS_COL_DETAIL_BUTTON, &DetailCell),
};

constexpr int kSendItem = ItemOf(kEstimateColumns, &SendCell);
constexpr int kConditionItem = ItemOf(kEstimateColumns, &ConditionCell);
constexpr int kVolumeItem = ItemOf(kEstimateColumns, &VolumeCell);
constexpr int kPriceItem = ItemOf(kEstimateColumns, &PriceCell);
constexpr int kCheckItem = ItemOf(kEstimateColumns, &CheckCell);
constexpr int kRowNumberItem = ItemOf(kEstimateColumns, &RowNumberCell);
// The cells that a recalculation leaves to the user.
constexpr int kUserItems[] = {kRowNumberItem, kCheckItem, kConditionItem, kVolumeItem, kPriceItem};
// The cells that follow the live price.
constexpr int kQuoteItems[] = {ItemOf(kEstimateColumns, &LivePriceCell), ItemOf(kEstimateColumns, &PriceChangeCell),
                               ItemOf(kEstimateColumns, &GainCell), ItemOf(kEstimateColumns, &GainRateCell)};

constexpr RecordColumn<Line> kGainColumns[] = {
    {.caption = IDS_COL_ROW_NUMBER, .sortable = false, .cell = RowNumberCell},
    {.caption = IDS_COL_SYMBOL, .width = 180, .cell = SymbolItem},
    {.caption = IDS_COL_KIND,
     .cell =
         [](const Line& line) {
             return TextItem(LoadStringById(
                 line.estimate.positionClass == PositionClass::Opening ? IDS_CREDIT_DAY_TRADE : IDS_CASH_DAY_TRADE));
         }},
    {.caption = IDS_COL_PAIRED_UNITS,
     .align = Align::Right,
     .cell = [](const Line& line) -> CellItem {
         return NumberItem(static_cast<double>(EstimateUnits(line.estimate.pairing.pairedQuantity, line.order)),
                           "%.0f");
     }},
    {.caption = IDS_COL_BUY_AVERAGE,
     .align = Align::Right,
     .cell = [](const Line& line) { return NumberItem(line.estimate.buyAveragePrice, "%.3f"); }},
    {.caption = IDS_COL_PAIRED_BUY_AMOUNT,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.pairing.pairedBuyAmount); }},
    {.caption = IDS_COL_SELL_AVERAGE,
     .align = Align::Right,
     .cell = [](const Line& line) { return NumberItem(line.estimate.sellAveragePrice, "%.3f"); }},
    {.caption = IDS_COL_SELL_AMOUNT,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.pairing.pairedSellAmount); }},
    {.caption = IDS_COL_BUY_FEE,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.buyFee); }},
    {.caption = IDS_COL_SELL_FEE,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.sellFee); }},
    {.caption = IDS_COL_TRANSACTION_TAX,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.tax); }},
    {.caption = IDS_COL_LENDING_FEE,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.lendingFee); }},
    {.caption = IDS_COL_COST,
     .align = Align::Right,
     .cell = [](const Line& line) { return MoneyItem(line.estimate.base); }},
    {.caption = IDS_COL_GAIN,
     .align = Align::Right,
     .cell = [](const Line& line) -> CellItem {
         CellItem profit = MoneyItem(line.estimate.profit);
         profit->SetTextColor(ProfitColor(line.estimate.profit));
         return profit;
     }},
    {.caption = IDS_COL_GAIN_RATE,
     .align = Align::Right,
     .cell = [](const Line& line) { return TextItem(Format("%.2f%%", line.estimate.rate)); }},
    ButtonColumn(IDS_COL_DETAIL_BUTTON, &DetailCell),
};

static_assert(ItemOf(kGainColumns, &RowNumberCell) == kRowNumberItem, "both grids number their rows first");

constexpr ListColumn kSummaryColumns[] = {
    {}, {}, {.align = Align::Right}, {}, {.align = Align::Right}, {}, {.align = Align::Right}};

constexpr Choice<TradeType> kTradeKinds[] = {{IDS_FILTER_ALL_TRADE_TYPES, TradeType::AllStock},
                                             {IDS_FILTER_ROUND_LOT, TradeType::RoundLot},
                                             {IDS_FILTER_FIXED_PRICE, TradeType::FixedPrice}};

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .autoQuery = true};

// A row holds its own closing order, which the user edits; the estimate is the view's.
class CEstimateRec : public CStockTradeRec
{
public:
    CEstimateRec(std::span<const RecordColumn<Line>> columns, const Estimate& estimate, const COrder& order)
        : m_key(estimate.key)
    {
        SetOrder(std::make_shared<COrder>(order));
        AddCells(*this, columns, Line{estimate, order});
    }
    const CString& GetKey() const { return m_key; }

private:
    CString m_key;
};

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
    CViewVorlStockOrderEstimate() : CViewTitleReport(kOrderEstimateForm, kTraits, kEstimateColumns)
    {
        m_gainGrid.InitHeader(ColumnLooks(kGainColumns));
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
        m_report.FindColumn(kVolumeItem)->SetPicker(std::make_unique<CQvtVolPicker>());
        SetPricePicker();
    }

    // The fixed-price board takes no market price.
    void SetPricePicker()
    {
        m_report.FindColumn(kPriceItem)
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
        m_estimates.clear();
        m_totals = {};
        m_estimateRecords.clear();
        m_gainRecords.clear();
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
        ResetView();
        const EstimateSettingTexts texts{m_settingEdits[0].GetWindowText(), m_settingEdits[1].GetWindowText(),
                                         m_settingEdits[2].GetWindowText(), m_settingEdits[3].GetWindowText()};
        m_settings = ReadEstimateSettingTexts(texts);
        SaveSettings();
        // A symbol that the host does not know lists nothing, rather than every stock with its closing orders.
        const std::optional<ResolvedSymbol> typed = ResolveTypedSymbol(m_symbolEdit);
        m_symbolFilter = typed.value_or(ResolvedSymbol{}).symbol;
        return typed.has_value();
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
        return Watch(m_book.AddFill(fill, m_symbolFilter), fill.symbol);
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
            const RowsOf before = RowsOfKey(key);
            const Pairing pairing = PairOrders(*entry);
            if (HasEstimate(*entry, pairing)) {
                Estimate estimate = MakeEstimate(*entry, pairing, LivePrice(entry->symbol), m_settings);
                estimate.priceChange = PriceChange(entry->symbol);
                SetEstimate(std::move(estimate));
            } else
                EraseEstimate(key);
            if (RowsOfKey(key) != before) {
                rowsChange = true;
                if (refresh == Refresh::InPlace)
                    PlaceRows(key);
            }
            if (m_estimates.contains(key))
                changed.push_back(key);
        }
        if (refresh == Refresh::Afresh)
            return ShowEstimates();
        for (const CString& key : changed)
            UpdateRows(key);
        if (rowsChange) {
            NumberRows(m_report);
            NumberRows(m_gainGrid);
            ShowRecords();
            m_gainGrid.Populate();
            m_gainGrid.AdjustColWidth();
        }
        ShowSummary();
    }

    // Adds the rows that an entry now has and removes those that it no longer has; the others stay as they are.
    void PlaceRows(const CString& key)
    {
        const RowsOf rows = RowsOfKey(key);
        const Estimate* estimate = m_estimates.contains(key) ? &m_estimates.at(key) : nullptr;
        PlaceRow(m_report, m_estimateRecords, key, rows.estimate ? estimate : nullptr,
                 [this](const Estimate& shown) { return MakeEstimateRecord(shown, ClosingOrderOf(shown, {})); });
        PlaceRow(m_gainGrid, m_gainRecords, key, rows.gain ? estimate : nullptr,
                 [this](const Estimate& shown) { return MakeGainRecord(shown, ClosingOrderOf(shown, {})); });
    }

    // The records of a grid lie in the order of their keys, which is that of their symbols.
    template <class MakeRecord>
    void PlaceRow(CQvtReportCtrl& grid, std::map<CString, CEstimateRec*>& records, const CString& key,
                  const Estimate* shown, MakeRecord make)
    {
        const auto found = records.find(key);
        if (found != records.end() && !shown) {
            grid.RemoveRecord(*found->second);
            records.erase(found);
        } else if (found == records.end() && shown) {
            const auto next = records.upper_bound(key);
            const auto& held = grid.GetRecords();
            const auto place = next == records.end() ? held.end() : std::ranges::find_if(held, [&](const auto& record) {
                return record.get() == next->second;
            });
            std::unique_ptr<CEstimateRec> record = make(*shown);
            records.emplace(key, record.get());
            grid.InsertRecord(static_cast<size_t>(place - held.begin()), std::move(record));
        }
    }

    static void NumberRows(const CQvtReportCtrl& grid)
    {
        int number = 0;
        for (const auto& record : grid.GetRecords())
            record->GetItem<CXTPReportRecordItemText>(kRowNumberItem)->SetValue(Format("%d", ++number));
    }

    std::unique_ptr<CEstimateRec> MakeEstimateRecord(const Estimate& estimate, const COrder& order) const
    {
        auto record = std::make_unique<CEstimateRec>(kEstimateColumns, estimate, order);
        if (order.tradeType == TradeType::FixedPrice)
            record->GetItem<CPriceCell>(kPriceItem)->Enable(false);
        return record;
    }

    static std::unique_ptr<CEstimateRec> MakeGainRecord(const Estimate& estimate, const COrder& order)
    {
        return std::make_unique<CEstimateRec>(kGainColumns, estimate, order);
    }

    // The summary's sums follow each estimate by its difference.
    void SetEstimate(Estimate estimate)
    {
        const auto [place, added] = m_estimates.try_emplace(estimate.key);
        if (!added)
            m_totals.Remove(place->second);
        place->second = std::move(estimate);
        m_totals.Add(place->second);
    }

    void EraseEstimate(const CString& key)
    {
        if (const auto found = m_estimates.find(key); found != m_estimates.end()) {
            m_totals.Remove(found->second);
            m_estimates.erase(found);
        }
    }

    // The entries of one stock lie together, since an entry's key is its symbol and its class.
    auto EstimatesOf(const CString& symbol)
    {
        return std::ranges::subrange(m_estimates.lower_bound(symbol + "-"), m_estimates.lower_bound(symbol + "."));
    }

    // Which grids have a row for the entry.
    struct RowsOf
    {
        bool estimate = false;
        bool gain = false;
        bool operator==(const RowsOf&) const = default;
    };

    RowsOf RowsOfKey(const CString& key) const
    {
        const auto found = m_estimates.find(key);
        if (found == m_estimates.end())
            return {};
        return {found->second.pairing.openQuantity > 0, found->second.pairing.pairedQuantity > 0};
    }

    // Every cell but the user's: the tick, the condition and the price stay, and the volume only shrinks to what is
    // still open.
    void UpdateRows(const CString& key)
    {
        const Estimate& estimate = m_estimates.at(key);
        if (const auto found = m_estimateRecords.find(key); found != m_estimateRecords.end()) {
            CEstimateRec& record = *found->second;
            // A new closing order, since the open side may have turned; it keeps what the user set.
            record.SetOrder(std::make_shared<COrder>(ClosingOrderOf(estimate, {{key, *record.GetOrder()}})));
            const COrder& order = *record.GetOrder();
            const Line line{estimate, order};
            for (int item = 0; item < std::ssize(kEstimateColumns); ++item) {
                if (std::ranges::find(kUserItems, item) == std::end(kUserItems))
                    record.ReplaceItem(item, kEstimateColumns[item].cell(line));
            }
            auto* volume = record.GetItem<CClosingVolumeCell>(kVolumeItem);
            volume->SetOpenUnits(static_cast<double>(EstimateUnits(estimate.pairing.openQuantity, order)));
            volume->SetValue(static_cast<double>(EstimateUnits(order.volume, order)));
            m_report.RedrawRecord(record);
        }
        if (const auto found = m_gainRecords.find(key); found != m_gainRecords.end()) {
            CEstimateRec& record = *found->second;
            const Line line{estimate, *record.GetOrder()};
            for (int item = 0; item < std::ssize(kGainColumns); ++item) {
                if (item != kRowNumberItem)
                    record.ReplaceItem(item, kGainColumns[item].cell(line));
            }
            m_gainGrid.RedrawRecord(record);
        }
    }

    void UpdateSymbolQuote(const CString& symbol)
    {
        const double price = LivePrice(symbol);
        const auto last = m_lastPrices.find(symbol);
        if (last != m_lastPrices.end() && last->second == price)
            return;
        m_lastPrices[symbol] = price;
        bool changed = false;
        const std::optional<double> change = PriceChange(symbol);
        for (auto& [key, estimate] : EstimatesOf(symbol)) {
            m_totals.Remove(estimate);
            UpdateGain(estimate, price, m_settings);
            estimate.priceChange = change;
            m_totals.Add(estimate);
            changed = true;
            // In place, so that a cell that the user is typing into stays open.
            const auto found = m_estimateRecords.find(key);
            if (found == m_estimateRecords.end() || !found->second->GetOrder())
                continue;
            CEstimateRec& record = *found->second;
            record.GetOrder()->livePrice = price;
            for (const int item : kQuoteItems)
                record.ReplaceItem(item, kEstimateColumns[item].cell(Line{estimate, *record.GetOrder()}));
            m_report.RedrawRecord(record);
        }
        if (changed)
            ShowSummary();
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
        std::map<CString, COrder> edited;
        for (const auto& row : m_report.GetRecords()) {
            if (auto* record = dynamic_cast<CEstimateRec*>(row.get()); record && record->GetOrder())
                edited.emplace(record->GetKey(), *record->GetOrder());
        }
        CViewTitleReport::ClearRecords();
        m_gainGrid.RemoveAllRecords();
        m_estimateRecords.clear();
        m_gainRecords.clear();

        // An entry's key is its symbol and its class, so the map lists them by symbol.
        for (const auto& [key, estimate] : m_estimates) {
            const COrder order = ClosingOrderOf(estimate, edited);
            if (estimate.pairing.openQuantity > 0) {
                std::unique_ptr<CEstimateRec> record = MakeEstimateRecord(estimate, order);
                m_estimateRecords.emplace(key, record.get());
                m_report.AddRecord(std::move(record));
            }
            if (estimate.pairing.pairedQuantity > 0) {
                std::unique_ptr<CEstimateRec> record = MakeGainRecord(estimate, order);
                m_gainRecords.emplace(key, record.get());
                m_gainGrid.AddRecord(std::move(record));
            }
        }
        NumberRows(m_report);
        NumberRows(m_gainGrid);
        ShowRecords();
        m_gainGrid.Populate();
        m_gainGrid.AdjustColWidth();
        // Added afresh, so that no rounding of the differences builds up.
        m_totals = {};
        for (const auto& [key, estimate] : m_estimates)
            m_totals.Add(estimate);
        ShowSummary();
    }

    // Captions on the label colour, each sum coloured by its sign. A row for the Taiwan dollar, and one for each other
    // currency that has estimates, named in its first caption.
    void ShowSummary()
    {
        const std::vector<CString> captions = Split(LoadStringById(IDS_ESTIMATE_SUMMARY), ';');
        if (captions.size() != 4)
            return;
        CSummaryList::Rows rows;
        ListStyles styles{.perRow = true};
        const COLORREF textColor = GetColor(PaletteColor::SummaryLabelText);
        for (const char* currency : kStockCurrencyCodes) {
            const EstimateSums& sums = *m_totals.currencies.Find(currency);
            if (std::string_view(currency) != kTaiwanDollar && sums.estimates == 0)
                continue;
            std::vector<CString>& cells = rows.emplace_back();
            const auto caption = [&](const CString& text) {
                cells.push_back(text);
                styles.entries.emplace_back(CListCtrlItemInfo::kCenter, textColor,
                                            GetColor(PaletteColor::SummaryLabelFill));
            };
            const auto sum = [&](double value) {
                cells.push_back(COrderUtil::ConvertNumber(Format("%.0f", value)));
                styles.entries.emplace_back(CListCtrlItemInfo::kRight, ProfitColor(value), kWhite);
            };
            caption(CurrencyCaption(captions[0], currency));
            caption(captions[1]);
            sum(sums.gains);
            caption(captions[2]);
            sum(sums.profits);
            caption(captions[3]);
            sum(sums.gains + sums.profits);
        }
        m_summary.SetRows(rows, std::move(styles));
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
            const auto estimate = m_estimates.find(record->GetKey());
            ApplyPriceButton(order, estimate == m_estimates.end() ? 0 : estimate->second.livePrice);
            if (order.priceKind == PriceKind::Limit)
                SetRecordPrice(*record, kPriceItem, order.price);
            else
                SetRecordPriceKind(*record, kPriceItem, order.priceKind);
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
        if (notify.item == kVolumeItem) {
            const auto* cell = record->GetItem<CVolumeCell>(kVolumeItem);
            order.volume = SharesOfUnits(cell->GetValue(), order.GetVolUnit());
        } else if (notify.item == kPriceItem) {
            SetRecordPrice(*record, kPriceItem, record->GetItem<CPriceCell>(kPriceItem)->GetValue());
        } else if (notify.item == kConditionItem) {
            order.condition = record->GetItem<CQvtRecItemComboCond>(kConditionItem)->GetValue();
        }
        m_report.RedrawControl();
    }

    void OnPriceKindPicked(const ReportNotify& notify)
    {
        auto* record = dynamic_cast<CEstimateRec*>(notify.record);
        if (!record || !record->GetOrder() || notify.item != kPriceItem)
            return;
        if (const PriceKind kind = record->GetItem<CPriceCell>(kPriceItem)->GetPriceKind(); kind != PriceKind::Limit)
            SetRecordPriceKind(*record, kPriceItem, kind);
        else
            SetRecordPrice(*record, kPriceItem, LivePrice(record->GetOrder()->symbol));
        m_report.RedrawControl();
    }

    void OnRowButton(const ReportNotify& notify)
    {
        if (notify.item == kSendItem && notify.report == &m_report)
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

    int GetCheckColumn() const override { return kCheckItem; }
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
    CColorLabel m_gainLabel{this, IDC_GAIN_GRID_LABEL, FontChange{.height = 15},
                            GetColor(PaletteColor::SummaryLabelText)};
    CQvtReportCtrl m_gainGrid{this, IDC_GAIN_GRID};
    CSummaryList m_summary{this, IDC_SUMMARY, kSummaryColumns, static_cast<int>(std::size(kStockCurrencyCodes))};

    EstimateSettings m_settings;
    CEstimateBook m_book;
    std::map<CString, Estimate> m_estimates;
    EstimateTotals m_totals;
    // The rows of each entry, while the grids hold them.
    std::map<CString, CEstimateRec*> m_estimateRecords;
    std::map<CString, CEstimateRec*> m_gainRecords;
    std::map<CString, double> m_lastPrices;
    std::set<CString> m_watched; // the symbols whose prices the stock manager keeps for the entries
    CString m_symbolFilter;
    QueryStep m_step = QueryStep::Orders;
    int m_priceButton = 0;
};

const ViewClass<CViewVorlStockOrderEstimate> kClass{"CViewVorlStockOrderEstimate", kMarginFamily, "下單損益試算"};

} // namespace
