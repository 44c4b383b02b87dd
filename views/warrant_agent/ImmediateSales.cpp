/*
 * Turns the gathered rows that no round has taken yet into orders, in one pass. Each row gets its
 * book read, its levels laid out and a price and lots from PickSell, and then has to pass the
 * limits before it is split into orders. Rows are changed in place, so the caller also finds the
 * pick and the profit on rows that give no order.
 */
#include "views/warrant_agent/ImmediateSales.h"

#include "platform/trade/StockMgr.h"
#include "views/warrant_common/OrderSplit.h"

std::vector<COrder> PickImmediateSales(std::vector<SellRow>& gathered, SellSendMode mode, const CWarrantArgv& argv)
{
    const bool appended = mode == SellSendMode::AppendIoc;
    // Futures passed over in these two modes are not marked, so a later call in another mode can
    // still take them.
    const bool futuresToo = !appended && mode != SellSendMode::DelayIoc;
    const OrderCondition condition = mode == SellSendMode::DelayIoc ? OrderCondition::Rod : OrderCondition::StockIoc;
    const SpreadRange range = SellSpreadRange(argv.spreadLow, argv.spreadHigh, appended, argv.spreadAdd);
    std::vector<COrder> orders;
    for (SellRow& row : gathered) {
        if (row.processed || (row.IsFuture() && !futuresToo))
            continue;
        // Set before the look-up and the limits, so a row without a quote key, without lots or
        // turned down by a limit is used up too.
        row.processed = true;
        const CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol);
        if (!key)
            continue;
        row.book = ReadBookQuote(*key);
        // A holding whose lots the reply does not give is not sold.
        if (!row.availableLots) {
            row.ClearPick();
            continue;
        }
        const int target = SellTargetLots(*row.availableLots, argv.sellRatio);
        std::vector<PickLevel> levels;
        int levelCount = argv.priceLevels;
        if (row.IsFuture()) {
            // The level count limits the pick only; the list still holds the whole book.
            levelCount = argv.futures[row.ClosesAtAsk() ? FuturesSetting::BoughtLevels : FuturesSetting::SoldLevels];
            for (int level = 0; level < kBookLevels; ++level)
                levels.push_back({.price = row.CloseLevel(level).price, .volume = row.CloseLevel(level).volume});
        } else {
            const std::array<double, kBookLevels> spreads =
                WarrantSpreads(row.book.asks[0].price, row.book.BidPrices());
            for (int level = 0; level < kBookLevels; ++level) {
                const BookLevel& bid = row.book.bids[static_cast<size_t>(level)];
                levels.push_back(
                    {.spread = spreads[static_cast<size_t>(level)], .price = bid.price, .volume = bid.volume});
            }
        }
        // A future's levels carry no spread, so it gets an empty range instead of the warrants'
        // one.
        const SellPick pick = PickSell(row.IsFuture() ? PickForm::ImmediateFuture : PickForm::ImmediateStock, levels,
                                       levelCount, row.IsFuture() ? SpreadRange{} : range, target, *row.availableLots);
        row.SetPick(pick.price, pick.lots);
        row.profit = row.ProfitNow();
        // A row whose profit is unknown is tested as 0 percent.
        row.picked = WithinVolumeRatio(argv.volumeRatioLimit, row.book.bids[0].volume, row.book.asks[0].volume) &&
                     WithinProfitLimit(argv.profitLimit, argv.profitDirection, row.profit ? row.profit->percent : 0);
        if (!row.picked || row.lots <= 0 || row.order.price <= 0)
            continue;
        COrder order = row.order;
        order.priceKind = PriceKind::Limit;
        // The stock conditions do not fit a future, which has its own IOC.
        order.condition = row.IsFuture() ? OrderCondition::Ioc : condition;
        for (COrder& piece : SplitOrder(order))
            orders.push_back(std::move(piece));
    }
    return orders;
}
