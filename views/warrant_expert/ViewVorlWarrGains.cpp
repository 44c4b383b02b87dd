// The warrant profit screen and its twin, the warrant funds: an account's warrants on each underlying, as the server
// sums them, with a totals row that stays last. The funds can be asked for every group of accounts in turn, and hand
// the underlyings of the ticked rows to the trade dialog.
#include "framework/Library.h"
#include "framework/lists/ProfitColor.h"
#include "framework/query/QueryChain.h"
#include "framework/report/ViewVirtualReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Settings.h"
#include "platform/base/StringTable.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeBar.h"
#include "resources/warrant_expert/Forms.h"
#include "views/warrant_expert/AccountSelectFile.h"
#include "views/warrant_expert/WarrantSums.h"

namespace {

constexpr COLORREF kTotalsColor = RGB(0, 0, 255);
// The trade dialog knows the hand-over by this tag.
constexpr const char* kIntegrateTag = "Integrate";

using SumText = CString (*)(const WarrantSumRow&);

// One column: its look, what it shows of a row (and what the export writes), and what it sorts by.
struct SumField
{
    ColumnLook look;
    SumText text = nullptr; // none for the check column
    SortKey (*sortKey)(const WarrantSumRow&) = nullptr;
    bool number = false; // grouped digits, where the screen draws figures so
    bool profit = false; // a total of it takes the colour of a gain or a loss, not that of the totals row
};

// The totals row shows the word for a total in place of an account, and on the profit screen in
// place of the underlying's code as well.
CString TotalOr(const WarrantSumRow& row, const CString& text)
{
    return row.total ? LoadStringById(IDS_WARRANT_TOTAL) : text;
}

// The field is a template argument, so each instantiation is a plain function that fits the
// pointer in SumField. Text is ordered by its Big5 key.
template <CString WarrantSumRow::*Field>
SortKey TextKey(const WarrantSumRow& row)
{
    return Big5SortKey(row.*Field);
}

// Figures are kept as text, so they are turned into numbers for sorting; as text, 1000 would come
// before 200.
template <CString WarrantSumRow::*Field>
SortKey NumberKey(const WarrantSumRow& row)
{
    return ToDouble(row.*Field);
}

template <CString WarrantSumRow::*Field>
CString FieldText(const WarrantSumRow& row)
{
    return row.*Field;
}

constexpr ColumnLook Look(UINT caption, int width, Align align)
{
    return {.caption = caption, .width = width, .align = align, .exportAsText = true};
}

const SumField kGainsFields[] = {
    {Look(IDS_COL_ACCOUNT, 180, Align::Left), [](const WarrantSumRow& row) { return TotalOr(row, row.account); },
     TextKey<&WarrantSumRow::account>, true},
    {Look(IDS_COL_BASE_SYMBOL, 80, Align::Left), [](const WarrantSumRow& row) { return TotalOr(row, row.baseSymbol); },
     TextKey<&WarrantSumRow::baseSymbol>},
    {Look(IDS_COL_BASE_NAME, 80, Align::Left), FieldText<&WarrantSumRow::baseName>, TextKey<&WarrantSumRow::baseName>,
     true},
    {Look(IDS_COL_WARRANT_KIND, 80, Align::Left), FieldText<&WarrantSumRow::kindName>,
     TextKey<&WarrantSumRow::kindName>, true},
    {Look(IDS_COL_WARRANT_ASSET, 80, Align::Right), FieldText<&WarrantSumRow::warrantAsset>,
     NumberKey<&WarrantSumRow::warrantAsset>, true},
    {Look(IDS_COL_WARRANT_COSTS, 80, Align::Right), FieldText<&WarrantSumRow::costs>, NumberKey<&WarrantSumRow::costs>,
     true},
    {Look(IDS_COL_WARRANT_GAINS, 80, Align::Right), FieldText<&WarrantSumRow::gains>, NumberKey<&WarrantSumRow::gains>,
     true, true},
};

// The check column has to stay first, because kCheckItem names item 0. It has neither a text nor a
// sort key function, and the cell methods test for the one they need before calling it.
const SumField kFundsFields[] = {
    {{.caption = IDS_COL_CHECK, .width = 36, .sortable = false, .fitToText = false}},
    {Look(IDS_COL_ACCOUNT, 180, Align::Left), [](const WarrantSumRow& row) { return TotalOr(row, row.account); },
     TextKey<&WarrantSumRow::account>},
    {Look(IDS_COL_BASE_SYMBOL, 80, Align::Left), FieldText<&WarrantSumRow::baseSymbol>,
     TextKey<&WarrantSumRow::baseSymbol>},
    {Look(IDS_COL_BASE_NAME, 80, Align::Left), FieldText<&WarrantSumRow::baseName>, TextKey<&WarrantSumRow::baseName>},
    {Look(IDS_COL_FUNDS_WARRANT_ASSET, 80, Align::Right), FieldText<&WarrantSumRow::warrantAsset>,
     NumberKey<&WarrantSumRow::warrantAsset>},
    {Look(IDS_COL_FUNDS_COSTS, 80, Align::Right), FieldText<&WarrantSumRow::costs>, NumberKey<&WarrantSumRow::costs>},
    {Look(IDS_COL_UP_PROFIT, 80, Align::Right), FieldText<&WarrantSumRow::gains>, NumberKey<&WarrantSumRow::gains>,
     false, true},
    {Look(IDS_COL_BASE_ASSET, 80, Align::Center), FieldText<&WarrantSumRow::baseAsset>,
     NumberKey<&WarrantSumRow::baseAsset>},
};

// What sets the two screens apart.
struct SumScreen
{
    const Form& form;
    std::span<const SumField> fields;
    const char* service;
    TotalsRule totals;
    bool formatsNumbers; // figures drawn with grouped digits; the export writes them as they came
    bool checks;         // rows can be ticked and their underlyings handed to the trade dialog
    bool groups;         // the all-accounts item asks each group of accounts in turn
    bool remembersAccount;
    bool queriesOnOpen; // as the user's query would; otherwise as the connection's
};

const SumScreen kGains{.form = kWarrantAccountQueryForm,
                       .fields = kGainsFields,
                       .service = "eWProfitLossSpreadsheet",
                       .totals = {.warrantAsset = true, .costs = true, .gains = true},
                       .formatsNumbers = true,
                       .checks = false,
                       .groups = false,
                       .remembersAccount = true,
                       .queriesOnOpen = false};

const SumScreen kFunds{
    .form = kWarrantFundsForm,
    .fields = kFundsFields,
    .service = "eWFundsTable",
    .totals = {.warrantAsset = true, .gains = true, .baseAsset = true, .format = TotalFormat::TwoDecimals},
    .formatsNumbers = false,
    .checks = true,
    .groups = true,
    .remembersAccount = false};

// Numbers the columns by place: the first look added makes the size 1 and so gets item 0. The cell
// methods use that item directly as an index into the screen's fields.
ColumnLooks LooksOf(const SumScreen& screen)
{
    std::vector<ColumnLook> looks;
    for (const SumField& field : screen.fields) {
        looks.push_back(field.look);
        looks.back().item = static_cast<int>(looks.size()) - 1;
    }
    return looks;
}

// rememberedAccount is off for both screens; LoadSelection and SaveSelection keep the account in a
// file of their own for the screen that wants it. The item for all accounts is offered only where
// PrepareQuery can ask step by step.
ViewTraits TraitsOf(const SumScreen& screen)
{
    return {.accounts = IsStockAccount,
            .allAccountsItem = screen.groups,
            .rememberedAccount = false,
            .lockAccount = true,
            .autoQuery = !screen.queriesOnOpen,
            .emptyOnConnect = true};
}

// "-" when the quote feed does not know the underlying.
CString UnderlyingName(const CString& code)
{
    // Code 1234 is looked up as 1234.TW. The pool key is added for this one reading and removed
    // again before the return, so a successful add must stay paired with the removal. The name is
    // taken into a CString first, while the key is still in the pool.
    const CString symbol = code + ".TW";
    if (!StockMgr()->AddPoolStockKey(symbol))
        return "-";
    const CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
    const CString name = key ? key->GetFieldString(QuoteField::Name) : CString("-");
    StockMgr()->DelPoolStockKey(symbol);
    return name;
}

// Both screens run on this class, and a SumScreen supplies the differences. A query goes from
// PrepareQuery through MakeRequest to ParseReply, which asks on through ContinueQuery while the
// chain has steps left. The rows gathered in m_entries then feed the cells, the sorting, the ticks
// and the hand-over to the trade dialog.
class CViewVorlWarrGains : public CViewVirtualReport
{
public:
    explicit CViewVorlWarrGains(const SumScreen* screen)
        : CViewVirtualReport(screen->form, TraitsOf(*screen), LooksOf(*screen)), m_screen(*screen)
    {
        if (!m_screen.queriesOnOpen)
            WatchRequery(RefreshKind::Stock);
        if (!m_screen.checks)
            return;
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        OnCommand(IDC_HAND_OVER, [this] { HandOverUnderlyings(); });
    }

private:
    static constexpr int kCheckItem = 0;

    // A reply row together with the user's tick. The tick lives here and not in the grid, and grid
    // rows lead to it by entry index, so it stays with its row through sorting.
    struct Entry
    {
        WarrantSumRow row;
        bool checked = false;
    };

    void SetUpView() override
    {
        LoadSelection();
        if (m_screen.queriesOnOpen)
            OnQuery();
    }

    void LoadSelection()
    {
        if (!m_screen.remembersAccount)
            return;
        const std::optional<CString> saved = LoadAccountSelect(SettingsPath());
        // Without a saved id the selection stays as it stands. A saved but empty id goes on and,
        // as the loop does not run for it, picks the first account.
        if (!saved || m_accounts.GetCount() == 0)
            return;
        // The id must match exactly; otherwise the first account.
        int item = 0;
        for (int index = 0; index < m_accounts.GetCount() && !saved->empty(); ++index) {
            const TradeAccountRec* account = m_accounts.GetAccount(index);
            if (account && account->accountId == *saved) {
                item = index;
                break;
            }
        }
        SelectAccountItem(item);
    }

    void OnShowWindow(bool show) override
    {
        if (!show)
            SaveSelection();
        CViewVirtualReport::OnShowWindow(show);
    }

    void OnDestroy() override
    {
        SaveSelection();
        CViewVirtualReport::OnDestroy();
    }

    // Choosing another account queries it at once, where the screen can ask for several.
    void OnAccountChanged() override
    {
        if (m_screen.groups)
            OnQuery();
    }

    static CString SettingsPath() { return JoinPath(UserDataFolder(), kAccountSelectFile); }

    void SaveSelection() const
    {
        if (m_screen.remembersAccount && m_accounts.IsWindow() &&
            !SaveAccountSelect(SettingsPath(), m_accounts.GetSelectedAccountId()))
            GetLogMgr()->WriteLog("CViewVorlWarrGains", "SaveAccountSelect", "cannot write " + SettingsPath());
    }

    // The query.

    bool PrepareQuery() override
    {
        ResetView();
        // Steps left over from an earlier query are dropped first. The chain is filled only when
        // the all-accounts item is selected; left empty, it makes MakeRequest send one query
        // without a list of accounts.
        m_chain.Clear();
        if (m_screen.groups && m_accounts.IsAllAccountsSelected())
            m_chain.Start(ListAccountSteps(m_accounts.GetAccounts(), MarketKind::Stock));
        return true;
    }

    // The query that the connection starts is the user's query but for its messages.
    void OnRequeryMessage() override
    {
        // With the flag off, ParseReply does not tell the user that nothing was found. While
        // queries are disabled the request is only marked as pending, and neither the rows nor the
        // chain are touched.
        SetUserQueryActive(false);
        if (!IsQueryEnabled())
            SetRequeryPending(true);
        else if (OnAccountSelected(m_accounts.GetCurSel(), true) && PrepareQuery())
            DoQuery();
    }

    bool MakeRequest() override
    {
        const AccountStep* step = m_chain.GetCurrent();
        if (!step)
            return SendQuery(m_screen.service, {});
        // A step names either a group, asked for with its accounts together, or one account. When
        // neither yields an account, false is returned and nothing is sent, rather than a query
        // with an empty list.
        std::vector<KXP_ACCOUNT_INFO> accounts;
        if (!step->group.empty())
            accounts = m_accounts.BuildAllAccInfo(MarketKind::Stock, step->group);
        else if (std::optional<KXP_ACCOUNT_INFO> account = m_accounts.BuildAccInfoFor(step->accountId))
            accounts.push_back(std::move(*account));
        return !accounts.empty() && SendQuery(m_screen.service, {}, accounts);
    }

    bool ParseReply(const CString& text) override
    {
        // A damaged answer ends the chain: none of its rows is listed, and no group after it is asked for.
        const std::optional<std::vector<WarrantSumRow>> rows = ParseWarrantSums(text);
        if (!rows || !IsReplySoundSoFar())
            return false;
        for (const WarrantSumRow& row : *rows) {
            // Rows of accounts that were not asked for are dropped before they can reach the list
            // or the totals.
            if (!IsAskedAccount(row.account))
                continue;
            m_entries.push_back({row});
            m_entries.back().row.baseName = UnderlyingName(row.baseSymbol);
        }
        // With three steps, the first two replies add their rows and ask on, and only the third
        // goes on to the totals below. A query without steps gets there with its first reply.
        if (m_chain.GetCurrent() && m_chain.Advance()) {
            ContinueQuery();
            return true;
        }
        m_chain.Clear();
        // Counted before the totals row is added, so an answer without rows counts as 0.
        if (IsUserQueryActive())
            ShowNoData(m_entries.size());
        // The totals are made once, from the rows of all steps together, and go last, where
        // HasTotals and GetTrailingEntries look for them. An empty list gets none.
        if (!m_entries.empty()) {
            std::vector<WarrantSumRow> dataRows;
            for (const Entry& entry : m_entries)
                dataRows.push_back(entry.row);
            m_entries.push_back({MakeTotalsRow(dataRows, m_screen.totals)});
        }
        ShowEntries(m_entries.size());
        return true;
    }

    void OnQueryError() override { m_chain.Clear(); }

    void ClearRecords() override
    {
        CViewVirtualReport::ClearRecords();
        m_entries.clear();
    }

    // The grid.

    int GetTrailingEntries() const override { return HasTotals() ? 1 : 0; }
    // Looks at the last entry alone, so nothing may be added after the totals row.
    bool HasTotals() const { return !m_entries.empty() && m_entries.back().row.total; }

    CellMetrics GetCellValue(int entry, RowKind, int item) const override
    {
        if (entry < 0 || entry >= std::ssize(m_entries) || item < 0 || item >= std::ssize(m_screen.fields))
            return {};
        const Entry& line = m_entries[entry];
        const SumField& field = m_screen.fields[item];
        // A missing text function marks the check column: the cell gets a box, and on the totals
        // row that box is empty and disabled.
        if (!field.text)
            return {.check = CellCheck{.checked = line.checked && !line.row.total, .enabled = !line.row.total}};
        CString text = field.text(line.row);
        if (m_screen.formatsNumbers && field.number)
            text = COrderUtil::ConvertNumber(text);
        std::optional<COLORREF> color;
        // Only the totals row sets a colour: a profit column takes it from the total gains, the
        // others take kTotalsColor. Data rows leave it unset.
        if (line.row.total)
            color = field.profit ? ProfitColor(ToDouble(line.row.gains)) : kTotalsColor;
        return {.text = std::move(text), .color = color, .bold = line.row.total};
    }

    // The figures as they came, not as they are drawn.
    CString GetCellText(int row, int item) override
    {
        // A grid row is not an index into m_entries; GetLine leads from the one to the other. A
        // row without a line, and the check column, give a single blank.
        const Line* line = GetLine(row);
        if (!line || item < 0 || item >= std::ssize(m_screen.fields) || !m_screen.fields[item].text)
            return " ";
        return m_screen.fields[item].text(m_entries[line->entry].row);
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        const bool known = item >= 0 && item < std::ssize(m_screen.fields) && m_screen.fields[item].sortKey;
        return {known ? m_screen.fields[item].sortKey(m_entries[entry].row) : SortKey{}, {}};
    }

    COrder GetEntryOrder(int entry) const override
    {
        const WarrantSumRow& row = m_entries[entry].row;
        return {.symbol = row.baseSymbol, .symbolName = row.baseName, .accountId = row.account};
    }

    // Ticks.

    int GetCheckColumn() const override { return m_screen.checks ? kCheckItem : -1; }

    bool IsRowChecked(int row) const override
    {
        const Line* line = GetLine(row);
        return line && m_entries[line->entry].checked && !m_entries[line->entry].row.total;
    }

    void CheckAllRows(bool checked) override
    {
        // The flag comes out false for the totals row whatever is asked, so ticking all rows never
        // marks it.
        for (Entry& entry : m_entries)
            entry.checked = checked && !entry.row.total;
        m_report.RedrawControl();
    }

    void OnRowButton(const ReportNotify& notify)
    {
        const Line* line = GetLine(notify.row);
        if (!line || notify.item != kCheckItem || m_entries[line->entry].row.total)
            return;
        m_entries[line->entry].checked = !m_entries[line->entry].checked;
        m_report.RedrawControl();
    }

    // The distinct underlyings of the ticked rows go to the trade dialog as one order.
    void HandOverUnderlyings()
    {
        // The host, its trade bar or an active dialog may each be missing. Without a dialog the
        // hand-over ends quietly, before anything is collected or logged.
        CTradeBar* bar = GetQvtViewFace() ? GetQvtViewFace()->GetTradeBar() : nullptr;
        CTradeBarCtxInterface* dialog = bar ? bar->GetActiveTradeDlgInterface() : nullptr;
        if (!dialog)
            return;
        std::vector<const WarrantSumRow*> ticked;
        for (const Entry& entry : m_entries) {
            if (entry.checked && !entry.row.total)
                ticked.push_back(&entry.row);
        }
        const CString symbols = JoinUnderlyings(ticked);
        GetLogMgr()->WriteLog("CViewVorlWarrIntegrate", "GetSellTarget", symbols);
        // An empty list of symbols is logged above but not passed on, so the dialog's order is
        // left alone.
        if (!symbols.empty())
            dialog->SetOrder({.symbol = symbols, .textTag = kIntegrateTag});
    }

    // Refers to kGains or kFunds, which live as long as the program. The constructor binds it from
    // a pointer without a test, so that pointer must not be null.
    const SumScreen& m_screen;
    std::vector<Entry> m_entries; // reply order, group after group; the totals row last
    CQueryChain<AccountStep> m_chain;
};

const ViewClass<CViewVorlWarrGains> kGainsClass{"CViewVorlWarrGains", kWarrantExpertFamily, "權證損益試算", &kGains};
const ViewClass<CViewVorlWarrGains> kFundsClass{"CViewVorlWarrIntegrate", kWarrantExpertFamily, "權證資金表", &kFunds};

} // namespace
