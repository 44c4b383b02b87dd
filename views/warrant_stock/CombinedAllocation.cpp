// The combined pane's prices and lots: the buy amount allocated over the buy rows, the sell rows priced into the bids
// and ticked, the rows priced again by hand, and what the user types in a row.
#include "views/warrant_stock/WarrStockViewL1.h"

#include "platform/base/Numbers.h"
#include "platform/report/EditItems.h"
#include "views/warrant_stock/CombinedColumns.h"

using namespace warr_stock;
using namespace combined_pane;

// Timer 27: every sell row is priced again as at its first quote.
void CWarrStockViewL1::PriceSellRows()
{
    for (CWarrStockViewL1Rec* record : Records()) {
        if (StockSellRow* sell = record->Row().Sell())
            RepriceHeldRow(*sell, m_sell.filter, static_cast<int>(CombinedSort(m_sell.filter.nSortMode)),
                           m_sell.depthRule);
    }
    TickSellRows();
    m_report.Populate();
    ShowEstimates();
}

// A sell row is ticked when it may be sold and has a price and a volume.
void CWarrStockViewL1::TickSellRows()
{
    if (m_side == PaneSide::Buy)
        return;
    for (CWarrStockViewL1Rec* record : Records()) {
        if (StockSellRow* sell = record->Row().Sell()) {
            TickSellRow(*sell);
            record->Refresh(EditByHand());
        }
    }
}

AllocSettings CWarrStockViewL1::BuyAllocSettings() const
{
    const WarrFilterInfo2& filter = m_buy.filter;
    // The second generation has no per-order cap, no most lots and no tick filter in its allocation; an issuer's
    // limit is in lots.
    return {.spreadLow = filter.strSpreadLow,
            .spreadHigh = filter.strSpreadHigh,
            .warrantLevels = filter.nBuyLevels,
            .totalCap = filter.nTotalCap,
            .sort = CombinedSort(filter.nSortMode),
            .depthRule = m_buy.depthRule,
            .issuerLots = m_buy.brokerLots};
}

// The buy rows are allocated anew and the sell rows ticked again.
void CWarrStockViewL1::Allocate()
{
    if (m_side != PaneSide::Sell) {
        std::vector<StockBuyRow*> rows;
        for (CWarrStockViewL1Rec* record : Records()) {
            if (StockBuyRow* buy = record->Row().Buy())
                rows.push_back(buy);
        }
        AllocateBuyRows(rows, BuyAllocSettings());
        for (CWarrStockViewL1Rec* record : Records())
            record->Refresh(EditByHand());
    }
    TickSellRows();
    m_report.Populate();
    ShowEstimates();
}

// Command 751, and timer 26 as `automatic`: a buy tab takes every quote again as its first and allocates; the
// other tabs query again when the user asks, and only redraw for the timer.
void CWarrStockViewL1::Recompute(bool byUser)
{
    if (EditByHand()) {
        RepriceByHand();
        return;
    }
    if (m_side != PaneSide::Buy) {
        if (byUser)
            QueryAgain();
        else
            m_report.RedrawControl();
        return;
    }
    for (CWarrStockViewL1Rec* record : Records()) {
        if (StockBuyRow* buy = record->Row().Buy())
            RetakeFirstQuote(*buy, CombinedSort(m_buy.filter.nSortMode), m_buy.filter.nMaxTicks);
    }
    Allocate();
    m_report.RedrawControl();
}

// By hand, the buy rows are priced at the ask of the filter's level and the sell rows at the bids as they stand,
// each keeping its lots.
void CWarrStockViewL1::RepriceByHand()
{
    const int buyLevel = m_buy.filter.nBuyLevels;
    for (CWarrStockViewL1Rec* record : Records()) {
        CombinedRow& row = record->Row();
        if (StockBuyRow* buy = row.Buy()) {
            if (buyLevel >= 1 && buyLevel <= kBookLevels)
                buy->SetPrice(buy->book.asks[static_cast<size_t>(buyLevel - 1)].price.value_or(0));
        } else if (StockSellRow* sell = row.Sell()) {
            PriceHeldRowByHand(*sell, m_sell.filter);
            sell->priced = true;
        }
        record->Refresh(true);
    }
    m_report.Populate();
    ShowEstimates();
}

void CWarrStockViewL1::OnValueChanged(const ReportNotify& notify)
{
    auto* record = dynamic_cast<CWarrStockViewL1Rec*>(notify.record);
    if (!record)
        return;
    CombinedRow& row = record->Row();
    if (notify.item == kCombinedCheckItem) {
        row.SetTicked(record->IsTicked());
    } else if (notify.item == kCombinedPriceItem) {
        const double price = record->GetItem<CQvtRecItemEdit>(kCombinedPriceItem)->GetValue();
        if (StockBuyRow* buy = row.Buy())
            buy->SetPrice(price);
        else
            row.Order().price = price;
        record->Refresh(EditByHand());
    } else if (notify.item == kCombinedLotsItem) {
        const int lots = record->GetItem<CQvtRecItemEdit>(kCombinedLotsItem)->GetWholeValue();
        bool taken = true;
        if (StockBuyRow* buy = row.Buy())
            buy->SetLots(lots);
        else
            taken = row.Sell()->SetLots(lots);
        record->Refresh(EditByHand());
        if (!taken)
            TellOverHolding();
    }
    m_report.RedrawControl();
    ShowEstimates();
}
