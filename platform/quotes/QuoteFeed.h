// The one interface that a source of quotes implements.
#pragma once

#include "platform/quotes/QuoteField.h"
#include "platform/quotes/QuoteFieldMap.h"
#include "platform/quotes/SymbolInfo.h"

#include <memory>
#include <optional>
#include <vector>

// A symbol's values at one moment. Prices are in currency units; a field without a value is left out.
struct Quote
{
    QuoteNumbers numbers = {};
    QuoteTexts texts = {};
};

// A securities firm that makes a market in emerging stocks.
struct BrokerInfo
{
    CString code;
    CString name;
};

// One of the user's watch lists.
struct SymbolList
{
    CString id;
    CString name;
    std::vector<CString> symbols;
};

// Everything is asked for on the user-interface thread. When a quote moves, the feed calls StockMgr()->PushQuote.
class IQuoteFeed
{
public:
    virtual ~IQuoteFeed() = default;

    // By exact symbol id.
    virtual std::optional<SymbolInfo> FindSymbol(const CString& id) const = 0;
    virtual Quote GetQuote(const CString& id) const = 0;
    // The same as a snapshot that nobody changes, which a feed may share with every key of the symbol instead of
    // copying it to each at every change; the feed then changes a copy of its own, once, when the quote next moves.
    virtual std::shared_ptr<const Quote> ShareQuote(const CString& id) const
    {
        return std::make_shared<const Quote>(GetQuote(id));
    }

    // Calls come in pairs and nest: a symbol is wanted while it has more subscriptions than cancellations. A
    // subscription to a symbol that the feed has is answered with its quote of now, pushed as a snapshot the way a
    // later change comes: from the event loop, never from inside Subscribe, so that no subscriber is called back in
    // the middle of its own call. The subscriptions made before that answer goes out share it.
    virtual void Subscribe(const CString& id) = 0;
    virtual void Unsubscribe(const CString& id) = 0;

    virtual std::vector<BrokerInfo> GetBrokers() const = 0;
    // The issuers of the market's warrants, by issuer id.
    virtual std::vector<BrokerInfo> GetWarrantIssuers() const { return {}; }
    virtual std::vector<SymbolList> GetSymbolLists() const = 0;
    // The symbols of a group that the market defines, such as an underlying's stock futures (SymbolInfo::futuresGroup).
    virtual std::vector<CString> GetGroupSymbols(const CString& /*group*/) const { return {}; }
};

// The host plugs its feed in at start; null unplugs it, and then no symbol is known.
void SetQuoteFeed(std::shared_ptr<IQuoteFeed> feed);
// The plugged pointer itself, which every quote asks for on its way; a caller that keeps the feed across a call that
// may plug another keeps a copy.
const std::shared_ptr<IQuoteFeed>& GetQuoteFeed();
