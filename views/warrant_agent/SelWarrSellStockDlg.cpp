/*
 * Shows a ";"-separated list of stock codes as a grid with ticks and gives the ticked ones back in
 * the same form. SetLists has to come before the dialog opens, because OnInitDialog builds the
 * records from the two stored strings. m_selection is first the choice to start from and then,
 * once OnOK has read the ticks from the grid, the result.
 */
#include "views/warrant_agent/SelWarrSellStockDlg.h"

#include "framework/controls/ViewMessage.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"
#include "platform/report/CheckColumn.h"
#include "platform/trade/StockMgr.h"
#include "resources/warrant_agent/Forms.h"
#include "resources/warrant_agent/Strings.h"

namespace {

struct Candidate
{
    CString code;
    CString name;
    bool known = false; // the feed knows it: only such a row can be chosen
    bool ticked = false;
};

// The check column must stay first, as kCheckItem reads the ticks by that index. A candidate that
// the feed does not know shows neither code nor name.
const RecordColumn<Candidate> kColumns[] = {
    CheckColumn<Candidate, &Candidate::ticked>(IDS_COL_CHECK),
    {.caption = IDS_COL_STOCK_CODE,
     .width = 96,
     .align = Align::Left,
     .cell = [](const Candidate& row) { return TextItem(row.known ? row.code : CString()); }},
    {.caption = IDS_COL_SYMBOL_NAME,
     .width = 180,
     .align = Align::Left,
     .cell = [](const Candidate& row) { return TextItem(row.name); }},
};

constexpr int kCheckItem = 0;

// Blank parts are dropped: "2330;;2317;" gives two symbols, and so does "2330; 2317".
std::vector<CString> SymbolsOf(const CString& list)
{
    std::vector<CString> symbols;
    for (const CString& part : Split(list, ';')) {
        if (!Trim(part).empty())
            symbols.push_back(Trim(part));
    }
    return symbols;
}

} // namespace

class CSelWarrSellStockDlg::Record : public CStockTradeRec
{
public:
    explicit Record(Candidate candidate) : m_row(std::move(candidate)) { AddCells(*this, kColumns, m_row); }

    const Candidate& Row() const { return m_row; }
    // Asks the check cell, not m_row.ticked, which is set before the record is built.
    bool IsTicked() const { return IsItemChecked(*this, kCheckItem); }

private:
    Candidate m_row;
};

CSelWarrSellStockDlg::CSelWarrSellStockDlg(CWnd* parent)
    : CDialog(kSelectSellStocksForm, parent), m_report(this, IDC_REPORT), m_checkAll(kCheckItem)
{
    m_report.InitHeader(ColumnLooks(kColumns));
    OnMessage(NM_REPORT_HEADER_CLICK,
              [this](const ReportNotify& notify) { m_checkAll.OnHeaderClick(m_report, notify); });
}

void CSelWarrSellStockDlg::SetLists(const CString& candidates, const CString& selection)
{
    m_candidates = candidates;
    m_selection = selection;
}

void CSelWarrSellStockDlg::OnInitDialog()
{
    const std::vector<CString> chosen = SymbolsOf(m_selection);
    for (const CString& code : SymbolsOf(m_candidates)) {
        Candidate candidate{.code = code};
        const CString symbol = code + ".TW";
        // The key is held for this look-up only. The name is copied out before the key is released
        // below, and the pointer is not used after that.
        StockMgr()->AddPoolStockKey(symbol);
        if (const CStockKey* key = StockMgr()->GetPoolStockKey(symbol)) {
            candidate.known = true;
            candidate.name = key->GetInfo().name;
            // Set only for a known stock, so an unknown one starts unticked even when it was
            // chosen before. Upper and lower case count as the same.
            candidate.ticked =
                std::ranges::any_of(chosen, [&code](const CString& one) { return EqualsNoCase(one, code); });
        }
        StockMgr()->DelPoolStockKey(symbol);
        m_report.AddRecord(std::make_unique<Record>(std::move(candidate)));
    }
    m_report.Populate();
    m_report.ExpandAll();
    m_report.AdjustColWidth();
}

void CSelWarrSellStockDlg::OnOK()
{
    CString selection;
    for (const auto& record : m_report.GetRecords()) {
        const auto* row = dynamic_cast<const Record*>(record.get());
        // An unknown row may carry a tick all the same, so it is left out here.
        if (row && row->IsTicked() && row->Row().known)
            selection += row->Row().code + ";";
    }
    m_selection = selection;
    // An empty choice keeps the dialog open, so a caller that gets Ok has at least one code.
    if (selection.empty()) {
        ShowViewMessageId(this, IDS_MSG_NO_STOCK_CHOSEN);
        return;
    }
    EndDialog(DialogResult::Ok);
}
