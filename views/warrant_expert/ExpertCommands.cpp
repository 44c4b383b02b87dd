// The user's commands on an expert tab's rows: a price choice for every row, a volume set or halved on the ticked
// ones, a price or volume typed into a row, and the ticked warrants added to a symbol group.
#include "views/warrant_expert/WarrExpertView.h"

#include "framework/dialogs/SymbolGroupDlg.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/report/EditItems.h"
#include "platform/trade/StockMgr.h"
#include "views/warrant_common/PaneMessages.h"

namespace {

// A typed volume of this many characters is more than any filter allows.
constexpr size_t kTooLongVolume = 5;
constexpr int kSetVolume = 1;

constexpr const char* kMsgEnterVolume = "請輸入委託量!!";
constexpr const char* kMsgVolumeTooLong = "委託量超過限定額度!!";
constexpr const char* kMsgBadVolume = "請輸入有效委託量!!";

} // namespace

// A price choice reaches every row, ticked or not; a limit price of 0 (a book without that price) unticks it.
void CWarrExpertView::ApplyPriceChoice(int choice)
{
    for (CExpertRec* record : SyncedRecords()) {
        ExpertRow& row = record->Row();
        CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol);
        if (!key)
            continue;
        key->UpdateQuote();
        UpdateRow(row, *key);
        const BookLevel& first = Buying() ? row.book.asks[0] : row.book.bids[0];
        SetExpertPrice(row, ChoosePrice(m_pane.side, choice, first.price.value_or(0), row.book.last.value_or(0),
                                        CStockMgr2::GetPriceByField(key, QuoteField::LimitUp)));
        if (row.price.kind == ExpertPriceKind::Limit && row.price.price <= 0)
            row.ticked = false;
    }
    RefreshRows();
}

void CWarrExpertView::OnSetVolume()
{
    const CString text = Trim(m_volumeEdit.GetWindowText());
    if (text.empty()) {
        TellTrader(this, kMsgEnterVolume);
        return;
    }
    if (text.size() >= kTooLongVolume) {
        TellTrader(this, kMsgVolumeTooLong);
        return;
    }
    const int units = ToInt(text);
    if (units <= 0) {
        TellTrader(this, kMsgBadVolume);
        return;
    }
    ApplyVolume(kSetVolume, units);
}

// The volume commands reach the ticked rows only; a row left without volume is unticked.
void CWarrExpertView::ApplyVolume(int mode, int typed)
{
    for (CExpertRec* record : SyncedRecords()) {
        ExpertRow& row = record->Row();
        if (!row.ticked || (!Buying() && row.holding == 0))
            continue;
        const std::optional<int> units =
            ExpertVolume(mode, row.units, typed, Buying() ? std::nullopt : std::optional<int>(row.holding));
        if (!units)
            continue;
        SetExpertUnits(row, *units);
        if (*units == 0)
            row.ticked = false;
    }
    RefreshRows();
}

void CWarrExpertView::OnRowClick(const ReportNotify& notify)
{
    m_clickedSymbol.clear();
    auto* record = dynamic_cast<CExpertRec*>(notify.record);
    if (!record)
        return;
    ExpertRow& row = record->Row();
    m_clickedSymbol = row.order.symbol;
    // A click into the price takes it as the limit price that it shows.
    if (notify.item == m_items.price) {
        row.ticked = record->IsTicked();
        SetExpertPrice(row, LimitPrice(record->GetItem<CQvtRecItemEdit>(m_items.price)->GetValue()));
        record->Refresh(Editable());
        m_report.RedrawControl();
        UpdateFooter();
    }
}

void CWarrExpertView::OnValueChanged(const ReportNotify& notify)
{
    auto* record = dynamic_cast<CExpertRec*>(notify.record);
    if (!record)
        return;
    ExpertRow& row = record->Row();
    row.ticked = record->IsTicked();
    if (notify.item == m_items.price) {
        SetExpertPrice(row, LimitPrice(record->GetItem<CQvtRecItemEdit>(m_items.price)->GetValue()));
    } else if (notify.item == m_items.lots) {
        const int typed = record->GetItem<CQvtRecItemEdit>(m_items.lots)->GetWholeValue();
        // What is typed into a holding's volume never sells more than the holding.
        SetExpertUnits(row, Buying() ? typed : ClampToHolding(typed, row.holding));
    }
    record->Refresh(Editable());
    m_report.RedrawControl();
    UpdateFooter();
}

// The ticked rows' warrants go into one of the user's symbol groups.
void CWarrExpertView::AddTickedToGroup()
{
    std::vector<CString> symbols;
    for (CExpertRec* record : Records()) {
        if (record->IsTicked())
            symbols.push_back(record->Row().order.symbol);
    }
    if (!symbols.empty())
        DoGroupSymbolAdd(this, Join(symbols, ","));
}
