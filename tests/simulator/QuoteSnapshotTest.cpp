#include "platform/trade/StockMgr.h"
#include "platform/ui/Wnd.h"
#include "tests/simulator/BrokerTesting.h"

#include <cmath>
#include <limits>

namespace {

using enum QuoteField;

constexpr const char* kSymbol = "2330.TW";

using QuoteSnapshotTest = BrokerTest;

// A key keeps the quote that it read, however its symbol moves, until it reads again; two keys of a symbol that read
// at different times keep different quotes, and the feed's own quote is its last.
TEST_F(QuoteSnapshotTest, AKeyKeepsTheQuoteItReadUntilItReadsAgain)
{
    CSimulatedFeed& feed = broker->Feed();
    std::optional<CStockKey> early = StockMgr()->GetNewStockKey(kSymbol);
    ASSERT_TRUE(early);
    const double price = early->GetNumber(LastPrice);
    ASSERT_GT(price, 0);

    feed.SetLastPrice(kSymbol, price + 5);
    std::optional<CStockKey> late = StockMgr()->GetNewStockKey(kSymbol);
    feed.SetFields(kSymbol, {{LastPrice, price + 10}}, {{WarrantEffectiveLeverage, "5.01"}});
    EXPECT_EQ(early->GetNumber(LastPrice), price);
    EXPECT_EQ(late->GetNumber(LastPrice), price + 5);
    EXPECT_EQ(late->GetFieldText(WarrantEffectiveLeverage), "");
    EXPECT_EQ(feed.GetNumber(kSymbol, LastPrice), price + 10);

    early->UpdateQuote();
    EXPECT_EQ(early->GetNumber(LastPrice), price + 10);
    EXPECT_EQ(early->GetFieldText(WarrantEffectiveLeverage), "5.01");
    EXPECT_EQ(late->GetNumber(LastPrice), price + 5);
}

// The pool's key of a symbol shows each quote pushed to it, whether or not it was read between them, and leaves out
// what is not finite; a copy of the key keeps the quote that the key showed when it was copied, and changes in the
// feed after that are not the copy's.
TEST_F(QuoteSnapshotTest, ThePoolsKeyShowsEveryPushedQuoteAndACopyKeepsItsOwn)
{
    CSimulatedFeed& feed = broker->Feed();
    ASSERT_TRUE(StockMgr()->AddPoolStockKey(kSymbol));
    const CStockKey* key = StockMgr()->GetPoolStockKey(kSymbol);
    ASSERT_TRUE(key);
    const double price = key->GetNumber(LastPrice);

    feed.SetLastPrice(kSymbol, price + 5);
    feed.SetLastPrice(kSymbol, price + 10); // not read in between
    EXPECT_EQ(key->GetNumber(LastPrice), price + 10);
    const CStockKey copy = *key;
    feed.SetFields(kSymbol, {{LastPrice, price + 15}, {BidPrice, std::numeric_limits<double>::infinity()}},
                   {{WarrantEffectiveLeverage, "5.01"}});
    EXPECT_EQ(key->GetNumber(LastPrice), price + 15);
    EXPECT_FALSE(key->FindNumber(BidPrice));
    EXPECT_EQ(key->GetFieldText(WarrantEffectiveLeverage), "5.01");
    EXPECT_EQ(copy.GetNumber(LastPrice), price + 10);
    EXPECT_EQ(copy.GetFieldText(WarrantEffectiveLeverage), "");

    // Copied while it held nothing: the copy holds what the key would have shown then.
    feed.SetLastPrice(kSymbol, price + 20);
    const CStockKey unread = *key;
    feed.SetLastPrice(kSymbol, price + 25);
    EXPECT_EQ(unread.GetNumber(LastPrice), price + 20);
    EXPECT_EQ(key->GetNumber(LastPrice), price + 25);
    StockMgr()->DelPoolStockKey(kSymbol);
}

// A subscription is answered with the symbol's quote of now as a snapshot, the way a change comes: later, never from
// inside the call that subscribes; once for the subscriptions made before it goes out; to a subscriber of a symbol
// that is wanted already; and not at all when it is cancelled before its answer.
TEST_F(QuoteSnapshotTest, ASubscriptionIsAnsweredLaterOnceWithTheQuoteOfNow)
{
    using testing::ElementsAre;
    using testing::IsEmpty;
    using testing::Pair;
    constexpr const char* kOther = "2317.TW";
    constexpr const char* kCancelled = "2303.TW";
    CWnd window;
    std::vector<std::pair<QuoteNotice, CString>> heard;
    std::vector<double> prices;
    window.OnMessage(WM_QUOTE_UPDATE, [&](QuoteNotice notice, const CString& symbol) {
        heard.emplace_back(notice, symbol);
        prices.push_back(StockMgr()->GetPoolStockKey(symbol)->GetNumber(LastPrice));
    });
    StockMgr()->AddNotifyWnd(window.GetSafeHwnd());
    const auto answers = [&] {
        Clock::Advance(0);
        return std::exchange(heard, {});
    };

    for (const char* symbol : {kSymbol, kSymbol, kOther})
        ASSERT_TRUE(StockMgr()->AddPoolStockKey(symbol));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(answers(), ElementsAre(Pair(QuoteNotice::Snapshot, kSymbol), Pair(QuoteNotice::Snapshot, kOther)));
    EXPECT_EQ(prices.front(), broker->Feed().GetPriceNow(kSymbol));
    EXPECT_THAT(answers(), IsEmpty());

    ASSERT_TRUE(StockMgr()->AddPoolStockKey(kSymbol));
    EXPECT_THAT(answers(), ElementsAre(Pair(QuoteNotice::Snapshot, kSymbol)));
    ASSERT_TRUE(StockMgr()->AddPoolStockKey(kCancelled));
    StockMgr()->DelPoolStockKey(kCancelled);
    EXPECT_THAT(answers(), IsEmpty());

    for (const char* symbol : {kSymbol, kSymbol, kSymbol, kOther})
        StockMgr()->DelPoolStockKey(symbol);
    EXPECT_FALSE(broker->Feed().IsSubscribed(kSymbol));
    StockMgr()->RemoveNotifyWnd(window.GetSafeHwnd());
}

// A number that is not finite is no value of a key; the others are, and the feed keeps what it was given.
TEST_F(QuoteSnapshotTest, NumbersThatAreNotFiniteAreNoValueOfAKey)
{
    CSimulatedFeed& feed = broker->Feed();
    feed.SetNumbers(kSymbol, {{BidPrice, std::numeric_limits<double>::quiet_NaN()},
                              {AskPrice, std::numeric_limits<double>::infinity()}});
    std::optional<CStockKey> key = StockMgr()->GetNewStockKey(kSymbol);
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->FindNumber(BidPrice));
    EXPECT_FALSE(key->FindNumber(AskPrice));
    EXPECT_TRUE(key->FindNumber(LastPrice));
    EXPECT_EQ(key->GetFieldString(BidPrice), "--");
    EXPECT_TRUE(std::isnan(feed.GetNumber(kSymbol, BidPrice)));
    EXPECT_EQ(key->GetNumber(AskPrice), 0);
    EXPECT_FALSE(key->GetNumbers().contains(BidPrice));
    EXPECT_FALSE(key->GetNumbers().contains(AskPrice));
    EXPECT_TRUE(key->GetNumbers().contains(LastPrice));

    feed.SetNumbers(kSymbol, {{BidPrice, 1000}});
    key->UpdateQuote();
    EXPECT_EQ(key->FindNumber(BidPrice), 1000);
    EXPECT_FALSE(key->FindNumber(AskPrice));
}

} // namespace
