// The screen of an account's open stock positions with their unrealised profit, the profit at prices that the user
// tries, and the totals of each currency.
#include "framework/controls/ComboChoices.h"
#include "framework/export/CsvFile.h"
#include "framework/host/ReportConfig.h"
#include "framework/lists/ProfitColor.h"
#include "framework/lists/SummaryList.h"
#include "framework/query/TypedSymbol.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/quotes/StockKey.h"
#include "platform/report/EditItems.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeUtility.h"
#include "platform/ui/Palette.h"
#include "resources/common/Strings.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"
#include "views/tw_profit/UnrealizedProfit.h"
#include "views/tw_profit/UnrealizedProfitDlg.h"

#include <span>

namespace {

// Queries the open positions of the chosen account and turns the reply into a grid row per
// position, a total row per currency held and two summary lists. PrepareQuery settles the stock
// code before MakeRequest sends it with the choices of the two combos. ParseReply names and sums
// the positions before it builds the rows, since the cells are made from the finished positions.
// m_totals feeds the summary lists and is emptied on a reset. Recalculate works later on the rows
// already in the grid, from the prices typed there, and leaves m_totals alone.
constexpr int kTrialPriceDecimals = 2;
// The host's option that lets the customer set the match prices of lots.
constexpr int kCustomPriceOption = 1;

// The kinds that the query can be narrowed to, in the order of the combo, and what each sends.
struct KindChoice
{
    // A string resource; KindText also uses it to show the kind of a row, so the combo and the
    // grid read alike.
    UINT caption;
    const char* param;
};
// MakeRequest uses the combo's index as the index into this array, and KindText skips the first
// entry. A new kind can go anywhere after the first; the entry for all kinds has to stay in front.
constexpr KindChoice kKindChoices[] = {{IDS_FILTER_ALL, ""},
                                       {IDS_KIND_CASH, kKindCash},
                                       {IDS_KIND_DAY_TRADE_SHORT, kKindShort},
                                       {IDS_KIND_MARGIN, kKindMarginPurchase},
                                       {IDS_KIND_SHORT, kKindShortSale}};

CString KindText(const CString& kind)
{
    // The first entry stands for no filter and is not a kind that a position can have, so the
    // search starts at the second.
    for (const KindChoice& choice : std::span(kKindChoices).subspan(1)) {
        if (kind == choice.param)
            return LoadStringById(choice.caption);
    }
    // A kind that the table doesn't know is shown as the reply gave it, so the row still says
    // something.
    return kind;
}

// The names that the quotes give a position. A symbol on an underlying, such as a warrant, is named by it.
void NamePosition(UnrealizedPosition& position)
{
    // Set first, so that each early return below leaves a usable name: the reply's own if the code
    // is empty or no key is found, the quotes' name if there is no underlying.
    position.displayName = position.name;
    if (position.stock.empty())
        return;
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(GuessStockSymbol(position.stock));
    if (!key)
        return;
    position.symbol = key->GetInfo();
    position.displayName = key->GetFieldString(QuoteField::Name);
    const CString underlying = key->GetUnderlyingID();
    if (underlying.empty())
        return;
    // Kept apart from displayName because PositionLabel adds it in brackets to the stock column,
    // while displayName fills the underlying column.
    position.underlyingName = COrderUtil::ConvertSymbol(underlying, DealKind::Stock).name;
    position.displayName = position.underlyingName;
}

// The reply's name and code, and the underlying's name unless the reply's name already brackets one.
CString PositionLabel(const UnrealizedPosition& position)
{
    // With name A, code 1234 and underlying B the label is "A(1234) [B]". If the reply's name is
    // already "A[B]", the bracket is found and the label stays "A[B](1234)".
    CString label = Format("%s(%s)", position.name, position.stock);
    if (!position.underlyingName.empty() && label.find('[') == CString::npos)
        label += Format(" [%s]", position.underlyingName);
    return label;
}

// Empty for a figure without a value.
CellItem SignedNumber(std::optional<double> value, const char* format, double sign)
{
    // The sign comes apart from the value because the two can differ: the break-even column shows
    // a price but takes the colour of the row's profit, so a price of 52.30 on a row with a profit
    // of -800 is coloured as a loss.
    CellItem cell = NumberItem(value, format);
    cell->SetTextColor(ProfitColor(sign));
    return cell;
}

CellItem TrialPriceCell(const UnrealizedPosition&)
{
    // The cell starts without a price, and the row isn't needed to make it. Recalculate fetches it
    // as a CQvtRecItemEdit, so another item type here would make it skip the row.
    auto cell = std::make_unique<CQvtRecItemEdit>();
    cell->SetDP(kTrialPriceDecimals);
    return cell;
}

using Column = RecordColumn<UnrealizedPosition>;

// This column and the next are named constants because Recalculate finds their positions through
// their cell functions, and not through fixed numbers.
constexpr Column kTrialPriceColumn{.caption = IDS_COL_UP_TRIAL_PRICE, .align = Align::Right, .cell = TrialPriceCell};
// An empty text item and not a missing one: Recalculate writes its result into this cell and
// passes over a row that lacks it.
constexpr Column kTrialProfitColumn{.caption = IDS_COL_UP_TRIAL_PROFIT,
                                    .align = Align::Right,
                                    .cell = [](const UnrealizedPosition&) { return TextItem({}); }};
// Hidden; it holds the currency code, while the visible currency column before it holds the name.
constexpr Column kCurrencyColumn{.caption = IDS_COL_CURRENCY,
                                 .visible = false,
                                 .cell = [](const UnrealizedPosition& p) { return TextItem(p.currency); }};

// CTotalRec adds its cells by position to match this order: cost is item 5, the trial price 10,
// the trial profit 11 and the underlying 14. Moving, adding or removing a column up to the
// underlying means changing that constructor too. The two button columns come last, and total rows
// have no cells for them.
const Column kColumns[] = {
    {.caption = IDS_COL_UP_NUMBER,
     .cell = [](const UnrealizedPosition& p) { return TextItem(Format("%d", p.number)); }},
    {.caption = IDS_COL_UP_STOCK,
     .cell = [](const UnrealizedPosition& p) -> CellItem {
         // The cell gets the plain code beside the label, since the label may carry names and
         // brackets.
         return std::make_unique<CReportRecordItemProdID>(PositionLabel(p), p.stock);
     }},
    {.caption = IDS_COL_UP_KIND, .cell = [](const UnrealizedPosition& p) { return TextItem(KindText(p.kind)); }},
    {.caption = IDS_COL_UP_QUANTITY,
     .align = Align::Right,
     .cell =
         [](const UnrealizedPosition& p) {
             // The integer quantity is widened for NumberItem; a missing one stays without a value
             // and doesn't turn into 0.
             return NumberItem(p.quantity ? std::optional<double>(static_cast<double>(*p.quantity)) : std::nullopt);
         }},
    {.caption = IDS_COL_UP_PRICE,
     .align = Align::Right,
     .cell = [](const UnrealizedPosition& p) { return NumberItem(p.marketPrice, "%.2f"); }},
    {.caption = IDS_COL_UP_COST,
     .align = Align::Right,
     .cell = [](const UnrealizedPosition& p) { return NumberItem(p.cost, "%.f"); }},
    {.caption = IDS_COL_UP_MARKET_VALUE,
     .align = Align::Right,
     .cell = [](const UnrealizedPosition& p) { return NumberItem(p.marketValue, "%.f"); }},
    {.caption = IDS_COL_UP_PROFIT,
     .align = Align::Right,
     .cell = [](const UnrealizedPosition& p) { return SignedNumber(p.profit, "%.f", p.profit.value_or(0)); }},
    {.caption = IDS_COL_UP_RATE,
     .align = Align::Right,
     .cell =
         [](const UnrealizedPosition& p) {
             // Worked out once, so that the figure and its colour come from the same rate; a
             // missing rate is coloured as 0.
             const std::optional<double> rate = PositionRate(p);
             return SignedNumber(rate, "%.1f", rate.value_or(0));
         }},
    {.caption = IDS_COL_UP_BREAK_EVEN,
     .align = Align::Right,
     .cell = [](const UnrealizedPosition& p) { return SignedNumber(p.referencePrice, "%.2f", p.profit.value_or(0)); }},
    kTrialPriceColumn,
    kTrialProfitColumn,
    {.caption = IDS_COL_CURRENCY, .cell = [](const UnrealizedPosition& p) { return TextItem(p.currencyName); }},
    kCurrencyColumn,
    {.caption = IDS_COL_UNDERLYING, .cell = [](const UnrealizedPosition& p) { return TextItem(p.displayName); }},
    ButtonColumn(
        IDS_COL_UP_DETAIL,
        +[](const UnrealizedPosition&) -> CellItem {
            // The command comes back in the row's notification, where OnRowButton chooses the
            // action by it.
            return std::make_unique<CQvtRecItemButton>(CellButton{.command = RowCommand::Detail, .text = "明細"});
        }),
    ButtonColumn(
        IDS_COL_ROW_ORDER,
        +[](const UnrealizedPosition&) -> CellItem {
            return std::make_unique<CQvtRecItemButton>(CellButton{.command = RowCommand::Send, .text = "下單"});
        }),
};

// Unlike the other standing reports, it starts on the account last chosen.
constexpr ViewTraits kTraits = [] {
    // A copy of the shared traits with one field changed, built in a lambda so that the result can
    // still be constexpr.
    ViewTraits traits = kStockStandingTraits;
    traits.rememberedAccount = true;
    return traits;
}();

using CPositionRec = CTableRecord<UnrealizedPosition>;

// The Taiwan dollar is shown in whole dollars cut toward zero; the others as they round. A sum of nothing has no
// value.
std::optional<double> ShownSum(const CString& code, const FigureSum& sum)
{
    // For example, 1234.9 is shown as 1234 in Taiwan dollars, and -1234.9 as -1234; in US dollars
    // the "%.f" of the cell makes it 1235.
    const std::optional<double> value = sum.Value();
    if (!value)
        return std::nullopt;
    return code == "TWD" ? CTradeUtility::Truncing(*value, 0) : *value;
}

// The sums of one currency's rows.
class CTotalRec : public CStockTradeRec
{
public:
    // Cells are added strictly from left to right, one for each column of kColumns up to the
    // underlying, and blank where a total has no meaning. One cell too few would shift the rest
    // under the wrong captions.
    CTotalRec(const CString& code, const CString& name, const UnrealizedTotal& total) : m_code(code)
    {
        KeepAtBottom();
        AddText(Format("%s %s", LoadStringById(IDS_TOTAL), name)).SetBold(true);
        // Fills the columns between the caption and the cost. The index 5 must remain that of the
        // cost column; the loop then adds the four blanks for items 1 to 4.
        for (int item = 1; item < ItemOf(kColumns, kColumns[5].cell); ++item)
            AddText();
        AddFigure(ShownSum(code, total.cost), "%.f").SetBold(true);
        AddFigure(ShownSum(code, total.marketValue), "%.f").SetBold(true);
        // The colour and the rate use the uncut sums; the cutting of ShownSum is for display and
        // doesn't enter the rate.
        const std::optional<double> profitSum = total.profit.Value();
        auto& profit = AddFigure(ShownSum(code, total.profit), "%.f");
        profit.SetBold(true);
        profit.SetTextColor(ProfitColor(profitSum.value_or(0)));
        const std::optional<double> rate = ProfitRate(profitSum, total.cost.Value());
        auto& rateCell = AddFigure(rate, "%.1f");
        rateCell.SetBold(true);
        rateCell.SetTextColor(ProfitColor(rate.value_or(0)));
        AddText(); // break-even price
        AddText(); // no trial price of its own
        AddText(); // the sum of the rows' trial profits
        AddText(name);
        AddText(code);
        AddText(); // no underlying
    }

    // Lets Recalculate match this row with the sum of its currency.
    const CString& GetCode() const { return m_code; }

private:
    CString m_code;
};

// The code is the key into UnrealizedTotals, the name is for the total row and the caption for the
// summary lists.
struct CurrencyOfTotals
{
    const char* code;
    const char* name;
    UINT caption; // of its summary list
};
// The first entry goes to the first summary list and the others to the second, so the Taiwan
// dollar must stay in front. ParseReply dereferences what Find returns for each code without a
// check, so a code may be listed here only if UnrealizedTotals knows it.
constexpr CurrencyOfTotals kTotalCurrencies[] = {
    {"TWD", "台幣", IDS_CURRENCY_TWD}, {"CNY", "人民幣", IDS_CURRENCY_CNY}, {"USD", "美元", IDS_CURRENCY_USD}};

constexpr ListColumn kCaptionColumn{.align = Align::Left, .width = 80};
constexpr ListColumn kLabelColumn{.align = Align::Center, .width = 120};
constexpr ListColumn kValueColumn{.align = Align::Right, .width = 110};
// Nine columns: the currency, then a label and a value for each of cost, market value, profit and
// rate. AddSummaryRow adds its cells in the same order, 1 + 4 * 2.
constexpr ListColumn kSummaryColumns[] = {kCaptionColumn, kLabelColumn, kValueColumn, kLabelColumn, kValueColumn,
                                          kLabelColumn,   kValueColumn, kLabelColumn, kValueColumn};

class CVorlViewUnrealizedProfit : public CViewTitleReport
{
public:
    CVorlViewUnrealizedProfit()
        : CViewTitleReport(kUnrealizedProfitForm, kTraits, kColumns), m_summary(this, IDC_SUMMARY, kSummaryColumns),
          m_summaryForeign(this, IDC_SUMMARY_CNY, kSummaryColumns)
    {
        // Enter in the symbol field gives the same command as the query button.
        m_symbolEdit.SetEnterCommand(IDC_QUERY);
        OnCommand(IDC_PROFIT_RECALCULATE, [this] { Recalculate(); });
        OnCommand(IDC_PROFIT_HELP, [this] {
            CUnrealizedProfitHelpDlg dialog(this);
            dialog.DoModal();
        });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        OnMessage(WM_HOST_ORDER, [this](HostOrderCommand, const std::vector<COrder>& orders) {
            QueryLinkedAccount(orders, m_symbolEdit);
        });
    }

private:
    void SetUpView() override
    {
        // Emptied before it is filled, so that setting up again doesn't double the entries. The
        // order counts: MakeRequest takes any index above 0 as the choice by stock.
        m_scope.ResetContent();
        m_scope.AddString(LoadStringById(IDS_FILTER_ALL));
        m_scope.AddString(LoadStringById(IDS_SCOPE_BY_STOCK));
        m_scope.SetCurSel(0);
        m_kinds.ResetContent();
        // Adds the choices in array order, which keeps the selected index valid as an index into
        // kKindChoices.
        for (const KindChoice& choice : kKindChoices)
            m_kinds.AddString(LoadStringById(choice.caption));
        m_kinds.SetCurSel(0);
        FillSummary();
        // When the view queries by itself on opening, that answer fills the grid; otherwise the
        // account's last one is shown.
        if (!IsAutoQueryOnOpen())
            RestoreCachedResult();
    }

    void ResetView() override
    {
        CViewTitleReport::ResetView();
        // The lists are drawn from m_totals, so the totals are emptied before the refill;
        // otherwise the figures of the former account would stay on screen.
        m_totals = {};
        FillSummary();
    }

    // Another account shows what was last asked for it, and asks nothing by itself.
    void OnAccountChanged() override
    {
        ResetView();
        RestoreCachedResult();
    }

    void OnRequery() override { PostCommand(IDC_QUERY); }

    void EnableQueryUI(bool enable) override
    {
        CViewTitleReport::EnableQueryUI(enable);
        // Recalculate reads and writes the grid's rows, so its button is switched together with
        // the query controls.
        m_recalculate.EnableWindow(enable);
    }

    bool PrepareQuery() override
    {
        // A refused code changes nothing that the last query left.
        if (!ResolveTypedSymbol(m_symbolEdit))
            return false;
        // Read only after the typed code has been accepted, and cut to its first word, so that
        // text after the code isn't sent.
        m_stock = FirstWord(m_symbolEdit.GetWindowText());
        return true;
    }

    bool MakeRequest() override
    {
        ITSParam params{"1000", m_stock, m_scope.GetCurSel() > 0 ? "B" : "", ITSParam::Unset{}, "M"};
        const int kind = m_kinds.GetCurSel();
        // The kind is the parameter at index 3, which is unset until here. The range check keeps
        // an index of a combo without a selection from reaching the array.
        if (kind >= 0 && kind < static_cast<int>(std::size(kKindChoices)))
            params.SetTextAt(3, kKindChoices[kind].param);
        return SendQuery("eUnrelidPrfitLoss", params);
    }

    // Made of the account's place in the combo and the query's name, for instance
    // "2eUnrelidPrfitLoss". The stock, scope and kind aren't part of it, so an account has one
    // entry whatever filters were used.
    CString GetCacheKey() const override { return Format("%d%s", m_accounts.GetCurSel(), "eUnrelidPrfitLoss"); }

    bool ParseReply(const CString& text) override
    {
        // Parsed in full before anything changes: an unreadable reply returns here with the totals
        // untouched and no row added.
        std::optional<std::vector<UnrealizedPosition>> positions = ParseUnrealizedPositions(text);
        if (!positions)
            return false;
        // Must come before the rows are built, because the stock and underlying columns read the
        // names set here.
        for (UnrealizedPosition& position : *positions)
            NamePosition(position);
        m_totals = SumPositions(*positions);
        for (const UnrealizedPosition& position : *positions)
            m_report.AddRecord(std::make_unique<CPositionRec>(kColumns, position));
        for (const CurrencyOfTotals& currency : kTotalCurrencies) {
            const UnrealizedTotal& total = *m_totals.Find(currency.code);
            // A currency without positions gets no total row, so Recalculate has none to fill for
            // it either.
            if (total.hasRows)
                m_report.AddRecord(std::make_unique<CTotalRec>(currency.code, currency.name, total));
        }
        ShowRecords();
        m_report.ExpandAll();
        FillSummary();
        return true;
    }

    // The Taiwan dollar in the first list, each foreign currency a row of the second: those that have positions, and
    // none that has none.
    void FillSummary()
    {
        FillSummaryList(m_summary, std::span(kTotalCurrencies).first(1));
        FillSummaryList(m_summaryForeign, std::span(kTotalCurrencies).subspan(1));
    }

    void FillSummaryList(CSummaryList& list, std::span<const CurrencyOfTotals> currencies)
    {
        CSummaryList::Rows rows;
        ListStyles styles{.perRow = true};
        // Visits the currencies that hold positions; with none held the list is set to no rows,
        // which also clears earlier ones.
        m_totals.ForEachHeld(currencies, [&](const CurrencyOfTotals& currency, const UnrealizedTotal& total) {
            AddSummaryRow(rows, styles, currency, total);
        });
        list.SetRows(rows, std::move(styles));
    }

    void AddSummaryRow(CSummaryList::Rows& rows, ListStyles& styles, const CurrencyOfTotals& currency,
                       const UnrealizedTotal& total) const
    {
        const std::optional<double> profit = total.profit.Value();
        const std::optional<double> rate = ProfitRate(profit, total.cost.Value());
        const COLORREF labelText = GetColor(PaletteColor::SummaryLabelText);
        const COLORREF labelFill = GetColor(PaletteColor::SummaryLabelFill);
        // Cells and style entries are added in pairs throughout, one entry for each cell in the
        // same order, so that each style lands on its own cell.
        std::vector<CString> cells{LoadStringById(currency.caption)};
        styles.entries.emplace_back(CListCtrlItemInfo::kLeft, labelText, labelFill);
        // The colour goes by the sign of the figure as shown; a figure without a value is empty.
        const auto add = [&](UINT caption, std::optional<double> value, int decimals) {
            cells.push_back(LoadStringById(caption));
            styles.entries.emplace_back(CListCtrlItemInfo::kCenter, labelText, labelFill);
            cells.push_back(COrderUtil::ConvertNumber(value ? FormatDecimals(*value, decimals) : CString()));
            // With no decimals a profit of -0.3 counts as the zero it is shown as, and not as a
            // loss.
            styles.entries.emplace_back(CListCtrlItemInfo::kRight, ShownProfitColor(value, decimals), kWhite);
        };
        constexpr int kAmountDecimals = 0;
        constexpr int kRateDecimals = 1;
        add(IDS_SUMMARY_COST, total.cost.Value(), kAmountDecimals);
        add(IDS_SUMMARY_MARKET_VALUE, total.marketValue.Value(), kAmountDecimals);
        add(IDS_SUMMARY_PROFIT, profit, kAmountDecimals);
        add(IDS_SUMMARY_RATE, rate, kRateDecimals);
        rows.push_back(std::move(cells));
    }

    // The profit of closing each row at its typed price, and the sum of each currency on its total row.
    void Recalculate()
    {
        const int priceItem = ItemOf(kColumns, kTrialPriceColumn.cell);
        const int resultItem = ItemOf(kColumns, kTrialProfitColumn.cell);
        // Starts from nothing on each run, so that pressing the button again doesn't add to the
        // former result. The sums are local, and the summary lists keep the figures of the reply.
        UnrealizedTotals sums;
        for (CPositionRec* record : GetRecordsOf<CPositionRec>()) {
            const UnrealizedPosition& position = record->GetRow();
            UnrealizedTotal* sum = sums.Find(position.currency);
            auto* result = record->GetItem<CXTPReportRecordItemText>(resultItem);
            const auto* priceCell = record->GetItem<CQvtRecItemEdit>(priceItem);
            // A row in a currency that isn't totalled is skipped, as is one without the expected
            // cells.
            if (!sum || !result || !priceCell)
                continue;
            const double price = priceCell->GetValue();
            const bool gold =
                COrderUtil::IsEmgGoldSymbol(KWGetVexaID(SymbolMarket::Emerging, position.stock).value_or(""));
            // As if sold or bought back today.
            // A price of 0 or below is no price to close at.
            const std::optional<ProfitInputs> inputs = ProfitInputsOf(position, gold, Clock::Now().GetDateNumber());
            // With no valid price or no inputs the row has no profit, and the next line empties
            // its cell, which also removes the result of an earlier price.
            const std::optional<double> profit = price <= 0 || !inputs ? std::nullopt : ProfitAt(*inputs, price);
            result->SetValue(profit ? ProfitAtText(*profit, position.currency) : CString());
            if (profit) {
                // Adds the profit as ProfitAt gives it; rounding waits until the whole currency is
                // summed.
                sum->recomputed += *profit;
                sum->hasRows = true;
            }
        }
        // A second pass, since the sums are complete only after all positions have been read. The
        // cast picks out the total rows; for the others sum stays null and they are passed over.
        for (const auto& record : m_report.GetRecords()) {
            const auto* total = dynamic_cast<const CTotalRec*>(record.get());
            auto* result = record->GetItem<CXTPReportRecordItemText>(resultItem);
            const UnrealizedTotal* sum = total ? sums.Find(total->GetCode()) : nullptr;
            if (!result || !sum)
                continue;
            const CString& code = total->GetCode();
            // Halves go away from zero: with a unit of 1, 1234.5 becomes 1235 and -1234.5 becomes
            // -1235.
            const double recomputed = ToMoney(sum->recomputed, MoneyRounding::HalfAwayFromZero, MoneyUnitOf(code));
            // A sum of 0 leaves the cell empty, whether no price was typed or the profits cancel
            // out.
            result->SetValue(recomputed != 0 ? ProfitAtText(recomputed, code) : CString());
            result->SetTextColor(ProfitColor(recomputed));
        }
        // The cells were changed in place, so the grid is refreshed from its records and its
        // groups are opened again.
        m_report.Populate();
        m_report.ExpandAll();
    }

    void OnRowButton(const ReportNotify& notify)
    {
        // A total row is not a CPositionRec, so the cast gives null and nothing happens.
        const auto* record = dynamic_cast<const CPositionRec*>(notify.record);
        if (!record)
            return;
        if (notify.command == RowCommand::Detail)
            return OpenDetail(record->GetRow());
        if (notify.command == RowCommand::Send)
            SendToTradeBar(record->GetRow());
    }

    // The lots of the row, for the account whose answer the grid shows.
    void OpenDetail(const UnrealizedPosition& position)
    {
        const TradeAccountRec* account = GetKeptAccount();
        if (!account)
            return;
        // The host's option decides whether the dialog lets match prices be set; any value but
        // kCustomPriceOption gives the plain layout.
        const auto layout = GetConfigInt(ConfigKey::ViewOption) == kCustomPriceOption
                                ? CUnrealizedProfitDlg::Layout::CustomPrices
                                : CUnrealizedProfitDlg::Layout::Plain;
        CUnrealizedProfitDlg dialog(this, account->accountId, account->secondId, position.stock, position.kind, layout);
        dialog.DoModal();
    }

    // Prefills the trade bar with the order that closes the row's position: what was bought is sold, and what was
    // sold short is bought back. A row without a quantity, or without a price above 0, hands nothing over.
    void SendToTradeBar(const UnrealizedPosition& position)
    {
        if (!position.quantity || *position.quantity <= 0 || !position.marketPrice || *position.marketPrice <= 0)
            return;
        COrder order;
        // Selling for cash is the starting case and also serves a kind that isn't named below. A
        // margin purchase is sold on margin, a short sale is bought back as a short order, and a
        // day-trade short is bought back for cash.
        order.side = Side::Sell;
        order.orderType = OrderType::Cash;
        if (position.kind == kKindMarginPurchase) {
            order.orderType = OrderType::Margin;
        } else if (position.kind == kKindShortSale) {
            order.side = Side::Buy;
            order.orderType = OrderType::Short;
        } else if (position.kind == kKindShort) {
            order.side = Side::Buy;
        }
        // A value here means that the code belongs to the emerging market; it then sets the deal
        // kind, the trade type and the symbol alike.
        const std::optional<CString> emerging = KWGetVexaID(SymbolMarket::Emerging, position.stock);
        order.dealKind = emerging ? DealKind::Emerging : DealKind::Stock;
        order.tradeType = emerging ? TradeType::Emerging : TradeType::RoundLot;
        // With a board lot of 1000, 300 shares go as an odd lot and 1000 as a round lot. An
        // emerging stock keeps its own trade type whatever the quantity.
        if (order.tradeType == TradeType::RoundLot && *position.quantity < position.boardLot)
            order.tradeType = TradeType::OddLot;
        order.symbol = emerging ? *emerging : GuessStockSymbol(position.stock);
        order.price = *position.marketPrice;
        order.volume = *position.quantity;
        // The account whose answer the grid shows, as in OpenDetail, so that the closing order
        // goes to the holder of the position.
        if (const TradeAccountRec* account = GetKeptAccount())
            order.accountId = account->accountId;

        PrefillTradeBar(order);
    }

    // Changed only by PrepareQuery once a code is accepted, and read by MakeRequest.
    CString m_stock; // the exchange code that the query is limited to, as typed
    // Set from each reply that could be read and emptied by ResetView; both call FillSummary
    // afterwards, which keeps the lists in step with it.
    UnrealizedTotals m_totals;

    CComboBox m_scope{this, IDC_PROFIT_SCOPE};
    CComboBox m_kinds{this, IDC_PROFIT_KIND};
    CEdit m_symbolEdit{this, IDC_SYMBOL};
    CButton m_recalculate{this, IDC_PROFIT_RECALCULATE};
    CSummaryList m_summary;
    CSummaryList m_summaryForeign;
};

const ViewClass<CVorlViewUnrealizedProfit> kClass{"CVorlViewUnrealizedProfit", kProfitFamily, "未實現損益"};

} // namespace
