// How one buy order is spread over several accounts of the logged-in user.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/TradeAccount.h"

#include <map>
#include <vector>

enum class AllotMode
{
    None = 0,
    Equal = 1,
    Percent = 2
};

struct AccountAllot
{
    double ratio = 0; // share of the trading units
    CString accountId;
    CString accountText;
    CString secondId;
};

// Ordered by the key as written in the text (the account id), byte by byte; the greatest key takes what is left.
struct Allotment
{
    AllotMode mode = AllotMode::None;
    std::map<CString, AccountAllot> accounts;
};

// The text: the mode, then for mode 2 pairs of account id and whole percentage, all separated by ";". An empty text
// or first field means an equal split. Only accounts of the listed ones whose owner is `loginId` take part; an
// equal split divides by those accounts, not by every account of the list.
Allotment BuildAllotment(const CString& text, const std::vector<const TradeAccountRec*>& accounts,
                         const CString& loginId);

struct AllottedShare
{
    const AccountAllot* account;
    std::int64_t units;
};

// The trading units of each account; an account whose share is below one unit gets none, except the last, which
// gets the rest even when that is 0 or less (the order checks refuse such a copy).
std::vector<AllottedShare> DivideUnits(const Allotment& allotment, std::int64_t units);

// Copies of the order for each share, with the account filled in and split at the order limit. A volume unit below
// 1 counts as 1.
std::vector<COrder> AllotOrder(const Allotment& allotment, const COrder& order, int volumeUnit);
