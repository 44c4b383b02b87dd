// The invented customer: accounts, and what they held when the day began.
#pragma once

#include "platform/base/Export.h"
#include "platform/trade/TradeService.h"

namespace Customer {

inline constexpr const char* kServiceId = "SIM";
inline constexpr const char* kUserId = "A100000001";

// Stock accounts of the first group.
inline constexpr const char* kMainAccount = "9A01-1234567";
inline constexpr const char* kSavingsAccount = "9A01-1234580";
// Stock accounts of the second group.
inline constexpr const char* kBranchAccount = "9A07-7654321";
inline constexpr const char* kFamilyAccount = "9A07-7654334";

inline constexpr const char* kFuturesAccount = "F901-2468013";
inline constexpr const char* kHongKongAccount = "H901-1357924";

// In the order above.
QV_EXPORT const std::vector<TradeAccountRec>& Accounts();
QV_EXPORT const TradeAccountRec* FindAccount(const CString& accountId);

struct Position
{
    CString accountId;
    CString symbol;      // symbol id
    OrderType orderType; // Cash, Margin or Short
    std::int64_t shares; // an odd lot is the part below a board lot
    // In the symbol's currency, of the shares bought before the trades that the sample past tells (all of them when
    // it tells none): one old trade, at a price that the market could trade at.
    double price;
};

// Before any of today's orders.
std::vector<Position> OpeningPositions(const CString& accountId);

// The customer trades online at six tenths of the broker's list fee, which every bill of Taiwan stocks charges; the
// transaction taxes are the law's. The service announces the list rate, which the estimates before an order charge to
// err on the safe side.
inline constexpr double kFeeTenthsOfList = 6;
TaxAndFee Rates();

// The customer's trade service: disconnected, and without a server object or footers.
CTradeServiceInterface DescribeService();
// The service's name for a currency, or else its id.
CString CurrencyName(const CString& id);

} // namespace Customer

// The result codes of the simulated server; the service has a text for each.
namespace ResultCode {
inline constexpr int UnknownService = 9001;
inline constexpr int UnknownAccount = 9002;
inline constexpr int BadRequest = 9003;
inline constexpr int NoSuchOrder = 9004;
inline constexpr int Busy = 9005;
} // namespace ResultCode
