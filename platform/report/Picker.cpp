#include "platform/report/Picker.h"

#include "platform/base/Format.h"
#include "platform/report/NumberText.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/PriceChoices.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeFormatUtil.h"

namespace {

constexpr std::array kLotCounts{1, 2, 3, 4, 5, 10, 20, 30, 50, 100};
constexpr std::array kShareCounts{1, 10, 20, 50, 100, 200, 300, 500, 800, 999};

std::array<QuoteField, kQuoteLevels> Levels(QuoteField best)
{
    std::array<QuoteField, kQuoteLevels> fields;
    for (int level = 0; level < kQuoteLevels; ++level)
        fields[level] = QuoteLevel(best, level);
    return fields;
}

std::vector<PriceChoice> QuotedPrices(const COrder& order)
{
    using enum QuoteField;
    static constexpr std::array kPrices{LastPrice, DayHigh, DayLow};
    static constexpr std::array kOddLotPrices{OddLotHigh, OddLotLow, OddLotLastPrice, OddLotTrialPrice,
                                              DayHigh,    DayLow,    LastPrice};
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(order.symbol);
    if (!key)
        return {};
    if (IsOddLot(order.tradeType)) {
        return FillPriceData(*key, {Levels(OddLotBidPrice), Levels(OddLotBidVolume), Levels(OddLotAskPrice),
                                    Levels(OddLotAskVolume), kOddLotPrices});
    }
    return FillPriceData(*key, {Levels(BidPrice), Levels(BidVolume), Levels(AskPrice), Levels(AskVolume), kPrices});
}

} // namespace

std::vector<CellChoice> CQvtVolPicker::GetChoices(const CQvtRecItemEdit& cell, const COrder* order) const
{
    std::vector<CellChoice> choices;
    const auto offer = [&](double quantity, CString note) {
        if (quantity > 0 && cell.IsInRange(quantity))
            choices.push_back({COrderUtil::ConvertNumber(FormatCellNumber(quantity)), std::move(note), quantity});
    };

    const auto* spin = dynamic_cast<const CQvtRecItemComboSpin*>(&cell);
    const double first = spin ? spin->GetFirstValue() : 0;
    offer(first, "原數量");

    const double step = CQvtRecItemComboSpin::GetStep(order);
    const bool inShares = step == 1 && order && order->GetVolUnitType() == VolUnitType::Shares;
    for (const int count : inShares ? kShareCounts : kLotCounts) {
        if (count * step != first)
            offer(count * step, {});
    }
    return choices;
}

std::vector<CellChoice> CQvtPricePicker2::GetChoices(const CQvtRecItemEdit& cell, const COrder* order) const
{
    std::vector<CellChoice> choices;
    const auto offerKind = [&](PriceKind kind) {
        choices.push_back({.text = CTradeFormatUtil::GetPriceKindString(kind), .priceKind = kind});
    };

    const auto* price = dynamic_cast<const CQvtRecItemComboSpinButton2*>(&cell);
    if (price && price->IsButtonEnabled()) {
        choices.push_back({.text = "現價", .priceKind = PriceKind::Limit});
        if (!order || order->dealKind != DealKind::HongKong) {
            for (const PriceKind kind : {PriceKind::LimitUp, PriceKind::LimitDown, PriceKind::Reference})
                offerKind(kind);
            if (m_marketPrice)
                offerKind(PriceKind::Market);
        }
    }
    if (order) {
        for (const PriceChoice& quoted : QuotedPrices(*order)) {
            choices.push_back({COrderUtil::ConvertNumber(CQvtRecItemComboSpinButton2::FormatPrice(quoted.price)),
                               quoted.volume > 0 ? Format("%s (%d)", quoted.label, quoted.volume) : quoted.label,
                               quoted.price});
        }
    }
    return choices;
}
