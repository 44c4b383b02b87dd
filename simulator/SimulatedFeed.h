// The simulated quote feed: a small market whose prices stand still until they are told to move. Its options quote
// their sensitivities, which follow the future that they are valued against, and its warrants their figures, which
// follow the warrant's prices and its underlying's.
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/FlatHashTable.h"
#include "platform/quotes/QuoteFeed.h"
#include "platform/trade/TradeNotify.h"
#include "simulator/DelayedCalls.h"

#include <random>

struct SampleWarrant;

class CSimulatedFeed : public IQuoteFeed
{
public:
    // Starts with the sample market.
    CSimulatedFeed();

    std::optional<SymbolInfo> FindSymbol(const CString& id) const override;
    Quote GetQuote(const CString& id) const override;
    std::shared_ptr<const Quote> ShareQuote(const CString& id) const override;
    void Subscribe(const CString& id) override;
    void Unsubscribe(const CString& id) override;
    std::vector<BrokerInfo> GetBrokers() const override;
    std::vector<BrokerInfo> GetWarrantIssuers() const override;
    std::vector<SymbolList> GetSymbolLists() const override { return m_lists; }
    std::vector<CString> GetGroupSymbols(const CString& group) const override;

    // Ordered by id.
    std::vector<SymbolInfo> GetSymbols() const;
    // 0 when the symbol has no such value.
    double GetNumber(const CString& id, QuoteField field) const;
    // The last price, or the reference price before the first trade.
    double GetPriceNow(const CString& id) const;
    bool IsSubscribed(const CString& id) const;
    // Whether a subscription still waits for its answer.
    bool HasAnswersDue() const { return !m_answersDue.empty(); }

    // Adds or replaces a symbol, with limits and a book worked out from the two prices. A last price of 0 means
    // that it has not traded yet; the volume is what has traded today, and is at least the last trade.
    void AddSymbol(const SymbolInfo& info, double referencePrice, double lastPrice, std::int64_t volume = 0);
    // Also tells the notify windows.
    void SetSymbolLists(std::vector<SymbolList> lists);

    // Each pushes the change to the stock manager, and throws std::out_of_range for an unknown symbol.

    // A trade at that price: the book, the change and the day's range follow it.
    void SetLastPrice(const CString& id, double price, int volume = 1);
    // One field alone; nothing takes its value away.
    void SetNumber(const CString& id, QuoteField field, std::optional<double> value,
                   QuoteNotice notice = QuoteNotice::Trade);
    // Several fields at once, as when a book moves, with one push.
    void SetNumbers(const CString& id, const std::vector<std::pair<QuoteField, double>>& numbers,
                    QuoteNotice notice = QuoteNotice::Trade);
    // Numbers and texts at once, as when a warrant's book moves and its figures with it, with one push.
    void SetFields(const CString& id, const std::vector<std::pair<QuoteField, double>>& numbers,
                   const std::vector<std::pair<QuoteField, CString>>& texts, QuoteNotice notice = QuoteNotice::Trade);
    void SetQuote(const CString& id, Quote quote, QuoteNotice notice = QuoteNotice::Snapshot);

    // Some of the symbols trade once, at most one tick away and inside their limits.
    void Move();
    void SetMoving(bool moving);

    // Called after a symbol's quote has changed.
    void SetListener(std::function<void(const CString& id)> listener) { m_listener = std::move(listener); }

private:
    // What a quote reads of its listing comes first, before the id that finds it: a quote to one of thousands of
    // symbols finds its listing out of the cache, and reads one or two lines of memory rather than three.
    struct Listing
    {
        // Shared with the keys that read it last, which keep it as it was: a change is made to a copy of the
        // listing's own, copied once while a key still has it.
        std::shared_ptr<Quote> quote;
        const SampleWarrant* warrant = nullptr; // the sample warrant that it is, whose figures follow its prices
        // Whether options are valued against it, or warrants follow it: most symbols lead none, and a quote need not
        // look for them.
        bool leadsOptions = false;
        bool leadsWarrants = false;
        SymbolInfo info;
        // The quote before, which the keys let go of as they read the new one: the next copy is made into it, in
        // memory that it has already, once nobody else has it.
        std::shared_ptr<Quote> spare;

        const Quote& Current() const { return *quote; }
        Quote& Changed()
        {
            if (quote.use_count() > 1) {
                if (spare.use_count() == 1)
                    *spare = *quote;
                else
                    spare = std::make_shared<Quote>(*quote);
                std::swap(quote, spare);
            }
            return *quote;
        }
    };

    // The sample market as it opens at one moment, and a feed that works it out.
    struct Opening;
    struct WorkOut
    {};
    explicit CSimulatedFeed(WorkOut);
    static const Opening& OpeningAt(const CTime& moment);

    void Publish(const CString& id, QuoteNotice notice);
    void AddWarrantMarket();
    // Works out an option's sensitivities from the price of its future; false when it has none to give.
    bool ValueOption(const CString& id, const CString& future);
    // Works out the texts of a warrant's figures from its prices and its underlying's.
    void ValueWarrant(const SampleWarrant& warrant);
    // Trades the warrant at its worth at its underlying's price of now, or only publishes its figures anew.
    void FollowUnderlying(const CString& id);
    // Pushes the quote of now of each symbol whose subscription waits for it.
    void AnswerSubscriptions();

    // Null for an unknown symbol. The listing found last is kept: a quote that the feed publishes is read back at once
    // by the keys of its symbol.
    Listing* FindListing(const CString& id) const;
    // The same for a symbol that must be listed; std::out_of_range otherwise. A change of a quote finds its listing
    // here, in one slot, and not by a walk down the tree of the whole market, whose nodes a quote to one of thousands
    // of symbols finds out of the cache.
    Listing& ListingOf(const CString& id) const;

    struct IdOfListing
    {
        const CString& operator()(const Listing* listing) const { return listing->info.id; }
    };

    std::map<CString, Listing> m_listings; // in the order of their ids, as the market moves them
    // The same listings by id, for the look-ups of every quote: a tree of the whole market costs a quote more than
    // what the library does with it.
    CFlatTextTable<Listing*, IdOfListing> m_listingsById;
    mutable Listing* m_lastFound = nullptr;
    struct Subscription
    {
        int count = 0; // none: nobody is subscribed
        bool answerDue = false;
        // Found as the symbol is subscribed, so that its answer looks up nothing more: the key that the answer
        // brings up to date reads it first.
        Listing* listing = nullptr;
    };
    // Every symbol ever subscribed, by id, looked up once for each answer among thousands of them.
    CFlatTextMap<Subscription> m_subscriptions;
    // The symbols whose subscriptions wait for their answer, in the order in which they were subscribed.
    std::vector<CString> m_answersDue;
    // Looked up at every quote as well.
    CFlatTextMap<std::vector<CString>> m_optionsOfFuture;
    CFlatTextMap<std::vector<CString>> m_warrantsOfUnderlying;
    std::vector<SymbolList> m_lists;
    std::function<void(const CString&)> m_listener;
    std::minstd_rand m_random;
    CTimer m_timer;
    CDelayedCalls m_answering{0}; // last: it goes first, with the answers that it still holds
};
