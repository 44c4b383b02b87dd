// The typed queries of a Hong Kong account's holdings and of its held amounts, and the release of a held amount.
#pragma once

#include "platform/proxy/HoldingQuery.h"

// A currency code as the requests carry it: at most this many bytes, cut on a character boundary.
inline constexpr std::size_t kHKCurrencyCodeBytes = 6;
CString HKCurrencyCode(const CString& code);

// What an account holds of one Hong Kong stock. Quantities are in shares.
struct KXP_HOLDING_HK
{
    int market = 1; // the server's market number
    CString accountId = {};
    CString symbol = {}; // symbol id: "0700.HK"
    CString symbolName = {};
    CString currency = "HKD";
    CString currencyName = {};
    int orderType = 0;   // the kind of order that the holding is sold with
    double unitSize = 0; // shares in a lot

    std::int64_t held = 0;        // what a sale from the row's button takes
    std::int64_t settled = 0;     // what was held before the unsettled trades
    std::int64_t yesterday = 0;   // at the close of the last trade date
    std::int64_t soldToday = 0;   // filled sales of today
    std::int64_t boughtToday = 0; // filled purchases of today
    std::int64_t sellOrdered = 0; // what today's working sell orders still take
    double sellable = 0;

    double cost = 0;           // what the holding cost, in its currency
    CString referenceValue;    // the server's valuation; a number, but sent as free text
    double unsettledBuys = 0;  // what purchases not yet settled will cost
    double unsettledSells = 0; // what sales not yet settled will bring
    bool servicePage = false;  // the stock has a page of corporate actions
    int settlement = 0;        // HKSettlement

    // Which figures the server gave. One that it leaves without a value is 0 above, as sales take it, and is shown
    // as none, counted in no total and sold from nowhere.
    struct Given
    {
        bool held = true;
        bool yesterday = true;
        bool soldToday = true;
        bool boughtToday = true;
        bool sellOrdered = true;
        bool sellable = true;
        bool cost = true;
        bool unsettledBuys = true;
        bool unsettledSells = true;
    };
    Given given = {};

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceHKQueryHolding = "HKQueryHolding";
std::shared_ptr<ITSRequest> KXPRequest_HKQueryHolding(const std::shared_ptr<ITSObject>& object,
                                                      const KXP_QUERY_INFO2& info);
std::optional<std::vector<KXP_HOLDING_HK>> KXPResult_HKQueryHolding(const ITSResult& result);

// The currency that a query of held amounts or a release is about.
struct KXP_HK_CURRENCY_PARAM
{
    CString currency = {}; // through HKCurrencyCode
};

// An amount that the broker holds back from the account's money, and why.
struct KXP_HK_HELD_AMOUNT
{
    CString currency = {};
    CString amount = {}; // as the server words it
    CString reason = {};

    void Fields(CFieldVisitor& field);
};

// What the server said of a release.
struct KXP_HK_RELEASE_RESULT
{
    CString message = {};

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceHKQueryPPAccount = "HKQueryPPAccount";
std::shared_ptr<ITSRequest> KXPRequest_HKQueryPPAccount(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_HK_CURRENCY_PARAM& param);
std::optional<std::vector<KXP_HK_HELD_AMOUNT>> ReadHKHeldAmounts(const CString& replyText);

// Must be signed.
inline constexpr const char* kServiceHKUNHoldAmount = "HKUNHoldAmount";
std::shared_ptr<ITSRequest> KXPRequest_HKUNHoldAmount(const std::shared_ptr<ITSObject>& object,
                                                      const KXP_HK_CURRENCY_PARAM& param);
// Nothing for a reply that cannot be read; an empty message for one without any.
std::optional<KXP_HK_RELEASE_RESULT> KXPResult_HKUNHoldAmount(const ITSResult& result);
CString WriteReleaseResult(const KXP_HK_RELEASE_RESULT& outcome);
