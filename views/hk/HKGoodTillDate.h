// Hong Kong good-till-date orders, those standing now and those of earlier days, as the server lists them.
#pragma once

#include "platform/trade/Order.h"

#include <optional>
#include <vector>

struct HKGoodTillDateRow
{
    bool canCancel = false; // only an exact "Y" from the server allows it
    CString accountId;      // the server calls it the customer
    CString customerName;
    int createDate = 0; // yyyymmdd, 0 with the time when the server's text is no date and time
    int createTime = 0; // hhmmss
    int expiryDate = 0; // yyyymmdd
    Side side = Side::None;
    int market = 0; // the server's number
    CString stockId;
    CString symbolName;
    int orderTypeCode = 0;
    CString orderTypeName; // empty: named by the host from the code
    double triggerPrice = 0;
    std::optional<double> price; // these four nothing where the server gives none
    std::optional<std::int64_t> quantity;
    std::optional<std::int64_t> executed;
    std::optional<std::int64_t> unexecuted;
    CString status;
    CString statusCode;
    int settlement = 0;
    bool deletedByUser = false;
    CString orderNo;
    CString channel;
    CString errorMessage;
    CString errorCode;
    CString salesStatus;
    CString salesStatusCode;
};

// In the order of the reply; nothing for a reply that cannot be read. The history has no field that allows a
// cancellation, so its rows allow none.
std::optional<std::vector<HKGoodTillDateRow>> ParseHKGoodTillDates(const CString& reply);
// The order that a row shows and that a cancellation sends. The server knows it by its order number.
COrder MakeHKGoodTillDateOrder(const HKGoodTillDateRow& row);
// Newest order time first; rows of one time keep the order of the reply.
void ArrangeNewestFirst(std::vector<HKGoodTillDateRow>& rows);
