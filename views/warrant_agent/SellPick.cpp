// The sell pane's pick: the price and the part of the holding over the bid levels, run again after a round, by hand
// in edit mode, for another sell ratio, and on the cells typed in.
#include "views/warrant_agent/WarrViewR.h"

#include "framework/Library.h"
#include "platform/base/Numbers.h"
#include "platform/report/EditItems.h"
#include "platform/trade/StockMgr.h"
#include "views/warrant_agent/SellRecord.h"
#include "views/warrant_common/PaneMessages.h"
#include "views/warrant_common/RowInfo.h"

#include <algorithm>

namespace {

using namespace sell_pane;

constexpr const char* kMsgAboveHolding = "超出可用庫存，請重新輸入委託量!!";

} // namespace

// The pick of a shown row, by its cells: the spread levels inside the range, up to the part of the holding to sell.
void CWarrViewR::PickRow(SellRow& row)
{
    row.processed = true;
    if (!row.availableLots) {
        row.ClearPick();
        return;
    }
    const int target = SellTargetLots(*row.availableLots, m_argv.sellRatio);
    std::vector<PickLevel> levels;
    for (int level = 0; level < kBookLevels; ++level) {
        const BookLevel& close = row.CloseLevel(level);
        levels.push_back({.spread = row.IsFuture() ? 0 : row.spreads[static_cast<size_t>(level)],
                          .price = close.price,
                          .volume = close.volume});
    }
    const bool appended = m_sendMode == SellSendMode::AppendIoc;
    const int levelCount =
        row.IsFuture() ? m_argv.futures[row.ClosesAtAsk() ? FuturesSetting::BoughtLevels : FuturesSetting::SoldLevels]
                       : m_argv.priceLevels;
    const SpreadRange range = row.IsFuture()
                                  ? SpreadRange{}
                                  : SellSpreadRange(m_argv.spreadLow, m_argv.spreadHigh, appended, m_argv.spreadAdd);
    const SellPick pick = PickSell(PickForm::Row, levels, levelCount, range, target, *row.availableLots);
    row.SetPick(pick.price, pick.lots);
    row.picked = !(row.IsFuture() && appended) &&
                 WithinVolumeRatio(m_argv.volumeRatioLimit, row.book.bids[0].volume, row.book.asks[0].volume) &&
                 WithinProfitLimit(m_argv.profitLimit, m_argv.profitDirection, row.profit ? row.profit->percent : 0);
}

// After a round the pick runs again on every row with the quotes of now, and ticks what it took.
void CWarrViewR::RefreshAllRows()
{
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOfGrid<Record>(*grid)) {
            record->Row().processed = false;
            UpdateRow(*record, true);
            const SellRow& row = record->Row();
            record->SetTicked(row.picked && row.order.price > 0 && row.lots > 0);
            record->Refresh(m_editMode.GetCheck());
        }
        grid->Populate();
    }
    UpdateSummary();
    EndSendMode();
    GetLogMgr()->WriteLog(kLogSource, "OnTimer", "SELL_CALC_EVENT...");
}

void CWarrViewR::ApplyEditPick(Record& record)
{
    if (!m_editMode.GetCheck())
        return;
    SellRow& row = record.Row();
    row.ticked = record.IsTicked();
    row.manual = row.ticked;
    if (row.ticked)
        row.PickBestLevel();
    record.Refresh(true);
}

void CWarrViewR::OnValueChanged(const ReportNotify& notify)
{
    auto* record = dynamic_cast<Record*>(notify.record);
    if (!record)
        return;
    SellRow& row = record->Row();
    if (notify.item == kSellCheckItem) {
        row.ticked = record->IsTicked();
        ApplyEditPick(*record);
    } else if (notify.item == kSellPriceItem) {
        row.SetPick(record->GetItem<CQvtRecItemEdit>(kSellPriceItem)->GetValue(), row.lots);
        record->Refresh(m_editMode.GetCheck());
    } else if (notify.item == kSellLotsItem) {
        int lots = record->GetItem<CQvtRecItemEdit>(kSellLotsItem)->GetWholeValue();
        if (lots > row.availableLots.value_or(0)) {
            TellTrader(this, kMsgAboveHolding);
            lots = row.availableLots.value_or(0);
        }
        row.SetPick(row.order.price, std::max(lots, 0));
        record->Refresh(m_editMode.GetCheck());
    }
    notify.report->RedrawControl();
    UpdateSummary();
}

void CWarrViewR::Recalc()
{
    if (!m_editMode.GetCheck()) {
        if (!ReadSellInputs())
            return;
        EndSendMode();
        StartRound();
        return;
    }
    ReadSellInputs();
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOfGrid<Record>(*grid)) {
            SellRow& row = record->Row();
            if (row.manual) {
                row.PickBestLevel();
            } else {
                const int lots = row.lots;
                PickRow(row);
                row.SetPick(row.order.price, lots);
            }
            record->Refresh(true);
        }
        grid->Populate();
    }
    UpdateSummary();
}

void CWarrViewR::SetSellRatio(int ratio)
{
    m_argv.sellRatio = ratio;
    for (size_t index = 0; index < m_ratios.size(); ++index)
        m_ratios[index].SetCheck(static_cast<int>(index) + 1 == ratio);
    bool any = false;
    for (CQvtReportCtrl* grid : {&m_report, &m_futReport}) {
        for (Record* record : RecordsOfGrid<Record>(*grid)) {
            if (!StockMgr()->GetPoolStockKey(record->Row().order.symbol))
                continue;
            PickRow(record->Row());
            if (grid == &m_futReport)
                record->SetTicked(record->Row().picked);
            record->Refresh(m_editMode.GetCheck());
            any = true;
        }
        grid->Populate();
    }
    if (any)
        UpdateSummary();
}
