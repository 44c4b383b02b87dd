/*
 * Works out what the quantity and price cells of an order's row show, how far they step and what
 * their lists offer. Cells and pickers keep no order: each takes the report row and asks
 * OrderOfRow, so steps, ticks and choices follow the order in that row. A row without an order is
 * allowed and leads to a step of 1 and no quoted prices. The quantity cell and its picker share
 * GetStep, which keeps the spin and the list in the same unit.
 */
#include "platform/trade/OrderItems.h"

#include "platform/base/DigitGroups.h"
#include "platform/base/Format.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/report/NumberText.h"
#include "platform/trade/Order.h"
#include "platform/trade/PriceChoices.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"

namespace {

constexpr int kPriceDecimals = 2;
constexpr std::array kLotCounts{1, 2, 3, 4, 5, 10, 20, 30, 50, 100};
constexpr std::array kShareCounts{1, 10, 20, 50, 100, 200, 300, 500, 800, 999};

std::array<QuoteField, kQuoteLevels> Levels(QuoteField best)
{
    // Level 0 is the best quote itself, and each later entry is one level further from it.
    std::array<QuoteField, kQuoteLevels> fields;
    for (int level = 0; level < kQuoteLevels; ++level)
        fields[level] = QuoteLevel(best, level);
    return fields;
}

std::vector<PriceChoice> QuotedPrices(const COrder& order)
{
    using enum QuoteField;
    static constexpr std::array kPrices{LastPrice, DayHigh, DayLow};
    // An odd-lot order is offered the odd-lot prices first, then the ordinary high, low and last
    // price as well.
    static constexpr std::array kOddLotPrices{OddLotHigh, OddLotLow, OddLotLastPrice, OddLotTrialPrice,
                                              DayHigh,    DayLow,    LastPrice};
    const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(order.symbol);
    // A symbol without a key gives an empty list, and the picker then shows no book prices.
    if (!key)
        return {};
    if (IsOddLot(order.tradeType)) {
        return FillPriceData(*key, {Levels(OddLotBidPrice), Levels(OddLotBidVolume), Levels(OddLotAskPrice),
                                    Levels(OddLotAskVolume), kOddLotPrices});
    }
    return FillPriceData(*key, {Levels(BidPrice), Levels(BidVolume), Levels(AskPrice), Levels(AskVolume), kPrices});
}

std::optional<CStockKey> FindKey(const COrder* order)
{
    return order ? StockMgr()->GetNewStockKey(order->symbol) : std::nullopt;
}

} // namespace

const COrder* OrderOfRow(const CXTPReportRecord& row)
{
    // The pointer form of the cast gives null for a row of another class, where a cast to a
    // reference would throw.
    const auto* trade = dynamic_cast<const CStockTradeRec*>(&row);
    return trade ? trade->GetOrder() : nullptr;
}

CString CStockTradeRec::GetPriceString(const COrder& order)
{
    return CTradeFormatUtil::FormatPrice(order);
}

COLORREF CStockTradeRec::GetBSTextColor(const COrder& order, bool secondLeg)
{
    // An order of two legs has a side for each, so the caller says which leg the text belongs to.
    // A side that is neither Buy nor Sell is drawn in black.
    const Side side = secondLeg ? order.side2 : order.side;
    if (side == Side::Buy)
        return kBuyColor;
    return side == Side::Sell ? kSellColor : kBlack;
}

// The starting quantity is stored apart from the cell's value, so that the picker can still offer
// it after the user has changed the cell.
CQvtRecItemComboSpin::CQvtRecItemComboSpin(double quantity) : CSpinItem(quantity), m_firstValue(quantity)
{
    SetDP(0);
}

double CQvtRecItemComboSpin::GetStep(const COrder* order)
{
    if (!order || order->dealKind != DealKind::HongKong)
        return 1;
    // A unit size that the order carries itself wins over the symbol's lot size and saves the
    // lookup.
    if (order->unitSize >= 1)
        return order->unitSize;
    const std::optional<CStockKey> key = FindKey(order);
    // The floor of 1 matters because GetNextValue divides by the step and the modify dialog takes
    // remainders by it.
    return key ? std::max(1, key->GetInfo().lotSize) : 1;
}

double CQvtRecItemComboSpin::GetNextValue(const CXTPReportRecord& row, bool up) const
{
    const COrder* order = OrderOfRow(row);
    const double step = GetStep(order);
    const double steps = GetValue() / step;
    // Steps go to multiples of the step, not by a fixed distance. With a step of 500, a value of
    // 1200 is 2.4 steps: up gives 3 steps or 1500, down gives 2 steps or 1000. From 1000 they give
    // 1500 and 500. Going down stops at 0.
    return std::max(0.0, up ? std::floor(steps) + 1 : std::ceil(steps) - 1) * step;
}

void CQvtRecItemComboSpinButton2::SetPriceKind(PriceKind kind)
{
    m_kind = kind;
    // The value is written back unchanged to drop a set caption, which GetCaption would otherwise
    // go on showing instead of the new kind's name.
    SetValue(GetValue());
}

CQvtRecItemComboSpinButton2::CQvtRecItemComboSpinButton2(double price, PriceKind kind)
    : CSpinItem(price), m_kind(kind), m_leastDecimals(kPriceDecimals)
{}

CString CQvtRecItemComboSpinButton2::FormatPrice(double price)
{
    return FormatCellNumber(price, kPriceDecimals);
}

CString CQvtRecItemComboSpinButton2::FormatValue() const
{
    return FormatCellNumber(GetValue(), m_leastDecimals);
}

CString CQvtRecItemComboSpinButton2::GetCaption() const
{
    if (m_kind == PriceKind::Limit || HasCaption())
        return CQvtRecItemEdit::GetCaption();
    return CTradeFormatUtil::GetPriceKindString(m_kind);
}

CString CQvtRecItemComboSpinButton2::GetEditText() const
{
    // Editing a cell that shows a kind by name starts from empty text, so the number hidden behind
    // the kind is not put forward as a limit price.
    return m_kind == PriceKind::Limit ? FormatValue() : CString();
}

void CQvtRecItemComboSpinButton2::EnterValue(double value)
{
    m_kind = PriceKind::Limit;
    SetValue(value);
}

bool CQvtRecItemComboSpinButton2::PickChoice(const CellChoice& choice)
{
    // Without a kind the choice is a plain price and the base class takes it. With one, only the
    // kind changes and the cell's number stays, also for the "現價" entry, whose kind is Limit.
    if (!choice.kind)
        return CSpinItem::PickChoice(choice);
    SetPriceKind(static_cast<PriceKind>(*choice.kind));
    return true;
}

double CQvtRecItemComboSpinButton2::GetNextValue(const CXTPReportRecord& row, bool up) const
{
    const std::optional<CStockKey> key = FindKey(OrderOfRow(row));
    // The number behind a price kind is not on show, so the first step only brings up the price now.
    if (m_kind != PriceKind::Limit || GetValue() <= 0)
        return key ? CStockMgr2::GetPriceNow(&*key).price : 0;
    // Without a key the ticks are those of a default SymbolInfo.
    const SymbolInfo symbol = key ? key->GetInfo() : SymbolInfo{};
    return up ? NextPriceUp(symbol, GetValue()) : NextPriceDown(symbol, GetValue());
}

CQvtRecItemComboCond::CQvtRecItemComboCond(OrderCondition condition)
    : CQvtRecItemCombo(condition, {OrderCondition::StockRod, OrderCondition::StockIoc, OrderCondition::StockFok},
                       CTradeFormatUtil::GetCondString)
{}

CQvtRecItemComboTT::CQvtRecItemComboTT(TradeType type, std::vector<TradeType> choices)
    : CQvtRecItemCombo(type, std::move(choices), CTradeFormatUtil::GetTradeTypeString)
{}

std::vector<CellChoice> CQvtVolPicker::GetChoices(const CQvtRecItemEdit& cell, const CXTPReportRecord& row) const
{
    const COrder* order = OrderOfRow(row);
    std::vector<CellChoice> choices;
    const auto offer = [&](double quantity, CString note) {
        // Quantities that are not positive or that the cell would refuse are left out, so the list
        // can be shorter than the table of counts.
        if (quantity > 0 && cell.IsInRange(quantity))
            choices.push_back({GroupDigits(FormatCellNumber(quantity)), std::move(note), quantity});
    };

    const auto* spin = dynamic_cast<const CQvtRecItemComboSpin*>(&cell);
    // A cell of another class has no first value. The 0 is dropped by the lambda and matches no
    // product in the loop below.
    const double first = spin ? spin->GetFirstValue() : 0;
    offer(first, "原數量");

    const double step = CQvtRecItemComboSpin::GetStep(order);
    // Share counts are for orders counted in single shares. A Hong Kong order with a board lot of
    // 500 has a step of 500 and uses the lot counts, which gives 500, 1000, 1500 and so on.
    const bool inShares = step == 1 && order && order->GetVolUnitType() == VolUnitType::Shares;
    for (const int count : inShares ? kShareCounts : kLotCounts) {
        // The first quantity already heads the list and must not appear twice.
        if (count * step != first)
            offer(count * step, {});
    }
    return choices;
}

std::vector<CellChoice> CQvtPricePicker2::GetChoices(const CQvtRecItemEdit& cell, const CXTPReportRecord& row) const
{
    const COrder* order = OrderOfRow(row);
    std::vector<CellChoice> choices;
    const auto offerKind = [&](PriceKind kind) {
        choices.push_back({.text = CTradeFormatUtil::GetPriceKindString(kind), .kind = static_cast<int>(kind)});
    };

    const auto* price = dynamic_cast<const CQvtRecItemComboSpinButton2*>(&cell);
    if (price && price->IsButtonEnabled()) {
        choices.push_back({.text = "現價", .kind = static_cast<int>(PriceKind::Limit)});
        // A row without an order is offered the kinds too; only a known Hong Kong order is denied
        // them.
        if (!order || order->dealKind != DealKind::HongKong) {
            for (const PriceKind kind : {PriceKind::LimitUp, PriceKind::LimitDown, PriceKind::Reference})
                offerKind(kind);
            if (m_marketPrice)
                offerKind(PriceKind::Market);
        }
    }
    if (order) {
        for (const PriceChoice& quoted : QuotedPrices(*order)) {
            choices.push_back({GroupDigits(CQvtRecItemComboSpinButton2::FormatPrice(quoted.price)),
                               quoted.volume > 0 ? Format("%s (%d)", quoted.label, quoted.volume) : quoted.label,
                               quoted.price});
        }
    }
    return choices;
}
