/*
 * Turns typed text into a symbol that the feed knows, and keeps subscriptions on the feed in
 * balance. The two id functions are thin wrappers over LookUpSymbol. A CQuoteSubscription makes
 * one Subscribe call per id for each subscriber and matches it with one Unsubscribe, the remaining
 * ones in its destructor. It holds the feed weakly, so its calls do nothing once the feed is gone.
 */
#include "platform/quotes/QuoteProxy.h"

#include "platform/base/Text.h"
#include "platform/quotes/QuoteFeed.h"

std::optional<SymbolInfo> LookUpSymbol(const CString& text, SymbolMarket market)
{
    const std::shared_ptr<IQuoteFeed> feed = GetQuoteFeed();
    const CString key = ToUpper(Trim(ToHalfWidth(text)));
    if (!feed || key.empty())
        return std::nullopt;

    using enum SymbolMarket;
    // The text is tried as a whole id first. A hit on a market other than the one asked for is
    // passed over, and the search by code goes on.
    if (std::optional<SymbolInfo> info = feed->FindSymbol(key); info && (market == Any || info->market == market))
        return info;
    // "700.HK" names Hong Kong and leaves "700", which becomes "0700" and is looked up as
    // "0700.HK". If another market was asked for, no candidate passes both tests and nothing is
    // found.
    const SymbolMarket named = MarketOfId(key);
    const CString typed = named == Any ? key : SymbolCode(key);
    for (const SymbolMarket candidate : {Listed, Emerging, FutOpt, HongKong}) {
        if ((market != Any && market != candidate) || (named != Any && named != candidate))
            continue;
        // Only where Hong Kong is asked for or named: elsewhere "50" must not turn into a Hong Kong listing.
        const CString code =
            candidate == HongKong && (market == HongKong || named == HongKong) ? HongKongCode(typed) : typed;
        if (std::optional<SymbolInfo> info = feed->FindSymbol(MakeSymbolId(code, candidate)))
            return info;
    }
    return std::nullopt;
}

std::optional<CString> KWGetVexaID(SymbolMarket market, const CString& code)
{
    const std::optional<SymbolInfo> info = LookUpSymbol(code, market);
    return info ? std::optional(info->id) : std::nullopt;
}

std::optional<CString> KWGetTradeID(const CString& id)
{
    const std::optional<SymbolInfo> info = LookUpSymbol(id);
    return info ? std::optional(SymbolCode(info->id)) : std::nullopt;
}

CQuoteSubscription::CQuoteSubscription(std::vector<CString> ids) : m_feed(GetQuoteFeed()), m_ids(std::move(ids))
{
    SubscribeAll(&IQuoteFeed::Subscribe);
}

CQuoteSubscription::~CQuoteSubscription()
{
    for (; m_subscribers > 0; --m_subscribers)
        SubscribeAll(&IQuoteFeed::Unsubscribe);
}

void CQuoteSubscription::AddSubscriber()
{
    ++m_subscribers;
    SubscribeAll(&IQuoteFeed::Subscribe);
}

void CQuoteSubscription::RemoveSubscriber()
{
    if (m_subscribers <= 1)
        return;
    --m_subscribers;
    SubscribeAll(&IQuoteFeed::Unsubscribe);
}

void CQuoteSubscription::SubscribeAll(void (IQuoteFeed::*call)(const CString&)) const
{
    // The locked pointer keeps the feed alive until every id has been passed to it.
    if (const std::shared_ptr<IQuoteFeed> feed = m_feed.lock()) {
        for (const CString& id : m_ids)
            (*feed.*call)(id);
    }
}

CQuoteSubscription KWAddQuote(const CString& symbols)
{
    std::vector<CString> ids = Split(symbols, ',');
    std::erase(ids, CString());
    return CQuoteSubscription(std::move(ids));
}
