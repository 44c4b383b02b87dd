// Symbol look-ups and short-lived subscriptions on the quote feed.
#pragma once

#include "platform/quotes/SymbolInfo.h"

#include <memory>
#include <optional>
#include <vector>

class IQuoteFeed;

// Takes a symbol id or a bare code as the user types it, in either case and width; a code is tried on each market in
// turn, and an id's code on its own market. A Hong Kong code may be typed with any number of leading zeros, where Hong
// Kong is asked for or named: "700", "00700" and "700.HK" are all the listing 0700. Every box where a code is typed
// looks it up here, the trade bar's as the screens'.
std::optional<SymbolInfo> LookUpSymbol(const CString& text, SymbolMarket market = SymbolMarket::Any);

// The symbol id of an exchange code on a market; nothing when that market has no such code.
std::optional<CString> KWGetVexaID(SymbolMarket market, const CString& code);

// The exchange code of a symbol id; nothing for a symbol that the feed does not know.
std::optional<CString> KWGetTradeID(const CString& id);

// Keeps quotes coming until it is destroyed. Each subscriber that it stands for subscribes on the feed, and so hears
// the feed's answer with the quotes of then, even when the symbols were already wanted.
class CQuoteSubscription
{
public:
    // For one subscriber.
    explicit CQuoteSubscription(std::vector<CString> ids);
    CQuoteSubscription(const CQuoteSubscription&) = delete;
    CQuoteSubscription& operator=(const CQuoteSubscription&) = delete;
    ~CQuoteSubscription();

    // One subscriber more, on the feed that the first one subscribed on.
    void AddSubscriber();
    // One fewer; the last one is let go of only with the subscription.
    void RemoveSubscriber();

private:
    void SubscribeAll(void (IQuoteFeed::*call)(const CString&)) const;

    std::weak_ptr<IQuoteFeed> m_feed;
    std::vector<CString> m_ids;
    int m_subscribers = 1;
};

// Subscribes to a comma-separated list of symbol ids.
[[nodiscard]] CQuoteSubscription KWAddQuote(const CString& symbols);
