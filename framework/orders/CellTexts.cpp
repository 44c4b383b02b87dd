/*
 * Turns volumes, prices, amounts and times into cell texts. Amounts are first brought to the
 * precision of their currency and then pass through FormatPriceCell, which groups the digits.
 */
#include "framework/orders/CellTexts.h"

#include "platform/base/Big5.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "resources/common/Strings.h"

CString FormatVolumeCell(const COrder& order, std::int64_t volume)
{
    const int unit = order.GetVolUnit();
    // With a unit of 1000, a volume of 3000 gives "3", while 2500 is written out in shares.
    if (order.GetVolUnitType() == VolUnitType::Shares || volume % unit != 0)
        return std::to_string(volume) + LoadStringById(IDS_UNIT_SHARES);
    return std::to_string(volume / unit);
}

CString FormatPriceCell(double price, int decimals)
{
    return COrderUtil::ConvertNumber(FormatDecimals(price, decimals));
}

CString FormatAmountCell(const COrder& order)
{
    return FormatAmountCell(order, order.amount);
}

CString FormatAmountCell(const COrder& order, double amount)
{
    constexpr int kCents = 2;
    // Cut before it is formatted, so that 1234.9 goes on as 1234 and cannot be rounded up.
    if (COrderUtil::IsStockTWD(order.symbol))
        return FormatPriceCell(CTradeUtility::Truncing(amount, 0), 0);
    return FormatPriceCell(CTradeUtility::Rounding(amount, kCents), order.priceDecimals);
}

CString FormatTimeCell(CTime time, TimeWriting writing)
{
    return time.IsSet() ? time.Text(writing) : CString();
}

CString FormatTimeCell(CTime time, TimeWriting writing, int milliseconds)
{
    // Padded to three digits: 7 milliseconds read ".007".
    return time.IsSet() ? Format("%s.%03d", time.Text(writing), milliseconds) : CString();
}

SortKey MakeTextKey(const CString& text)
{
    return Big5SortKey(text);
}
