/*
 * Keeps a sample market in memory, one listing with its quote per symbol, and moves it by hand or
 * by a timer. A trade reworks the day's figures and the book of its symbol, then Publish tells the
 * host and the listener and carries the change on to the options and warrants that are valued
 * against that symbol. Subscriptions are counted per symbol and answered with a snapshot from the
 * event loop. The opening market is worked out once per moment and copied into each new feed,
 * which then owns its quotes.
 */
#include "simulator/SimulatedFeed.h"

#include "platform/base/Format.h"
#include "platform/base/Percent.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeUtility.h"
#include "simulator/OptionFigures.h"
#include "simulator/SampleMarket.h"
#include "simulator/SampleWarrants.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

using enum QuoteField;

constexpr int kMoveMilliseconds = 800;
// A symbol that is no warrant is drawn with a chance of one in four at each move, and a third of
// those drawn keep their price.
constexpr int kOneMoveIn = 4;
constexpr int kLargestTrade = 20;
// Level 0 shows 5 to 64, as 5 + 0..59; level 2 shows 5 to 182, as 5 + 0..59 times 3.
constexpr int kSmallestDepth = 5;
constexpr int kDepthSpread = 60;
constexpr int kWarrantVolumeSpread = 1800;
constexpr int kSmallestWarrantVolume = 20;
// Sums and differences of prices are rounded to this many decimals, so that binary residue does
// not push a price off its step.
constexpr int kFinestDecimals = 4;

constexpr double kDailyLimit = 0.1;
constexpr double kWarrantDailyLimit = 0.5;
constexpr double kOptionDailyPoints = 2300; // a tenth of the index
constexpr double kLoanPercent = 60;

// The index options are valued against the near-month index future: the sample market has no index of its own. All
// of them have three weeks to run, at one volatility.
struct OptionFuture
{
    const char* product;
    const char* future;
};
constexpr OptionFuture kOptionFutures[] = {{"TXO", "TXF1.TF"}};
constexpr double kOptionYearsToRun = 21 / 365.0;
constexpr double kOptionVolatility = 0.18;
constexpr int kDeltaDecimals = 4;
constexpr int kGammaDecimals = 6;
constexpr int kThetaDecimals = 2;
constexpr int kVegaDecimals = 2;

// The future that an option is valued against; empty for one that the feed gives no sensitivities.
CString FutureOfOption(const SymbolInfo& info)
{
    const std::optional<OptionTerms> terms = OptionTermsOf(SymbolCode(info.id));
    // A code that reads as option terms is not enough; the symbol itself must be listed as an
    // option.
    if (info.kind != SymbolKind::Option || !terms)
        return {};
    for (const OptionFuture& pair : kOptionFutures) {
        if (terms->product == pair.product)
            return pair.future;
    }
    return {};
}
constexpr double kDepositPercent = 90;

// A figure that stays the same for a symbol and a seed, and differs from one symbol or seed to the next.
unsigned Scatter(const CString& id, unsigned seed)
{
    constexpr unsigned kBasis = 2166136261U;
    constexpr unsigned kPrime = 16777619U;
    constexpr unsigned kFold = 16; // the high half onto the low one, which the small moduli read
    unsigned hash = kBasis ^ seed;
    // The cast keeps a letter above 127 from being sign-extended, which would flip the high bits
    // and make the figure depend on the platform's char.
    for (const char letter : id)
        hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
    return hash ^ (hash >> kFold);
}

double NumberOf(const Quote& quote, QuoteField field)
{
    // A missing field reads as 0 and is not added to the quote, so callers cannot tell it from a
    // stored 0.
    const auto found = quote.numbers.find(field);
    return found == quote.numbers.end() ? 0 : found->second;
}

bool IsListedShare(const SymbolInfo& info)
{
    // Decides which symbols get odd-lot figures and margin percentages.
    return info.market == SymbolMarket::Listed && info.kind != SymbolKind::Warrant;
}

void SetLimits(const SymbolInfo& info, Quote& quote, double reference)
{
    // Without limits the two fields stay absent, which IsInsideLimits takes as no bound.
    if (info.market == SymbolMarket::Emerging || info.market == SymbolMarket::HongKong || reference <= 0)
        return;
    // A share at 100 gets 10 either way, so 110 and 90. A warrant first gets half its reference
    // price, which AddWarrantMarket then replaces by what its underlying allows.
    const double range = info.kind == SymbolKind::Option
                             ? kOptionDailyPoints
                             : reference * (info.kind == SymbolKind::Warrant ? kWarrantDailyLimit : kDailyLimit);
    const double high = CTradeUtility::Rounding(reference + range, kFinestDecimals);
    const double low = CTradeUtility::Rounding(reference - range, kFinestDecimals);
    // A limit off the price step moves inward, never beyond the range: with a step of 0.05, a
    // reference of 33.35 gives 36.685 and 30.015, which become 36.65 and 30.05.
    quote.numbers[LimitUp] = IsOnPriceStep(info, high) ? high : NextPriceDown(info, high);
    quote.numbers[LimitDown] = IsOnPriceStep(info, low) ? low : NextPriceUp(info, low);
}

bool IsInsideLimits(const Quote& quote, double price)
{
    // An upper limit of 0 means none. The lower one needs no such case, as a missing one reads as
    // 0 and the price has to be above 0 anyway.
    const double limitUp = NumberOf(quote, LimitUp);
    return price > 0 && price >= NumberOf(quote, LimitDown) && (limitUp == 0 || price <= limitUp);
}

// Bids from `price` down and asks above it, as far as the limits allow. The sizes differ by symbol, side and level,
// and change with every trade.
void SetBook(const SymbolInfo& info, Quote& quote, double price)
{
    // The volume traded so far seeds the sizes, so TotalVolume has to be up to date before the
    // book is set.
    const auto seed = static_cast<unsigned>(NumberOf(quote, TotalVolume));
    const auto setLevel = [&](QuoteField prices, QuoteField volumes, int level, double levelPrice) {
        if (IsInsideLimits(quote, levelPrice)) {
            // Field times kQuoteLevels plus level gives each side and level a seed of its own, as
            // level stays below kQuoteLevels.
            const unsigned scatter = Scatter(info.id, seed + static_cast<unsigned>(volumes) * kQuoteLevels + level);
            quote.numbers[QuoteLevel(prices, level)] = levelPrice;
            quote.numbers[QuoteLevel(volumes, level)] = kSmallestDepth + scatter % kDepthSpread * (level + 1);
        } else {
            // Takes away what an earlier price left at this level; otherwise old bids or asks
            // would stand beside the new ones.
            quote.numbers.erase(QuoteLevel(prices, level));
            quote.numbers.erase(QuoteLevel(volumes, level));
        }
    };
    double bid = price;
    double ask = price;
    for (int level = 0; level < kQuoteLevels; ++level) {
        // The ask steps up before it is set, while the first bid is the price itself: at 100 with
        // a step of 0.5 the bids are 100, 99.5, 99 and the asks 100.5, 101, 101.5. A price of 0
        // empties both sides.
        ask = price > 0 ? NextPriceUp(info, ask) : 0;
        setLevel(BidPrice, BidVolume, level, bid);
        setLevel(AskPrice, AskVolume, level, ask);
        if (IsListedShare(info)) {
            setLevel(OddLotBidPrice, OddLotBidVolume, level, bid);
            setLevel(OddLotAskPrice, OddLotAskVolume, level, ask);
        }
        const double lower = NextPriceDown(info, bid);
        // With no lower step left the bid becomes 0, which IsInsideLimits refuses, so the
        // remaining levels are erased.
        bid = lower < bid ? lower : 0;
    }
}

void SetTrade(const SymbolInfo& info, Quote& quote, double price, std::int64_t volume)
{
    auto& numbers = quote.numbers;
    const double reference = NumberOf(quote, ReferencePrice);
    const double change = CTradeUtility::Rounding(price - reference, kFinestDecimals);
    numbers[LastPrice] = price;
    numbers[LastVolume] = static_cast<double>(volume);
    numbers[TotalVolume] += static_cast<double>(volume);
    numbers[Change] = change;
    // Without a reference price there is nothing to divide by. From 100 to 103 the change is 3, or
    // 3 percent.
    numbers[ChangePercent] = reference > 0 ? change / reference * kPercentPerWhole : 0;
    // On the first trade the missing high reads as 0, so the price wins.
    numbers[DayHigh] = std::max(NumberOf(quote, DayHigh), price);
    // The low cannot start from a missing field's 0, which would win every comparison, so the
    // first trade's price is put in.
    const double low = numbers.try_emplace(DayLow, price).first->second;
    numbers[DayLow] = std::min(low, price);
    if (IsListedShare(info)) {
        // Copied once the round-lot fields above are final, so the odd lots show the same trade,
        // totals and range.
        for (const auto& [oddLot, roundLot] : {std::pair{OddLotLastPrice, LastPrice},
                                               {OddLotTrialPrice, LastPrice},
                                               {OddLotLastVolume, LastVolume},
                                               {OddLotTotalVolume, TotalVolume},
                                               {OddLotHigh, DayHigh},
                                               {OddLotLow, DayLow}}) {
            const double value = numbers[roundLot]; // read before the odd lot's entry may move it
            numbers[oddLot] = value;
        }
    }
    // Comes last, because the book's sizes are seeded from the new TotalVolume.
    SetBook(info, quote, price);
}

} // namespace

// A finished market that new feeds copy. Its listings point to quotes, so a copy shares them until
// the constructor of the feed replaces each by its own.
struct CSimulatedFeed::Opening
{
    CTime moment;
    std::map<CString, Listing> listings;
    CFlatTextMap<std::vector<CString>> optionsOfFuture;
    CFlatTextMap<std::vector<CString>> warrantsOfUnderlying;
};

// The costly way to a market, used by OpeningAt alone. The plain symbols come first, since a
// warrant looks its underlying up among the listings and throws if it is not there.
CSimulatedFeed::CSimulatedFeed(WorkOut) : m_lists(SampleSymbolLists())
{
    for (const SampleSymbol& symbol : SampleSymbols())
        AddSymbol(symbol.info, symbol.referencePrice, symbol.lastPrice, symbol.volume);
    AddWarrantMarket();
}

const CSimulatedFeed::Opening& CSimulatedFeed::OpeningAt(const CTime& moment)
{
    // Working the market out, the warrants' figures above all, costs many times what a copy of it does, and the
    // brokers of one run open at the same moment. The figures follow the days left, so another moment works it out
    // anew.
    static std::unique_ptr<const Opening> opening;
    if (!opening || opening->moment != moment) {
        // A local feed that is never the platform's quote feed and has no listener, so what it
        // publishes while it is built reaches nobody.
        CSimulatedFeed worked{WorkOut{}};
        opening = std::make_unique<const Opening>(Opening{.moment = moment,
                                                          .listings = std::move(worked.m_listings),
                                                          .optionsOfFuture = worked.m_optionsOfFuture,
                                                          .warrantsOfUnderlying = worked.m_warrantsOfUnderlying});
    }
    // Only the last moment is kept. The reference holds until a call at another moment replaces
    // the opening, so callers copy from it at once.
    return *opening;
}

CSimulatedFeed::CSimulatedFeed() : m_lists(SampleSymbolLists())
{
    const Opening& opening = OpeningAt(Clock::Now());
    m_listings = opening.listings;
    m_optionsOfFuture = opening.optionsOfFuture;
    m_warrantsOfUnderlying = opening.warrantsOfUnderlying;
    // Each feed changes quotes of its own.
    for (auto& [id, listing] : m_listings) {
        // The copied pointer still leads to the opening's quote; writing through it would change
        // the market that later feeds start from.
        listing.quote = std::make_shared<Quote>(*listing.quote);
        listing.spare.reset();
        // The index points into this feed's own map, whose nodes keep their addresses, so it is
        // built after the listings are in place.
        m_listingsById.FindOrAdd(id, [&listing] { return &listing; });
    }
}

void CSimulatedFeed::AddWarrantMarket()
{
    for (const SampleSymbol& future : SampleStockFutures())
        AddSymbol(future.info, future.referencePrice, future.lastPrice, future.volume);
    for (const SampleWarrant& warrant : SampleWarrants()) {
        // The day opened at the warrant's worth at the underlying's reference price, and it trades at its worth now.
        const unsigned scatter = Scatter(warrant.info.id, 0);
        // Also trades the warrant and sets its book, within the wider default limits that are
        // replaced below.
        AddSymbol(warrant.info, warrant.referencePrice, warrant.price,
                  kSmallestWarrantVolume + static_cast<std::int64_t>(scatter % kWarrantVolumeSpread));
        // A warrant may move as far as its underlying may, by its ratio.
        Quote& quote = m_listings.at(warrant.info.id).Changed();
        const Quote& underlying = m_listings.at(warrant.info.spotId).Current();
        // With the underlying at 100, limits of 110 and 90 and a ratio of 0.1, the warrant may
        // move 1 either way: from 0.80 up to 1.80. Down would be -0.20, so the smallest price step
        // takes its place.
        const double up = (NumberOf(underlying, LimitUp) - NumberOf(underlying, ReferencePrice)) * warrant.ratio;
        const double down = (NumberOf(underlying, ReferencePrice) - NumberOf(underlying, LimitDown)) * warrant.ratio;
        const double smallest = PriceStep(warrant.info, 0);
        const double high = CTradeUtility::Rounding(warrant.referencePrice + up, kFinestDecimals);
        const double low = CTradeUtility::Rounding(std::max(warrant.referencePrice - down, smallest), kFinestDecimals);
        quote.numbers[LimitUp] = IsOnPriceStep(warrant.info, high) ? high : NextPriceDown(warrant.info, high);
        quote.numbers[LimitDown] = IsOnPriceStep(warrant.info, low) ? low : NextPriceUp(warrant.info, low);
        m_warrantsOfUnderlying[warrant.info.spotId].push_back(warrant.info.id);
        // Publish looks for followers only where this is set; without it the warrant would stay
        // still when its underlying moves.
        m_listings.at(warrant.info.spotId).leadsWarrants = true;
        ValueWarrant(warrant);
    }
    // An underlying with stock futures names their group.
    for (auto& [id, listing] : m_listings) {
        // GetGroupSymbols finds futures by this name on their underlying, not on the futures
        // themselves.
        if (listing.info.kind == SymbolKind::Future && m_listings.contains(listing.info.spotId))
            m_listings.at(listing.info.spotId).info.futuresGroup = "SF." + SymbolCode(listing.info.spotId);
    }
}

std::vector<CString> CSimulatedFeed::GetGroupSymbols(const CString& group) const
{
    std::vector<const Listing*> futures;
    for (const auto& [id, listing] : m_listings) {
        // A future belongs to the group that its underlying names, so one whose underlying is not
        // listed is in none.
        const auto spot = m_listings.find(listing.info.spotId);
        if (listing.info.kind == SymbolKind::Future && spot != m_listings.end() &&
            spot->second.info.futuresGroup == group)
            futures.push_back(&listing);
    }
    // Nearest month first.
    std::stable_sort(futures.begin(), futures.end(),
                     [](const Listing* left, const Listing* right) { return left->info.expiry < right->info.expiry; });
    std::vector<CString> ids;
    for (const Listing* future : futures)
        ids.push_back(future->info.id);
    return ids;
}

std::optional<SymbolInfo> CSimulatedFeed::FindSymbol(const CString& id) const
{
    const Listing* listing = FindListing(id);
    return listing ? std::optional(listing->info) : std::nullopt;
}

Quote CSimulatedFeed::GetQuote(const CString& id) const
{
    const Listing* listing = FindListing(id);
    return listing ? listing->Current() : Quote{};
}

CSimulatedFeed::Listing* CSimulatedFeed::FindListing(const CString& id) const
{
    // Repeated reads of one symbol skip the look-up. The pointer stays good because map nodes do
    // not move, and a failed search leaves it as it was.
    if (m_lastFound && m_lastFound->info.id == id)
        return m_lastFound;
    Listing* const* found = m_listingsById.Find(id);
    if (!found)
        return nullptr;
    m_lastFound = *found;
    return m_lastFound;
}

CSimulatedFeed::Listing& CSimulatedFeed::ListingOf(const CString& id) const
{
    Listing* listing = FindListing(id);
    // The setters come through here and throw for an unknown symbol, while the getters return an
    // empty quote, 0 or null.
    if (!listing)
        throw std::out_of_range("no such symbol: " + id);
    return *listing;
}

std::shared_ptr<const Quote> CSimulatedFeed::ShareQuote(const CString& id) const
{
    // Shares the stored quote without copying it. Whoever holds the pointer raises its use count,
    // and AddSymbol then stores a new quote instead of writing over this one.
    const Listing* listing = FindListing(id);
    return listing ? listing->quote : nullptr;
}

void CSimulatedFeed::Subscribe(const CString& id)
{
    Subscription& subscription = m_subscriptions[id];
    // Counted even when an answer is already on its way, which then serves this subscriber too.
    ++subscription.count;
    if (subscription.answerDue)
        return;
    // Looked up at each call, so a symbol that was unknown before is answered once it is listed
    // and subscribed again. Until then it counts as subscribed but gets no answer.
    subscription.listing = FindListing(id);
    if (!subscription.listing)
        return;
    subscription.answerDue = true;
    // One task serves all answers due: only the first symbol posts it, so the test has to come
    // before the symbol is added.
    if (m_answersDue.empty())
        m_answering.Add([this] { AnswerSubscriptions(); });
    m_answersDue.push_back(id);
}

void CSimulatedFeed::Unsubscribe(const CString& id)
{
    // The count never falls below zero, whatever surplus calls come. The reset drops the answer
    // due but leaves the symbol in m_answersDue, where AnswerSubscriptions passes over it.
    Subscription* subscription = m_subscriptions.Find(id);
    // The last subscriber gone, nobody is answered either.
    if (subscription && subscription->count > 0 && --subscription->count == 0)
        *subscription = {};
}

void CSimulatedFeed::AnswerSubscriptions()
{
    // A subscriber may subscribe again as it hears an answer: that one goes out with the next answers.
    const std::vector<CString> due = std::exchange(m_answersDue, {});
    for (const CString& id : due) {
        Subscription* subscription = m_subscriptions.Find(id);
        // Nobody to answer when every subscriber has cancelled; a symbol that was subscribed again since is listed
        // twice, and answered once.
        if (!subscription || !subscription->answerDue)
            continue;
        // Cleared before the push, so that a subscription made while the answer is heard is queued
        // again instead of being taken as already due.
        subscription->answerDue = false;
        // The key that hears the answer reads this listing's quote at once. (A subscriber may subscribe to other
        // symbols as it hears it, which may move the subscriptions: nothing of them is read after the push.)
        m_lastFound = subscription->listing;
        // A feed that is no longer the platform's stays silent, though its task may still run.
        if (GetQuoteFeed().get() == this)
            StockMgr()->PushQuote(id, QuoteNotice::Snapshot);
    }
}

std::vector<BrokerInfo> CSimulatedFeed::GetBrokers() const
{
    return SampleBrokers();
}

std::vector<BrokerInfo> CSimulatedFeed::GetWarrantIssuers() const
{
    std::vector<BrokerInfo> issuers;
    for (const SampleIssuer& issuer : SampleIssuers())
        issuers.push_back({.code = Format("%d", issuer.id), .name = issuer.name});
    return issuers;
}

std::vector<SymbolInfo> CSimulatedFeed::GetSymbols() const
{
    std::vector<SymbolInfo> symbols;
    for (const auto& [id, listing] : m_listings)
        symbols.push_back(listing.info);
    return symbols;
}

double CSimulatedFeed::GetNumber(const CString& id, QuoteField field) const
{
    const Listing* listing = FindListing(id);
    return listing ? NumberOf(listing->Current(), field) : 0;
}

double CSimulatedFeed::GetPriceNow(const CString& id) const
{
    // Before the first trade the reference price stands in; an unknown symbol gives 0.
    const double last = GetNumber(id, LastPrice);
    return last > 0 ? last : GetNumber(id, ReferencePrice);
}

bool CSimulatedFeed::IsSubscribed(const CString& id) const
{
    const Subscription* subscription = m_subscriptions.Find(id);
    return subscription && subscription->count > 0;
}

void CSimulatedFeed::AddSymbol(const SymbolInfo& info, double referencePrice, double lastPrice, std::int64_t volume)
{
    Quote quote{.numbers = {{ReferencePrice, referencePrice}}};
    // The limits come before any trade or book, as SetBook leaves out levels beyond them.
    SetLimits(info, quote, referencePrice);
    if (IsListedShare(info)) {
        quote.numbers[MarginLoanPercent] = kLoanPercent;
        quote.numbers[ShortDepositPercent] = kDepositPercent;
    }
    if (lastPrice > 0) {
        // The day opened at the reference price, and what has traded since was all at once but the last trade.
        const std::int64_t lastVolume = std::min<std::int64_t>(1 + Scatter(info.id, 0) % kLargestTrade, volume);
        // Two trades make up the day: with a volume of 5,000 and a last trade of 12, 4,988 go at
        // the reference price and 12 at the last one. The day's high and low thereby span both
        // prices. A volume of 0 still shows a last trade of 1.
        if (referencePrice > 0)
            SetTrade(info, quote, referencePrice, std::max<std::int64_t>(volume - lastVolume, 0));
        SetTrade(info, quote, lastPrice, std::max<std::int64_t>(lastVolume, 1));
    } else {
        // Nothing has traded: the book stands around the reference price, and last price, volume,
        // high and low stay absent.
        SetBook(info, quote, referencePrice);
    }
    if (info.market == SymbolMarket::FutOpt)
        quote.texts[ProductCode] = ContractProductOf(SymbolCode(info.id));
    // A put warrant's code ends in P.
    if (info.kind == SymbolKind::Warrant)
        quote.texts[WarrantKind] = SymbolCode(info.id).ends_with('P') ? "P" : "C";
    Listing& listing = m_listings[info.id];
    // A symbol listed again keeps the memory of its quote, which no key holds, where its quotes were stored before.
    std::shared_ptr<Quote> stored = std::move(listing.quote);
    if (stored && stored.use_count() == 1)
        *stored = quote;
    else
        stored = std::make_shared<Quote>(std::move(quote));
    // Replaces the whole listing, so the two flags are looked up again; a symbol listed anew would
    // otherwise lose its followers.
    listing = {.quote = std::move(stored),
               .warrant = FindSampleWarrant(info.id),
               .leadsOptions = m_optionsOfFuture.Find(info.id) != nullptr,
               .leadsWarrants = m_warrantsOfUnderlying.Find(info.id) != nullptr,
               .info = info};
    m_listingsById.FindOrAdd(info.id, [&] { return &listing; });
    if (const CString future = FutureOfOption(info); !future.empty()) {
        std::vector<CString>& options = m_optionsOfFuture[future];
        // An option may be listed before its future: the future then finds itself in
        // m_optionsOfFuture when it is added, and its Publish values the options that were
        // waiting.
        if (const auto leader = m_listings.find(future); leader != m_listings.end())
            leader->second.leadsOptions = true;
        // An option listed again must not appear twice, or each move of its future would value and
        // publish it twice.
        if (std::ranges::find(options, info.id) == options.end())
            options.push_back(info.id);
        ValueOption(info.id, future);
    }
    Publish(info.id, QuoteNotice::Snapshot);
}

bool CSimulatedFeed::ValueOption(const CString& id, const CString& future)
{
    if (!m_listings.contains(future))
        return false;
    Listing& option = ListingOf(id);
    const std::optional<OptionTerms> terms = OptionTermsOf(SymbolCode(id));
    const std::optional<OptionSensitivities> figures =
        terms ? FuturesOptionSensitivities(terms->right, GetPriceNow(future), terms->strike, kOptionYearsToRun,
                                           kOptionVolatility)
              : std::nullopt;
    // Without figures the earlier numbers stay, and false tells Publish that there is nothing new
    // to send for this option.
    if (!figures)
        return false;
    QuoteNumbers& numbers = option.Changed().numbers;
    numbers[OptionDelta] = CTradeUtility::Rounding(figures->delta, kDeltaDecimals);
    numbers[OptionGamma] = CTradeUtility::Rounding(figures->gamma, kGammaDecimals);
    numbers[OptionTheta] = CTradeUtility::Rounding(figures->theta, kThetaDecimals);
    numbers[OptionVega] = CTradeUtility::Rounding(figures->vega, kVegaDecimals);
    return true;
}

void CSimulatedFeed::SetSymbolLists(std::vector<SymbolList> lists)
{
    m_lists = std::move(lists);
    StockMgr()->PushServiceNotice(ServiceNoticeCode::SymbolDataChanged, {.symbolData = SymbolData::WatchLists});
}

void CSimulatedFeed::SetLastPrice(const CString& id, double price, int volume)
{
    Listing& listing = ListingOf(id);
    // Takes the price as given, without a look at the limits; Move and FollowUnderlying keep to
    // them before they call.
    SetTrade(listing.info, listing.Changed(), price, volume);
    Publish(id, QuoteNotice::Trade);
}

void CSimulatedFeed::SetNumber(const CString& id, QuoteField field, std::optional<double> value, QuoteNotice notice)
{
    Quote& quote = ListingOf(id).Changed();
    // No value removes the field, which GetNumber then reads as 0. The figures derived from it,
    // such as the change or the book, are not reworked.
    if (value)
        quote.numbers[field] = *value;
    else
        quote.numbers.erase(field);
    Publish(id, notice);
}

void CSimulatedFeed::SetNumbers(const CString& id, const std::vector<std::pair<QuoteField, double>>& numbers,
                                QuoteNotice notice)
{
    ListingOf(id).Changed().numbers.Assign(numbers);
    Publish(id, notice);
}

void CSimulatedFeed::SetFields(const CString& id, const std::vector<std::pair<QuoteField, double>>& numbers,
                               const std::vector<std::pair<QuoteField, CString>>& texts, QuoteNotice notice)
{
    Quote& quote = ListingOf(id).Changed();
    quote.numbers.Assign(numbers);
    quote.texts.Assign(texts);
    Publish(id, notice);
}

void CSimulatedFeed::SetQuote(const CString& id, Quote quote, QuoteNotice notice)
{
    // A new object rather than a write into the old one, so whoever shares the former quote keeps
    // it unchanged. Fields that the new quote lacks, the limits included, are gone.
    ListingOf(id).quote = std::make_shared<Quote>(std::move(quote));
    Publish(id, notice);
}

void CSimulatedFeed::Move()
{
    // Gives 0 to count - 1, from the feed's own generator. Warrants are passed over before the
    // draw and so use up no number.
    const auto draw = [this](int count) { return static_cast<int>(m_random() % count); };
    for (const auto& [id, listing] : m_listings) {
        // A warrant moves with its underlying only.
        if (listing.warrant || draw(kOneMoveIn) != 0)
            continue;
        const double now = GetPriceNow(id);
        // One step down, the same price or one step up, each equally likely. A step beyond the
        // limits is dropped, and the symbol does not trade in this round.
        const std::array prices = {NextPriceDown(listing.info, now), now, NextPriceUp(listing.info, now)};
        if (const double price = prices[draw(prices.size())]; IsInsideLimits(listing.Current(), price))
            SetLastPrice(id, price, 1 + draw(kLargestTrade));
    }
}

void CSimulatedFeed::SetMoving(bool moving)
{
    if (moving)
        m_timer.StartRepeating(kMoveMilliseconds, [this] { Move(); });
    else
        m_timer.Stop();
}

void CSimulatedFeed::ValueWarrant(const SampleWarrant& warrant)
{
    // Changes the quote but publishes nothing itself, so Publish can call it without starting
    // over.
    Quote& quote = ListingOf(warrant.info.id).Changed();
    const WarrantFigures figures =
        WarrantFiguresAt(warrant, GetPriceNow(warrant.info.spotId), GetPriceNow(warrant.info.id),
                         NumberOf(quote, BidPrice), NumberOf(quote, AskPrice));
    quote.numbers[WarrantHedgeFactor] = figures.hedgeFactor;
    quote.numbers[WarrantTheoreticalPrice] = figures.theoreticalPrice;
    // Taken away first, so that a side for which WarrantQuoteTexts gives no text shows none
    // instead of its former volatility.
    for (const QuoteField field : {WarrantBidImpliedVolatility, WarrantAskImpliedVolatility})
        quote.texts.erase(field);
    for (auto& [field, text] : WarrantQuoteTexts(warrant, figures))
        quote.texts[field] = std::move(text);
}

void CSimulatedFeed::Publish(const CString& id, QuoteNotice notice)
{
    // A warrant's figures follow its own prices and its underlying's.
    const Listing* listing = FindListing(id);
    // Valued before anyone is told, so that the quote read on the notice already has figures that
    // match its prices.
    if (listing && listing->warrant)
        ValueWarrant(*listing->warrant);
    // Read before the host and the listener run, so that what they do does not change the course
    // of this call. For a symbol that leads nothing they also save both look-ups below.
    const bool leadsOptions = listing && listing->leadsOptions;
    const bool leadsWarrants = listing && listing->leadsWarrants;
    // The listener below is told in either case, but the host only hears from the feed in use.
    if (GetQuoteFeed().get() == this)
        StockMgr()->PushQuote(id, notice);
    if (m_listener)
        m_listener(id);
    // The options valued against a future move with it.
    if (const std::vector<CString>* options = leadsOptions ? m_optionsOfFuture.Find(id) : nullptr) {
        // The future's own notice has gone out by now, so an option's new figures follow the price
        // that they rest on. Each option goes through Publish as well, and so reaches the host and
        // the listener.
        for (const CString& option : *options) {
            if (ValueOption(option, id))
                Publish(option, QuoteNotice::Snapshot);
        }
    }
    // A warrant trades at its worth at its underlying's price.
    if (const std::vector<CString>* warrants = leadsWarrants ? m_warrantsOfUnderlying.Find(id) : nullptr) {
        for (const CString& warrant : *warrants)
            FollowUnderlying(warrant);
    }
}

void CSimulatedFeed::FollowUnderlying(const CString& id)
{
    Listing& listing = ListingOf(id);
    const Quote& quote = listing.Current();
    // Worth beyond the day's limits is cut to them: with limits of 0.01 and 1.80, a worth of 1.95
    // trades at 1.80.
    const double price = std::clamp(WarrantPriceAt(*listing.warrant, GetPriceNow(listing.info.spotId)),
                                    NumberOf(quote, LimitDown), NumberOf(quote, LimitUp));
    constexpr int kFollowingLots = 1; // the trade at the new worth
    // Only a new price makes a trade, so the volume does not grow while the worth stands still, as
    // it does at a limit.
    if (price != GetPriceNow(id)) {
        SetLastPrice(id, price, kFollowingLots);
        return;
    }
    // The price is unchanged, but the underlying's is not: publishing works the warrant's other
    // figures out again.
    Publish(id, QuoteNotice::Snapshot);
}
