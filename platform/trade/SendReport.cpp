#include "platform/trade/SendReport.h"

#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeBarStrings.h"
#include "platform/trade/TradeFormatUtil.h"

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
    const std::int64_t open = order.GetOpenVolume();
    const std::int64_t volume =
        action == OrderAction::New || action == OrderAction::Reduce || open <= 0 ? VolumeOf(order, action) : open;
    const CString price = CTradeFormatUtil::FormatPrice(order);
    const CString size = CTradeFormatUtil::FormatVolume(order, volume);
    // The legs carry their own sides; the price is the spread's.
    if (IsTwoLeg(order.dealKind))
        return Format("%s %s %s", CTradeFormatUtil::FormatOrderSymbol(order), price, size);
    return Format("%s %s %s %s", COrderUtil::FormatBSString(order.side), order.FormatSymbolString(), price, size);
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
