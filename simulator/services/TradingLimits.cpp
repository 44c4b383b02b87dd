// An account's trading limits. What is granted stays in the sample file; what the electronic limit has used is what
// today's orders come to, and what the margin and short-sale limits have used is the loans and short-sale deposits of
// the account's open positions, as the margin screens list them.
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Xml.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "simulator/OpenPositions.h"

namespace {

struct CreditUsed
{
    std::int64_t loans = 0;    // of the margin purchases
    std::int64_t deposits = 0; // of the short sales
};

// Each position's figure as the margin screens show it: to the dollar.
CreditUsed CreditUsedBy(const ServiceCall& call)
{
    CreditUsed used;
    for (const OpenPosition& position : OpenPositionsOf(call, call.AccountId())) {
        if (position.kind == OrderType::Margin)
            used.loans += COrderUtil::Double2Long(position.loanOrCollateral);
        else if (position.kind == OrderType::Short)
            used.deposits += COrderUtil::Double2Long(position.ownFunds);
    }
    return used;
}

// Today's stock orders of the account in Taiwan dollars, bought or sold: what their fills came to, and their open
// parts at their prices. What was cancelled or refused uses nothing. The limit is in Taiwan dollars, so an order in
// another currency uses none of it.
std::int64_t ElectronicUsedBy(const ServiceCall& call)
{
    double amount = 0;
    for (const BookOrder* order : call.book.GetOrders(call.AccountId())) {
        const std::optional<SymbolInfo> symbol = call.feed.FindSymbol(order->symbol);
        const bool homeCurrency = symbol && symbol->currency == kHomeCurrency;
        if (order->marketKind == MarketKind::Stock && order->state == OrderState::Accepted && homeCurrency)
            amount += order->MatchedAmount() + order->price * static_cast<double>(order->OpenVolume());
    }
    return COrderUtil::Double2Long(amount);
}

// A limit that the row grants is used by that much, and the rest is left.
void Use(XmlElement& row, const char* granted, const char* used, const char* left, std::int64_t amount)
{
    const std::optional<CString> limit = row.Attribute(granted);
    if (!limit)
        return;
    row.attributes[used] = Format("%lld", static_cast<long long>(amount));
    row.attributes[left] = Format("%lld", static_cast<long long>(ToInt64(*limit) - amount));
}

TSReply AnswerLimits(const ServiceCall& call)
{
    TSReply reply = call.Sample("eCusfundedVoucherAmount");
    std::optional<XmlElement> root = reply.code == kResultOk ? CXMLHelper::ParseXML(reply.text) : std::nullopt;
    if (!root)
        return reply;
    const CreditUsed used = CreditUsedBy(call);
    const std::int64_t electronic = ElectronicUsedBy(call);
    for (XmlElement& block : root->children) {
        for (XmlElement& row : block.children) {
            Use(row, "APLEAMT", "EAMT", "AVEAMT", electronic);
            Use(row, "AVCRAMT", "CRAMT", "AVCRAMT_B", used.loans);
            Use(row, "AVDBAMT", "DBAMT", "AVDBAMT_B", used.deposits);
        }
    }
    reply.text = root->ToXml();
    return reply;
}

const CSimulatedService kLimits{"eCusfundedVoucherAmount", AnswerLimits};

} // namespace
