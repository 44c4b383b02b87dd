/*
 * Fills a grid of warrants to buy from a query's reply or from the folder's saved file, prices the
 * rows from quotes under the folder's criteria, and sends them as orders. ParseReply builds fresh
 * rows, prices them through RefillAllRows and saves them; LoadFolderData rebuilds saved rows with
 * the prices they had. Both enter each row in m_bySymbol and then call FollowRows, so that quote
 * notices find their rows in UpdateSymbolRows. m_unsettledRows must stay in step with the rows'
 * settled state, and m_changed and m_fromFile together decide when the file is written and when it
 * is read again.
 */
#include "views/warrant_expert/WarrFolderView.h"

#include "framework/Library.h"
#include "framework/controls/ViewMessage.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Settings.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/quotes/StockKey.h"
#include "platform/report/EditItems.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeNotify.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/warrant_expert/Forms.h"
#include "views/warrant_common/BatchChecks.h"
#include "views/warrant_common/QuoteCells.h"
#include "views/warrant_common/SendOutcome.h"
#include "views/warrant_common/WarrantQuoteTexts.h"
#include "views/warrant_expert/FolderCells.h"
#include "views/warrant_expert/FolderRules.h"

#include <filesystem>

namespace {

// The cells of a folder row, by item index.
enum FolderItem
{
    // The CWarrFolderRec constructor adds its cells in exactly this order and without naming an
    // index. An item moved here must move there too, or Price() and Volume() would fetch the wrong
    // cell.
    CheckItem,
    WarrantItem,
    PriceItem,
    VolumeItem,
    DealPriceItem,
    RatioItem,
    RemainDaysItem,
    LeverageItem,
    ImpliedVolItem,
    BidImpliedVolItem,
    AskImpliedVolItem,
    MoneynessItem,
    KindItem,
    TargetItem,
    StrikeItem
};

constexpr ColumnLook Column(int item, UINT caption, int width, Align align = Align::Center)
{
    return {.item = item, .caption = caption, .width = width, .align = align};
}

// FolderColumnCaption and ApplyFolderColumns index this table by item, so the entries must stand
// in the order of FolderItem: entry 3, for example, has to be VolumeItem.
constexpr ColumnLook kFolderColumns[kFolderColumnCount] = {
    {.item = CheckItem,
     .caption = IDS_COL_SELECT,
     .width = 36,
     .align = Align::Left,
     .sortable = false,
     .fitToText = false},
    Column(WarrantItem, IDS_WARRANT, 240, Align::Left),
    Column(PriceItem, IDS_COL_BUY_PRICE, 80),
    Column(VolumeItem, IDS_COL_WARRANT_LOTS, 80),
    Column(DealPriceItem, IDS_COL_MATCH_PRICE, 52),
    Column(RatioItem, IDS_COL_FOLDER_EXERCISE_RATIO, 80),
    Column(RemainDaysItem, IDS_COL_REMAINING_DAYS, 76),
    Column(LeverageItem, IDS_COL_VALID_LEVERAGE, 80),
    Column(ImpliedVolItem, IDS_COL_IMPLIED_VOLATILITY, 76),
    Column(BidImpliedVolItem, IDS_COL_BID_IMPLIED_VOL, 76),
    Column(AskImpliedVolItem, IDS_COL_ASK_IMPLIED_VOL, 76),
    Column(MoneynessItem, IDS_COL_FOLDER_MONEYNESS, 64),
    Column(KindItem, IDS_COL_CALL_OR_PUT, 52),
    Column(TargetItem, IDS_COL_UNDERLYING, 76),
    Column(StrikeItem, IDS_COL_STRIKE, 76),
};

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .rememberedAccount = false};

constexpr const char* kLogSource = "CWarrFolderView";
constexpr const char* kOrderLogSource = "CWarrFolderView-Order";
constexpr const char* kMsgEnterPrice = "請輸入價格!!";
constexpr const char* kNoValue = "-";
constexpr const char* kCallKind = "認購";
constexpr const char* kPutKind = "認售";
constexpr int kRefillTimer = 21;
constexpr int kRefillMilliseconds = 200;

enum ReplyField
{
    Id,
    BaseId,
    Bid,
    Ask,
    Moneyness,
    SpreadRatio,
    ImpliedVol,
    Leverage,
    RemainDay,
    Strike,
    Issuer,
    Ratio,
    Outstanding
};

// The figures are shown as the reply gives them, and so only when each is a whole figure.
constexpr ViewFieldDef kReplyFields[] = {
    {Id, "ID"},
    {BaseId, "BaseID"},
    {Bid, "WBid", ReplyFieldKind::Figure},
    {Ask, "WAsk", ReplyFieldKind::Figure},
    {Moneyness, "IOM", ReplyFieldKind::Figure},
    {SpreadRatio, "BARatio", ReplyFieldKind::Figure},
    {ImpliedVol, "ImpVolalitity", ReplyFieldKind::Figure}, // sic: the server's spelling
    {Leverage, "ValidLeverRatio", ReplyFieldKind::Figure},
    {RemainDay, "RemainDay", ReplyFieldKind::Quantity},
    {Strike, "XPrice", ReplyFieldKind::Figure},
    {Issuer, "BrokerID"},
    {Ratio, "Ratio", ReplyFieldKind::Figure},
    {Outstanding, "OutstandingRate", ReplyFieldKind::Figure},
};

// A quote holds a price as a whole number scaled by the symbol's decimal base: 1234 with a base of
// 100 gives 12.34. A field that is missing and one that is 0 both count as no price.
std::optional<double> PriceField(const CStockKey& key, QuoteField field)
{
    const std::optional<int> value = key.GetField(field);
    if (!value || *value == 0)
        return std::nullopt;
    return static_cast<double>(*value) / CStockMgr2::GetDecimalBase(&key);
}

} // namespace

UINT FolderColumnCaption(int item)
{
    // An item outside the table gives 0 instead of a read past its end.
    return item >= 0 && item < kFolderColumnCount ? kFolderColumns[item].caption : 0;
}

// A folder row: its cells, its order, and whether its price and volume were already given.
class CWarrFolderView::CWarrFolderRec : public CStockTradeRec
{
public:
    // `quotes` counts the quotes of the folder's rows, and outlives the row.
    CWarrFolderRec(const FolderRow& row, const COrder& order, bool priceFilled, const CRowVersion& quotes)
        : m_underlying(row.baseSymbol), m_priceFilled(priceFilled)
    {
        // The row gets its own copy of the order. Later edits through Order() change that copy and
        // not the caller's.
        SetOrder(std::make_shared<COrder>(order));
        AddItem<CQvtRecItemCheck>(row.checked);
        AddText(row.symbolText);
        CQvtRecItemEdit& price = AddItem<CQvtRecItemEdit>(row.priceValue);
        price.SetDP(2);
        // In text mode the caption goes on after the value, so that the cell shows the name and
        // not the number beneath it.
        if (row.priceTextMode)
            price.SetCaption(row.priceText);
        m_priceTextMode = row.priceTextMode;
        AddItem<CQvtRecItemEdit>(static_cast<double>(row.buyLots)).SetDP(0);
        // The figures that move with the market follow every quote; a cell keeps its text while the quote has none.
        using enum QuoteField;
        const CString& symbol = Order().symbol;
        // These cells share the folder's quote counter and the row's m_quoted flag, so Quoted()
        // alone turns all of them from the given text to the quote.
        const auto follow = [&](QuoteField field, CFolderQuoteCell::Make make, const CString& text) {
            AddItem<CFolderQuoteCell>(symbol, field, make, text, quotes, m_quoted);
        };
        follow(LastPrice, LastTradeText, row.dealPrice);
        AddNumber(row.ratio);
        AddText(row.remainDays);
        follow(WarrantEffectiveLeverage, QuotedFigureText, row.leverage);
        follow(WarrantImpliedVolatility, QuotedTwoDecimalsText, row.impliedVol);
        follow(WarrantBidImpliedVolatility, QuotedTwoDecimalsText, row.bidImpliedVol);
        follow(WarrantAskImpliedVolatility, QuotedTwoDecimalsText, row.askImpliedVol);
        follow(WarrantMoneynessPercent, QuotedFigureText, row.moneyness);
        for (const CString* text : {&row.kind, &row.target, &row.strike})
            AddText(*text);
    }

    // A quote of the row's warrant came: from now on its cells show the quote.
    void Quoted() { m_quoted = true; }
    // Quoted and priced: a quote of its warrant need not look at the row.
    bool IsSettled() const { return m_quoted && m_priceFilled; }

    COrder& Order() const { return *GetOrder(); }
    const CString& Underlying() const { return m_underlying; }
    bool IsPriceFilled() const { return m_priceFilled; }
    void SetPriceFilled(bool filled) { m_priceFilled = filled; }
    bool IsChecked() const { return GetItem<CQvtRecItemCheck>(CheckItem)->IsChecked(); }
    CQvtRecItemEdit& Price() const { return *GetItem<CQvtRecItemEdit>(PriceItem); }
    CQvtRecItemEdit& Volume() const { return *GetItem<CQvtRecItemEdit>(VolumeItem); }
    void SetText(int item, const CString& text) const { GetItem<CXTPReportRecordItemText>(item)->SetValue(text); }
    CString Text(int item) const { return GetItem(item) ? GetItem(item)->GetCaption() : CString(); }

    // A price of its own, shown as a number.
    void SetLimitPrice(double price)
    {
        // The order and the cell change together here, as in SetNamedPrice and SetLots; setting
        // only one would let the row show something other than what it sends.
        Order().priceKind = PriceKind::Limit;
        Order().price = price;
        Price().SetValue(price);
        m_priceTextMode = false;
    }
    void SetNamedPrice(PriceKind kind, const CString& name)
    {
        Order().priceKind = kind;
        Order().price = 0;
        // The number beneath the name is 0, which matches the order's price and the 0 that
        // SavedRow writes in text mode.
        Price().SetValue(0);
        Price().SetCaption(name);
        m_priceTextMode = true;
    }
    // No source price: the order has none either, and the cell says so.
    void SetMissingPrice() { SetNamedPrice(PriceKind::Limit, kNoValue); }
    void SetLots(std::int64_t lots)
    {
        Volume().SetValue(static_cast<double>(lots));
        // The cell counts lots and the order counts units: 3 lots with a unit of 1,000 make a
        // volume of 3,000.
        Order().volume = lots * Order().GetVolUnit();
    }
    // The user took the price over: a limit order at the number that the cell holds.
    void TakeTypedPrice() { SetLimitPrice(Price().GetValue()); }

    FolderRow SavedRow() const
    {
        // The constructor takes this same structure, so a saved row can be rebuilt from it. In
        // text mode the price value is saved as 0 and the caption carries the name; otherwise the
        // constructor ignores the caption and shows the value.
        return {.symbol = Order().symbol,
                .name = Order().symbolName,
                .orderVolume = Order().volume,
                .baseSymbol = m_underlying,
                .priceKind = static_cast<int>(Order().priceKind),
                .price = Order().price,
                .checked = IsChecked(),
                .symbolText = Text(WarrantItem),
                .priceTextMode = m_priceTextMode,
                .priceValue = m_priceTextMode ? 0 : Price().GetValue(),
                .priceText = Price().GetCaption(),
                .buyLots = TruncateToInt64(Volume().GetValue()),
                .dealPrice = Text(DealPriceItem),
                .ratio = Text(RatioItem),
                .remainDays = Text(RemainDaysItem),
                .leverage = Text(LeverageItem),
                .impliedVol = Text(ImpliedVolItem),
                .moneyness = Text(MoneynessItem),
                .kind = Text(KindItem),
                .target = Text(TargetItem),
                .strike = Text(StrikeItem),
                .bidImpliedVol = Text(BidImpliedVolItem),
                .askImpliedVol = Text(AskImpliedVolItem)};
    }

private:
    // No cell shows this symbol as such, so it is kept here for the saved row; the target cell
    // holds only a label made from it.
    CString m_underlying;
    // While this is false, the next quote of the warrant prices the row. Rows read from the file
    // start with true, so a quote does not replace their saved price.
    bool m_priceFilled;
    bool m_priceTextMode = false;
    bool m_quoted = false; // whether a quote of the warrant came, for the cells that follow them
};

CWarrFolderView::CWarrFolderView()
    : CViewTitleReport(kWarrantFolderForm, kTraits, kFolderColumns), m_countLabel(this, IDC_FOLDER_COUNT),
      m_priceEdit(this, IDC_FOLDER_PRICE)
{
    // Quotes reach a folder only while it has rows (FollowRows): the screen holds several folders, most of them
    // empty or hidden, and every quote sent to a window costs it.
    OnCommand(IDC_FOLDER_SEND, [this] {
        GetLogMgr()->WriteLog(kOrderLogSource, "Send Order", "Start");
        RunOrderCommand();
    });
    OnCommand(IDC_FOLDER_REFRESH, [this] {
        // Every row is priced afresh from the criteria. Lots typed by hand give way to the
        // criteria's volume, and typed prices do too wherever the criteria yield a price.
        RefillAllRows();
        m_report.Populate();
    });
    OnCommand(IDC_QUERY, [this] { Query(); });
    OnCommand(IDC_FOLDER_CLEAR, [this] {
        // The query is stopped first, so that a reply still on its way cannot fill the grid again.
        // Saving the emptied folder keeps the old rows from coming back out of the file when the
        // tab is next shown.
        StopQuery();
        ResetView();
        UpdateCheckedCount();
        SaveFolderData();
    });
    OnCommand(IDC_FOLDER_APPLY_PRICE, [this] { OnApplyPrice(); });
    OnMessage(WM_FOLDER_CRITERIA, [this](int, const FolderCriteria& criteria) {
        SetFolderCriteria(criteria);
        Query();
        return LRESULT{1};
    });
    OnMessage(WM_FOLDER_ACTIVATED, [this] {
        OnActivated();
        return LRESULT{1};
    });
    OnMessage(WM_FOLDER_COLUMNS, [this](int, const std::vector<int>& columns) {
        // The rows are carried across the change of header through the file and are rebuilt from
        // it afterwards. A folder without rows skips both steps, so an empty grid does not
        // overwrite the rows in its file.
        const bool hadRows = !m_report.GetRecords().empty();
        if (hadRows)
            SaveFolderData();
        ApplyFolderColumns(columns);
        if (hadRows)
            LoadFolderData();
        return LRESULT{1};
    });
    OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice, const CString& symbol) {
        if (!symbol.empty())
            UpdateSymbolRows(symbol);
    });
    OnMessage(NM_REPORT_VALUE_CHANGED, [this](const ReportNotify& notify) { OnValueChanged(notify); });
}

CWarrFolderView::~CWarrFolderView() = default;

void CWarrFolderView::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    ShowTitleBand(false); // the tab's caption names the folder
}

void CWarrFolderView::SetUpView()
{
    if (!m_criteria.account.empty())
        SelectAccount(m_criteria.account, false);
}

void CWarrFolderView::OnDestroy()
{
    // Saving reads the rows out of the grid, so it has to come before ResetView empties it.
    if (m_changed)
        SaveFolderData();
    ResetView();
    // Gives back the hold on the criteria's symbol that SetFolderCriteria took.
    if (!m_criteria.symbol.empty())
        StockMgr()->DelPoolStockKey(m_criteria.symbol);
    CViewTitleReport::OnDestroy();
}

void CWarrFolderView::EnableDeal(const CString& tsid, bool connected)
{
    // The rows go with every change of connection. Edits not yet saved are saved first, or the emptied folder
    // would later be saved over them.
    if (m_changed)
        SaveFolderData();
    CViewTitleReport::EnableDeal(tsid, connected);
    ResetView();
    UpdateCheckedCount();
    // While the line is down the method ends below without loading. With this flag cleared,
    // showing the tab can still read the saved rows through OnActivated.
    m_fromFile = false;
    if (!connected)
        return;
    if (!m_criteria.account.empty())
        SelectAccount(m_criteria.account, false);
    // Back on the line, the folder shows the rows that it saved, as the trader left them, without a query.
    LoadFolderData();
}

void CWarrFolderView::SetFolderCriteria(const FolderCriteria& criteria)
{
    // The old symbol is released while m_criteria still names it. The new one is taken only after
    // it is normalized, so the later release uses the very text that was added.
    if (!m_criteria.symbol.empty())
        StockMgr()->DelPoolStockKey(m_criteria.symbol);
    m_criteria = criteria;
    m_criteria.symbol = NormalizeFolderSymbol(criteria.symbol);
    if (!m_criteria.account.empty())
        SelectAccount(m_criteria.account, false);
    if (!m_criteria.symbol.empty())
        StockMgr()->AddPoolStockKey(m_criteria.symbol);
}

void CWarrFolderView::ApplyFolderColumns(std::span<const int> selection)
{
    std::vector<ColumnLook> looks;
    for (const FolderColumn& column : FolderHeader(selection)) {
        // Each look is a copy of the table's entry with only its visibility replaced. Its item
        // number stays, so the cells of a row are found whatever order FolderHeader gives the
        // columns.
        ColumnLook look = kFolderColumns[column.item];
        look.visible = column.visible;
        looks.push_back(look);
    }
    m_report.InitHeader(looks);
}

CString CWarrFolderView::DataPath() const
{
    const CString folder = GetQvtViewFace() ? GetQvtViewFace()->GetUserFolder() : UserDataFolder();
    return FolderDataPath(folder, m_number);
}

void CWarrFolderView::DeleteFolderData()
{
    if (const CString path = DataPath(); !path.empty()) {
        std::error_code ignored;
        // With the error code a failed removal throws nothing, so a folder that was never saved
        // can be deleted too.
        std::filesystem::remove(path, ignored);
    }
    // Without this, OnDestroy would save the rows and bring the deleted file back.
    m_changed = false;
}

// The query.

void CWarrFolderView::Query()
{
    // Whatever is still on its way is forgotten: its rows must neither join these nor be sent with them.
    StopQuery();
    // Marked before the reply comes: if the tab is shown meanwhile, OnActivated leaves the file
    // unread, and the old rows do not appear in the grid that waits for new ones.
    m_changed = true;
    ResetView();
    UpdateCheckedCount();
    DoQuery();
}

bool CWarrFolderView::MakeRequest()
{
    return GetQvtViewFace() && SendQuery("eWBuyQuery", FolderQueryParams(m_criteria));
}

bool CWarrFolderView::ParseReply(const CString& text)
{
    GetLogMgr()->WriteLog(kLogSource, "AddRecords", "start...");
    // A damaged reply neither replaces the rows nor reaches the folder's file.
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(text, kReplyFields);
    if (!rows || !IsReplySoundSoFar())
        return false;
    // An empty list is a valid answer. The grid stays as Query emptied it, and the steps below,
    // the save among them, are skipped.
    if (rows->empty())
        return true;
    ResetView(); // a reply replaces the rows
    // With a symbol in the criteria, SetFolderCriteria has already put that underlying in the
    // pool. Without one, the rows may have different underlyings, and each is added as its row is
    // read.
    const bool ownUnderlyings = m_criteria.symbol.empty();
    for (const ReplyRow& reply : *rows) {
        const CString symbol = Trim(reply[Id]) + ".TW";
        // A warrant that the pool does not take is logged and passed over, and the rest go on. The
        // grid can therefore hold fewer rows than the count logged at the end.
        if (!StockMgr()->AddPoolStockKey(symbol)) {
            GetLogMgr()->WriteLog("CWarrFolder", "CWarrFolderRec Stk NULL", symbol);
            continue;
        }
        CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
        const CString underlying = reply[BaseId];
        if (ownUnderlyings)
            StockMgr()->AddPoolStockKey(underlying);
        const CStockKey* underlyingKey = StockMgr()->GetPoolStockKey(underlying);
        COrder order{.symbol = symbol,
                     .symbolName = key ? key->GetFieldString(QuoteField::Name) : CString(),
                     .side = Side::Buy,
                     .condition = OrderCondition::Rod};
        FillOrderAccount(order);
        const CString kind = key ? key->GetFieldText(QuoteField::WarrantKind) : CString();
        const std::optional<CString> underlyingName =
            underlyingKey ? std::optional(underlyingKey->GetFieldString(QuoteField::Name)) : std::nullopt;
        const FolderRow row{.baseSymbol = underlying,
                            .symbolText = order.FormatSymbolString(true),
                            .ratio = reply[Ratio],
                            .remainDays = reply[RemainDay],
                            .leverage = reply[Leverage],
                            .impliedVol = reply[ImpliedVol],
                            .moneyness = reply[Moneyness],
                            .kind = kind == "C"   ? kCallKind
                                    : kind == "P" ? kPutKind
                                                  : "",
                            .target = UnderlyingLabel(underlyingName, SymbolCode(underlying)),
                            .strike = reply[Strike],
                            .bidImpliedVol = kNoValue,
                            .askImpliedVol = kNoValue};
        // The row starts unpriced, and the report owns it. The index by symbol below only points
        // to it.
        auto& record = static_cast<CWarrFolderRec&>(
            m_report.AddRecord(std::make_unique<CWarrFolderRec>(row, order, false, m_quotes)));
        m_bySymbol.Add(symbol, record);
    }
    FollowRows();
    m_report.Populate();
    RefillAllRows();
    const auto type = static_cast<FolderPriceType>(m_criteria.buyPriceType);
    // For these price types the rows are priced twice: at once with the quotes at hand, and again
    // 200 ms later to take in quotes that came in between. The timer stops itself first, so the
    // second pass runs once, and ClearRecords stops it if the rows go sooner.
    if (type == FolderPriceType::OneTickUp || type == FolderPriceType::BestAsk || type == FolderPriceType::BestBid)
        SetTimer(kRefillTimer, kRefillMilliseconds, [this] {
            KillTimer(kRefillTimer);
            RefillAllRows();
            m_report.Populate();
        });
    CheckAllRows(true);
    ShowRecords();
    GetLogMgr()->WriteLog(kLogSource, "AddRecords", Format("End Process [%d]", static_cast<int>(rows->size())));
    // Saved after pricing and ticking, so that the file holds the prices, lots and ticks just set.
    SaveFolderData();
    UpdateCheckedCount();
    return true;
}

void CWarrFolderView::ClearRecords()
{
    // The timer, the index by symbol and the quote watch all serve the rows, so they are ended
    // before the base class clears the records; m_bySymbol would otherwise point to rows that are
    // gone.
    KillTimer(kRefillTimer);
    m_bySymbol.Clear();
    m_unsettledRows = 0;
    UnwatchStockMgr();
    CViewTitleReport::ClearRecords();
}

void CWarrFolderView::FollowRows()
{
    // Rows from the file count as unsettled here: they are priced but not yet quoted, and the
    // first quote of each warrant has to reach them.
    CountUnsettledRows();
    if (!m_report.GetRecords().empty())
        WatchStockMgr();
}

// Rows and quotes.

std::vector<CWarrFolderView::CWarrFolderRec*> CWarrFolderView::Rows() const
{
    return GetRecordsOf<CWarrFolderRec>();
}

void CWarrFolderView::CountUnsettledRows()
{
    const auto rows = Rows();
    m_unsettledRows = static_cast<std::size_t>(
        std::ranges::count_if(rows, [](const CWarrFolderRec* row) { return !row->IsSettled(); }));
}

void CWarrFolderView::RefillAllRows()
{
    m_quotes.Changed();
    for (CWarrFolderRec* row : Rows()) {
        // A row whose symbol has no key comes back from PriceRow still unpriced, and this cleared
        // flag lets the next quote try again. The count is therefore taken anew after the loop,
        // not simply set to 0.
        row->SetPriceFilled(false);
        row->Quoted();
        PriceRow(*row);
    }
    CountUnsettledRows();
}

void CWarrFolderView::UpdateSymbolRows(const CString& symbol)
{
    const std::span<CWarrFolderRec* const> rows = m_bySymbol.Of(symbol);
    if (rows.empty())
        return;
    // The rows' cells read the quote at their next paint. Once every row is quoted and priced, a quote has nothing
    // to do to its rows, and does not read them: on a folder of thousands, each would cost a miss of the cache.
    m_quotes.Changed();
    bool priced = false;
    if (m_unsettledRows > 0) {
        for (CWarrFolderRec* row : rows) {
            // A row is counted off only at the step from unsettled to settled. Two new rows of one
            // warrant take the count from 2 to 0 on their first quote, and a second quote takes
            // off nothing more; the count is unsigned, so going below 0 would wrap to a huge
            // number.
            const bool wasSettled = row->IsSettled();
            row->Quoted();
            if (!row->IsPriceFilled()) {
                PriceRow(*row);
                priced = true;
            }
            if (!wasSettled && row->IsSettled())
                --m_unsettledRows;
        }
    }
    // A quote after a row's first moves only the cells that follow it.
    static constexpr int kQuotedItems[] = {DealPriceItem,     LeverageItem,      ImpliedVolItem,
                                           BidImpliedVolItem, AskImpliedVolItem, MoneynessItem};
    // PriceRow also changes the price, lots, days and strike, which are not among the quoted
    // items, so the whole control is redrawn.
    if (priced)
        m_report.RedrawControl();
    else
        m_report.RedrawItems(kQuotedItems);
}

// The buy price and volume that the criteria choose, with the warrant's days and strike as they stand then.
void CWarrFolderView::PriceRow(CWarrFolderRec& row)
{
    // Without a key the row keeps its price and stays unfilled, so a later quote or refill tries
    // again.
    CStockKey* key = StockMgr()->GetPoolStockKey(row.Order().symbol);
    if (!key)
        return;
    key->UpdateQuote();
    const std::optional<SymbolInfo> symbol = LookUpSymbol(row.Order().symbol);
    const FolderQuote quote{.reference = PriceField(*key, QuoteField::LimitDown),
                            .bestAsk = PriceField(*key, QuoteField::AskPrice),
                            .bestBid = PriceField(*key, QuoteField::BidPrice)};
    // If the symbol cannot be looked up there is no price step to take, and the price comes back
    // unchanged: 1.50 stays 1.50.
    const auto upperTick = [&](double from) { return symbol ? NextPriceUp(*symbol, from) : from; };
    // No result leaves the order's price and its cell as they were, though the lots below are
    // still set and the row still counts as priced. In a result, a missing price is tested first,
    // then a named one, and only then is the number used.
    if (const std::optional<FolderPrice> chosen =
            FolderBuyPrice(m_criteria.buyPriceType, quote, m_criteria.buyPrice, upperTick)) {
        if (chosen->missing)
            row.SetMissingPrice();
        else if (chosen->caption)
            row.SetNamedPrice(chosen->kind, LoadStringById(*chosen->caption));
        else
            row.SetLimitPrice(chosen->price);
    }
    // A negative volume in the criteria becomes 0 lots.
    row.SetLots(std::max(m_criteria.buyVolume, 0));
    // The days and the strike are plain text cells that do not follow quotes, so they are renewed
    // here. The present text is passed along as the fallback for a quote that has none.
    row.SetText(RemainDaysItem, QuotedOr(QuotedText(*key, QuoteField::WarrantRemainingDays), row.Text(RemainDaysItem)));
    row.SetText(StrikeItem, QuotedOr(QuotedText(*key, QuoteField::WarrantStrike), row.Text(StrikeItem), StrikeTextOf));
    // From here on quotes leave the price alone; only a refill chooses it again.
    row.SetPriceFilled(true);
    m_changed = true;
}

// The count says what the send would take, however the ticks were set.
void CWarrFolderView::CheckAllRows(bool checked)
{
    CViewTitleReport::CheckAllRows(checked);
    m_changed = true;
    UpdateCheckedCount();
}

void CWarrFolderView::UpdateCheckedCount()
{
    const auto rows = Rows();
    const auto checked = std::ranges::count_if(rows, [](const CWarrFolderRec* row) { return row->IsChecked(); });
    // With nothing ticked the label is blank rather than showing 0; three ticked rows show "3筆".
    m_countLabel.SetWindowText(checked > 0 ? Format("%d筆", static_cast<int>(checked)) : CString());
}

// The file.

void CWarrFolderView::SaveFolderData()
{
    const auto rows = Rows();
    // all_of is true for an empty range, so without the first test a folder with no rows would be
    // saved as all ticked.
    FolderData data{.allChecked = !rows.empty() && std::ranges::all_of(rows, &CWarrFolderRec::IsChecked)};
    if (const TradeAccountRec* account = GetSelectedAccount())
        data.account = account->accountId;
    for (const CWarrFolderRec* row : rows)
        data.rows.push_back(row->SavedRow());
    // Both flags fall only when the write succeeds; after a failure m_changed stays as it was, and
    // edits still wait for a later save. After a success the next showing of the tab reads the
    // file back, since neither flag holds OnActivated off.
    if (::SaveFolderData(DataPath(), data))
        m_fromFile = m_changed = false;
}

void CWarrFolderView::LoadFolderData()
{
    // A view that was given no folder number has no file to read.
    const CString path = DataPath();
    if (path.empty())
        return;
    const std::optional<std::string> bytes = ReadFileBytes(path);
    const std::optional<FolderData> data = bytes ? ParseFolderData(*bytes) : std::nullopt;
    // A file that is missing or cannot be parsed leaves the grid as it is. m_fromFile is not set
    // either, so a later showing of the tab can try again.
    if (!data)
        return;
    ResetView();
    // The account is chosen before the loop, where FillOrderAccount completes each order.
    if (data->account)
        SelectAccount(*data->account, false);
    for (const FolderRow& saved : data->rows) {
        if (!StockMgr()->AddPoolStockKey(saved.symbol)) {
            GetLogMgr()->WriteLog(kLogSource, "CWarrFolderRec Stk NULL", saved.symbol);
            continue;
        }
        COrder order{.symbol = saved.symbol,
                     .symbolName = saved.name,
                     .side = Side::Buy,
                     .priceKind = static_cast<PriceKind>(saved.priceKind),
                     .price = saved.price,
                     .condition = OrderCondition::Rod};
        FillOrderAccount(order);
        // Passing true marks the price as given, so the first quote moves only the following cells
        // and the trader's saved price stands.
        auto row = std::make_unique<CWarrFolderRec>(saved, order, true, m_quotes);
        row->Order().volume = saved.buyLots * row->Order().GetVolUnit(); // the saved shares are not read
        m_bySymbol.Add(saved.symbol, static_cast<CWarrFolderRec&>(m_report.AddRecord(std::move(row))));
    }
    FollowRows();
    m_report.Populate();
    // Keeps OnActivated from reading the file again each time the tab is shown, until a save or a
    // change of connection clears the flag.
    m_fromFile = true;
    UpdateCheckedCount();
}

// The container tells a folder each time its tab is shown. Rows that the user changed since the last save are not
// read back over.
void CWarrFolderView::OnActivated()
{
    if (!m_fromFile && !m_changed)
        LoadFolderData();
}

// The rows' orders would leave from the account chosen, so the rows are those of a query for it.
void CWarrFolderView::OnAccountChanged()
{
    const TradeAccountRec* account = GetSelectedAccount();
    if (!account)
        return;
    // The query takes its parameters from the criteria, so the new account must be stored there
    // first. SetUpView and EnableDeal also select the account from there.
    m_criteria.account = account->accountId;
    Query();
}

// The user's edits.

void CWarrFolderView::OnApplyPrice()
{
    const std::optional<double> price = ParseFolderPrice(m_priceEdit.GetWindowText());
    if (!price) {
        ShowViewMessage(this, kMsgEnterPrice);
        return;
    }
    // The typed price goes to all rows, ticked or not, and replaces named prices as well. It is
    // saved at once, while an edit in a single cell only sets m_changed.
    for (CWarrFolderRec* row : Rows())
        row->SetLimitPrice(*price);
    m_report.Populate();
    SaveFolderData();
}

void CWarrFolderView::OnValueChanged(const ReportNotify& notify)
{
    // Set for any changed cell, so a new tick is saved too, although it needs no further work on
    // the row.
    m_changed = true;
    if (auto* row = dynamic_cast<CWarrFolderRec*>(notify.record)) {
        if (notify.item == PriceItem)
            row->TakeTypedPrice();
        else if (notify.item == VolumeItem)
            row->SetLots(TruncateToInt64(row->Volume().GetValue()));
    }
    UpdateCheckedCount();
}

// Orders.

OrderOutcome CWarrFolderView::CheckOrders(RowCommand command, std::vector<COrder>& orders)
{
    return CheckWarrantBatch(*this, command, orders, [this](const COrder& order) {
        // Only an order that came from a grid row has a record as its origin. For any other,
        // get_if gives null and the focus stays where it is.
        if (auto* const* record = std::get_if<CStockTradeRec*>(&order.origin))
            m_report.HandleFocusRow(*record);
    });
}

PreparedOrders CWarrFolderView::TradeSetOrder(RowCommand, const std::vector<COrder>& orders)
{
    // The orders need no further preparation: price and volume were set on the row's order when
    // its cells changed.
    return {orders, OrderOutcome::Prepared};
}

OrderOutcome CWarrFolderView::TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent)
{
    return LogSendOutcome(kOrderLogSource, "SUCCESS [%d]", orders, sent);
}

namespace {
const ViewClass<CWarrFolderView> kClass{"CWarrFolderView"};
} // namespace
