// What sets one query screen apart from another, as far as data can say it.
#pragma once

#include "framework/accounts/AccountKinds.h"

// What a view leaves in the host's cache after each answer.
enum class CachePolicy
{
    None,
    Store,
    StoreAndReplay // a view that is created anew starts with that answer
};

// What the query button demands of the from and to dates.
enum class DateCheck
{
    None,
    Order, // the start not after the end
    Range,
    RangeAndSpan
};

struct ViewTraits
{
    UINT title = 0; // a string id; without one, the title that the host lists the screen under
    AccountTest accounts = IsAnyAccount;
    bool allAccountsItem = false;
    bool rememberedAccount = true; // starts with the account last chosen in a view of its market
    bool lockAccount = false;      // the account cannot be changed while a query runs
    bool autoQuery = false;        // queries whenever the trade service connects
    bool queryOnOpen = false;      // presses its query button when it opens, if the user's settings say so
    bool keepsReply = false;       // the kept answer outlasts a disconnection
    CachePolicy cache = CachePolicy::None;
    DateCheck dateCheck = DateCheck::None;
    bool datesEndYesterday = false; // today cannot be picked

    // What the view does by itself, where most screens would otherwise write the same override.
    bool emptyOnConnect = false;       // the rows go whenever the connection changes, also when it comes back
    bool emptyOnAccountChange = false; // the user's pick of another account empties the rows
    bool emptyBeforeParse = false;     // every reply is shown on an empty grid
    bool requeryByButton = false;      // a query asked for while one ran presses the query button after it
    bool continueAlways = false;       // a query that a link asks for goes ahead even with the query button off
    bool requeryAfterOrders = false;   // orders sent from its rows are followed by a query, to show what they became
};

// A report of one stock account's standing as of now: the account stays while the query runs, the screen asks when
// it opens if the user's settings say so, the host keeps the answer, nothing of another connection, account or answer
// stays on show, and a query asked for meanwhile presses the button after it. It starts on the first account.
inline constexpr ViewTraits kStockStandingTraits{.accounts = IsStockAccount,
                                                 .rememberedAccount = false,
                                                 .lockAccount = true,
                                                 .queryOnOpen = true,
                                                 .cache = CachePolicy::Store,
                                                 .emptyOnConnect = true,
                                                 .emptyOnAccountChange = true,
                                                 .emptyBeforeParse = true,
                                                 .requeryByButton = true};

// A detail of one stock account as of now: the account stays while the query runs, the screen asks when it opens if
// the user's settings say so and the host keeps the answer. It starts on the first account.
inline constexpr ViewTraits kStockDetailTraits{.accounts = IsStockAccount,
                                               .rememberedAccount = false,
                                               .lockAccount = true,
                                               .queryOnOpen = true,
                                               .cache = CachePolicy::Store};
