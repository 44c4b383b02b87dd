#include "platform/trade/SendReport.h"

#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeBarStrings.h"
#include "platform/trade/TradeFormatUtil.h"

#include <vector>

namespace {

// A batch that is larger lists only its counts and its refusals: a box of a hundred taken orders says nothing that the
// counts do not, and the rows of the day's orders hold their numbers.
constexpr std::size_t kListedTakenOrders = 10;

// What an instruction asks of the order's volume: a reduction takes off its own amount.
std::int64_t VolumeOf(const COrder& order, OrderAction action)
{
    return action == OrderAction::Reduce ? order.reduceVolume : order.volume;
}

// A new order is a 委託; every other instruction goes by its own name.
CString InstructionText(OrderAction action)
{
    return action == OrderAction::New ? CString("委託") : CTradeFormatUtil::GetActionString(action);
}

} // namespace

CString OrderTermsText(const COrder& order, OrderAction action)
{
    const bool ofOpenVolume = action != OrderAction::New && action != OrderAction::Reduce;
    const std::int64_t open = order.GetOpenVolume();
    const std::int64_t volume = !ofOpenVolume || open <= 0 ? VolumeOf(order, action) : open;
    // An order of a reply that gives no value for its price or for the volumes that make what is open is named by
    // neither: a cancellation needs none of them, and a made-up 0 would tell the trader a wrong order. A new price is
    // typed, so a change always names it.
    const bool priced = order.Gives(OrderFigure::Price) || action == OrderAction::ChangePrice ||
                        action == OrderAction::Amend || action == OrderAction::New;
    const bool sized = !ofOpenVolume || action == OrderAction::Amend || order.Gives(OrderFigure::kOpenVolume);
    std::vector<CString> terms;
    // The legs carry their own sides; the price is the spread's.
    if (IsTwoLeg(order.dealKind)) {
        terms.push_back(CTradeFormatUtil::FormatOrderSymbol(order));
    } else {
        terms.push_back(COrderUtil::FormatBSString(order.side));
        terms.push_back(order.FormatSymbolString());
    }
    if (priced)
        terms.push_back(CTradeFormatUtil::FormatPrice(order));
    if (sized)
        terms.push_back(CTradeFormatUtil::FormatVolume(order, volume));
    return Join(terms, " ");
}

CString RefusalText(const RefusedOrder& refused)
{
    if (refused.code.empty() || refused.reason.empty())
        return refused.code + refused.reason;
    return refused.code + " " + refused.reason;
}

CString TakenText(const COrder& order, OrderAction action, const TakenOrder& taken)
{
    const CString terms = OrderTermsText(order, action);
    return Format(LoadStringById(IDS_ORDER_TAKEN), InstructionText(action),
                  taken.orderNo.empty() ? terms
                                        : Format(LoadStringById(IDS_ORDER_NUMBER), taken.orderNo) + " " + terms);
}

CString RefusedText(OrderAction action, const RefusedOrder& refused)
{
    return Format(LoadStringById(IDS_ORDER_REFUSED), InstructionText(action), RefusalText(refused));
}

SendReport DescribeSend(const std::vector<COrder>& batch, OrderAction action, const SendResult& sent)
{
    if (sent.count <= 0 || batch.empty())
        return {};
    const bool refused = !sent.refused.empty();
    if (batch.size() == 1)
        return {refused ? RefusedText(action, sent.refused.front())
                        : TakenText(batch.front(), action, sent.taken.front()),
                refused};
    std::vector<CString> lines = {Format(LoadStringById(IDS_SEND_COUNTS), InstructionText(action), batch.size(),
                                         sent.taken.size(), sent.refused.size())};
    for (const RefusedOrder& order : sent.refused)
        lines.push_back(Format(LoadStringById(IDS_SEND_REFUSED_LINE), order.index + 1,
                               batch.at(order.index).FormatSymbolString(), RefusalText(order)));
    if (batch.size() <= kListedTakenOrders) {
        for (const TakenOrder& order : sent.taken)
            lines.push_back(TakenText(batch.at(order.index), action, order));
    }
    return {Join(lines, "\n"), refused};
}
