/*
 * Builds the buy pane's rows and keeps their figures in step. A warrant row starts from a parsed
 * offer and a future row from its symbol, both on top of a base order; quotes then fill the book
 * and, once per row, the level figures. ToFilterRow hands the row to the filter, and ApplyPick
 * brings the result back through SetPick, which derives volume, amount and value. The underlying's
 * price should be set before a future's first quote, since its figures are worked out from that
 * price and then kept.
 */
#include "views/warrant_agent/BuyRows.h"

#include "platform/base/FigureValue.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeViewParser.h"
#include "views/warrant_common/RowInfo.h"

namespace {

// After the figures that every warrant reply has.
constexpr int kOutstandingRate = kFirstOwnField;

// Amounts are held in units of ten thousand: 5000 dollars become 0.5.
constexpr double kAmountUnitsPerDollar = 0.0001;

} // namespace

CString BuyUnderlyingLabel(const CString& underlying)
{
    CStockKey* key = StockMgr()->GetPoolStockKey(underlying);
    // An underlying missing from the pool is labelled without a name, from its code alone.
    return UnderlyingLabel(key ? std::optional(key->GetInfo().name) : std::nullopt, SymbolCode(underlying));
}

// Remembers just the last underlying, which is enough when offers on the same one follow each
// other. The reference points at the member, so a call for another underlying changes the text
// behind it; copy it to keep it.
const CString& CUnderlyingLabels::Of(const CString& underlying)
{
    if (!m_underlying || *m_underlying != underlying) {
        m_label = BuyUnderlyingLabel(underlying);
        m_underlying = underlying;
    }
    return m_label;
}

std::optional<std::vector<WarrantOffer>> ParseWarrantOffers(const CString& reply)
{
    // OutstandingRate is added after the figures common to warrant replies, and kOutstandingRate
    // must stay its position in that table. A reply that cannot be parsed gives nullopt, while one
    // without rows gives an empty list.
    const std::optional<ReplyRows> rows =
        CTradeViewParser::ParseXml_Data1(reply, WarrantFieldTable("ID", {{"OutstandingRate"}}));
    if (!rows)
        return std::nullopt;
    std::vector<WarrantOffer> offers;
    offers.reserve(rows->size());
    for (const ReplyRow& row : *rows)
        offers.push_back({ReadWarrantFigures(row), row[kOutstandingRate]});
    return offers;
}

int BuyRow::VolumeUnit() const
{
    // A future counts one per unit. For a warrant the order's unit is raised to at least 1, so
    // that a unit of 0 does not turn every pick into a volume of 0.
    return IsFuture() ? 1 : std::max(order.GetVolUnit(), 1);
}

// Looks at the side the order would trade against: bids for a sold future, asks for everything
// else. The level counts from zero and must lie within the book.
std::optional<double> BuyRow::TakeBidOrAsk(int level) const
{
    const auto& side = IsSoldFuture() ? book.bids : book.asks;
    return side[static_cast<size_t>(level)].price;
}

std::optional<int> BuyRow::TakeVolume(int level) const
{
    const auto& side = IsSoldFuture() ? book.bids : book.asks;
    return side[static_cast<size_t>(level)].volume;
}

// Changes price, units and everything derived from them together, so other code should not set
// them singly. A warrant at 1.25 with 4 units of 1000 has a volume of 4000 and an amount of 0.5;
// with an effective leverage of 6 its value is 3. A future also multiplies by its contract
// multiplier.
void BuyRow::SetPick(double price, int pickedUnits)
{
    units = pickedUnits;
    order.price = price;
    // Widened before multiplying, so that many units times a large unit size do not overflow an
    // int.
    order.volume = std::int64_t{pickedUnits} * VolumeUnit();
    amount = IsFuture() ? price * static_cast<double>(order.volume) * multiplier * kAmountUnitsPerDollar
                        : price * static_cast<double>(order.volume) * kAmountUnitsPerDollar;
    value = effectiveLeverage ? std::optional(amount * *effectiveLeverage) : std::nullopt;
}

BuyRow MakeWarrantRow(WarrantOffer offer, int tabKind, const COrder& base, const CString& underlyingLabel)
{
    BuyRow row{.kind = BuyRowKind::Warrant, .tabKind = tabKind, .order = base};
    row.order.symbol = ListedSymbol(offer.id);
    row.order.dealKind = DealKind::Stock;
    row.order.tradeType = TradeType::RoundLot;
    row.order.side = Side::Buy;
    if (CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol)) {
        row.order.symbolName = key->GetInfo().name;
        // The hedge factor is read only when the pool knows the symbol; otherwise it keeps its
        // default.
        row.hedgeFactor = key->GetNumber(QuoteField::WarrantHedgeFactor);
    }
    row.underlying = offer.underlying;
    row.underlyingLabel = underlyingLabel;
    row.effectiveLeverage = ToFigure(Trim(offer.leverage));
    row.issuer = ToInt(offer.issuer);
    const std::optional<std::int64_t> days = ToWholeFigure(Trim(offer.remainDays));
    row.remainDays = days ? std::optional(ClampToInt(*days)) : std::nullopt;
    // Moved last because the lines above still read the offer's texts.
    row.offer = std::move(offer);
    return row;
}

BuyRow MakeFutureRow(const CString& underlying, const CString& future, int tabKind, int multiplier, const COrder& base)
{
    BuyRow row{.kind = BuyRowKind::StockFuture, .tabKind = tabKind, .order = base};
    row.order.symbol = Trim(future);
    row.order.dealKind = DealKind::Futures;
    row.order.tradeType = TradeType::Futures;
    row.order.side = tabKind == 1 || tabKind == 4 ? Side::Buy : Side::Sell;
    row.order.condition = OrderCondition::Rod;
    row.order.offset = OrderOffset::None;
    CStockKey* key = StockMgr()->GetPoolStockKey(row.order.symbol);
    if (key) {
        row.order.symbolName = key->GetInfo().name;
        row.remainDays = CStockMgr2::RemainDay(key);
    }
    // Left empty when the symbol is unknown, but "0" when it is known without a day count.
    row.offer.remainDays = key ? Format("%d", row.remainDays.value_or(0)) : CString();
    // Zero and not absent, so SetPick gives a future a value of 0 and ToFilterRow still passes on
    // its leverage per spread.
    row.effectiveLeverage = 0.0;
    row.underlying = Trim(underlying);
    row.underlyingLabel = BuyUnderlyingLabel(row.underlying);
    row.multiplier = multiplier;
    return row;
}

// The book follows every quote, but the figures are worked out only while figuresDone is false.
// Later quotes leave spreads, ratios and the volume check as they were, until the flag is cleared.
void RefreshRowQuote(BuyRow& row, const CStockKey& key, int volumeRatioLimit)
{
    row.book = ReadBookQuote(key);
    if (row.figuresDone)
        return;
    const std::optional<double> bestBid = row.book.bids[0].price;
    if (row.IsFuture()) {
        row.figures = FuturesLevelFigures(row.underlyingPrice.value_or(0),
                                          row.IsSoldFuture() ? row.book.BidPrices() : row.book.AskPrices());
    } else {
        row.figures = WarrantLevelFigures(bestBid, row.book.AskPrices(), row.effectiveLeverage.value_or(0));
        row.referenceRatio = ReferenceRatio(bestBid, key.FindNumber(QuoteField::WarrantTheoreticalPrice));
        const CString moneyness = key.GetFieldString(QuoteField::WarrantMoneynessPercent);
        // A moneyness of "--" counts as 0, so it is filtered like a real difference of zero.
        row.priceDiffRatio = EqualsNoCase(moneyness, "--") ? 0 : ToDouble(moneyness);
        row.volumeRatioOk =
            VolumeRatioOk(volumeRatioLimit, row.book.asks[0].volume.value_or(0), row.book.bids[0].volume.value_or(0));
    }
    row.figuresDone = true;
}

// Uses the last price, or the reference price when there is no last price or it is 0, and says
// which through traded. A price that is not above zero gives nothing.
std::optional<UnderlyingNow> ReadUnderlyingNow(const CStockKey& underlying)
{
    const std::optional<int> last = underlying.GetField(QuoteField::LastPrice);
    const bool traded = last && *last != 0;
    const double price =
        traded ? underlying.GetNumber(QuoteField::LastPrice) : underlying.GetNumber(QuoteField::ReferencePrice);
    if (price <= 0)
        return std::nullopt;
    return UnderlyingNow{.price = price, .traded = traded};
}

void UpdateRowUnderlying(BuyRow& row, const std::optional<UnderlyingNow>& underlying)
{
    // Without a new price the row keeps the one it had.
    if (!underlying)
        return;
    row.underlyingPrice = underlying->price;
    row.underlyingShown = underlying->traded;
}

// Missing prices and volumes become 0 here, whereas an unknown leverage stays absent so that the
// filter can tell it from a zero. The levels hold the side that the row trades against.
FilterRow ToFilterRow(const BuyRow& row)
{
    const auto days = row.remainDays ? std::optional<double>(*row.remainDays) : std::nullopt;
    FilterRow filter{.orderPrice = row.order.price,
                     .impliedVolatility = ToFigure(Trim(row.offer.impliedVolatility)),
                     .remainDays = days,
                     .lastPrice = row.book.last.value_or(0),
                     .outstandingRate = ToFigure(Trim(row.offer.outstandingRate)),
                     .effectiveLeverage = row.effectiveLeverage,
                     .priceDiffRatio = row.priceDiffRatio,
                     .issuer = row.issuer,
                     .referenceRatio = row.referenceRatio,
                     .volumeRatioOk = row.volumeRatioOk,
                     .underlyingPrice = row.underlyingPrice.value_or(0),
                     .multiplier = row.multiplier};
    for (int level = 0; level < kFilterLevels; ++level) {
        const size_t at = static_cast<size_t>(level);
        filter.levels[at] = {.price = row.TakeBidOrAsk(level).value_or(0),
                             .volume = row.TakeVolume(level).value_or(0),
                             .spread = row.figures.spread[at],
                             .leverPerSpread =
                                 row.effectiveLeverage ? std::optional(row.figures.leverPerSpread[at]) : std::nullopt};
    }
    return filter;
}

void ApplyPick(BuyRow& row, const FilterPick& pick)
{
    row.ticked = pick.ticked;
    // A pick that is not written sets the units to 0 and leaves the price alone; the tick still
    // follows the pick.
    if (!pick.written) {
        row.SetPick(row.order.price, 0);
        return;
    }
    row.SetPick(pick.price, pick.units);
}
