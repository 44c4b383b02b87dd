#include "views/tw_orders/Budget.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Percent.h"
#include "platform/base/Xml.h"
#include "platform/trade/Fees.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeUtility.h"

#include <cmath>

namespace {

// The list price, whatever discount the customer has: the estimate errs on the safe side. The fee is cut to the
// dollar, as the bill cuts it.
constexpr FeeRule kListFee{.rounding = MoneyRounding::TowardZero};
constexpr double kDepositStep = 100;
// A margin loan is lent in whole thousands: the customer pays the rest, so a loan not cut would put the estimate
// below the bill.
constexpr double kLoanStep = 1000;
// Gold is ordered in taels and priced by the mace.
constexpr double kMacePerTael = 10;

// A market order is taken at the highest price that it could get.
double PriceToExpect(const COrder& order, const BudgetQuote& quote)
{
    if (order.tradeType == TradeType::FixedPrice)
        return quote.lastPrice;
    if (order.priceKind == PriceKind::LimitUp || order.priceKind == PriceKind::Market)
        return quote.limitUp;
    return order.priceKind == PriceKind::LimitDown ? quote.limitDown : order.price;
}

// Nothing for an order that takes no cash. A purchase pays its fee on top; a short sale pays only its deposit, as
// its fee and tax come out of the proceeds that the broker keeps.
std::optional<double> CashFor(const COrder& order, double value, const BudgetQuote& quote)
{
    // The bill cuts the traded amount to the dollar before it charges anything on it.
    const double amount = CutToDollar(value);
    const double fee = Fee(kListFee, amount);
    if (order.orderType == OrderType::Cash && order.side == Side::Buy)
        return amount + fee;
    if (order.orderType == OrderType::Margin && order.side == Side::Buy) {
        const double loan = CutToUnit(CutToDollar(quote.marginLoanPercent * amount * kWholePerPercent), kLoanStep);
        return amount - loan + fee;
    }
    if (order.orderType == OrderType::Short && order.side == Side::Sell)
        return UpToUnit(CutToDollar(quote.shortDepositPercent * amount * kWholePerPercent), kDepositStep);
    return std::nullopt;
}

} // namespace

bool TiesUpCash(const COrder& order)
{
    return order.state == OrderState::Accepted && (order.volume != order.cancelledVolume || order.matchedVolume != 0);
}

std::optional<double> EstimateOpenAmount(const COrder& order, const BudgetQuote& quote)
{
    if (!order.Gives(OrderFigure::kOpenVolume))
        return std::nullopt;
    if (!TiesUpCash(order))
        return 0;
    const double price = PriceToExpect(order, quote);
    if (!(price > 0))
        return std::nullopt;
    double volume = static_cast<double>(SaturatingSubtract(order.volume, order.cancelledVolume));
    if (order.tradeType == TradeType::Emerging && quote.gold)
        volume *= kMacePerTael;
    return CashFor(order, volume * price, quote).value_or(0);
}

std::optional<double> EstimateOpenAmount(const COrder& order)
{
    const CStockKey* key = StockMgr()->GetPoolStockKey(order.symbol);
    if (!key)
        return std::nullopt;
    return EstimateOpenAmount(order, {.limitUp = key->GetNumber(QuoteField::LimitUp),
                                      .limitDown = key->GetNumber(QuoteField::LimitDown),
                                      .lastPrice = key->GetNumber(QuoteField::LastPrice),
                                      .marginLoanPercent = key->GetNumber(QuoteField::MarginLoanPercent),
                                      .shortDepositPercent = key->GetNumber(QuoteField::ShortDepositPercent),
                                      .gold = key->GetInfo().kind == SymbolKind::Gold});
}

std::optional<double> BudgetLeft(double budget, double used)
{
    if (!(budget > 0))
        return std::nullopt;
    return budget - used;
}

std::string WriteBudgetXml(double budget)
{
    const XmlElement data{.name = "DATA", .attributes = {{"COST", Format("%f", budget)}}};
    return CXMLHelper::WriteBig5Document({.name = "Result", .children = {data}});
}

std::optional<double> ReadBudgetXml(std::string_view bytes)
{
    const std::optional<XmlElement> root = CXMLHelper::ParseXML(CXMLHelper::DecodeDocument(bytes));
    if (!root)
        return std::nullopt;
    const XmlElement* data = root->name == "Result" ? root->Child("DATA") : nullptr;
    return data ? ToDouble(data->Attribute("COST").value_or("")) : 0;
}
