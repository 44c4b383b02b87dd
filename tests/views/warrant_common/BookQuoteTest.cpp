/*
 * Checks how ReadBookQuote turns the raw numbers of a feed into a BookQuote, whose figures are
 * optional. The fixture installs a feed that knows one warrant as the global quote feed, and Read
 * puts the test's numbers into it before it reads them back through a stock key. The feed must
 * therefore stay installed while a test runs, and the destructor takes it out again.
 */
#include "platform/quotes/StockKey.h"
#include "views/warrant_common/QuoteCells.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>

namespace {

using enum QuoteField;

constexpr const char* kWarrant = "030001.TW";

// One warrant, with whatever quote the test gives it.
struct OneQuoteFeed : IQuoteFeed
{
    std::optional<SymbolInfo> FindSymbol(const CString& id) const override
    {
        // Any other id is unknown. Read dereferences the result unchecked, which holds because it
        // asks for this very id.
        return id == kWarrant ? std::optional(SymbolInfo{.id = kWarrant, .kind = SymbolKind::Warrant}) : std::nullopt;
    }
    // The id is ignored: whatever key the reader asks with, it gets the numbers that Read stored
    // last.
    Quote GetQuote(const CString&) const override { return quote; }
    void Subscribe(const CString&) override {}
    void Unsubscribe(const CString&) override {}
    std::vector<BrokerInfo> GetBrokers() const override { return {}; }
    std::vector<SymbolList> GetSymbolLists() const override { return {}; }

    Quote quote;
};

class BookQuoteTest : public testing::Test
{
protected:
    // The body runs after the member initialisers, so m_feed already points to a feed here
    // although it is declared further down.
    BookQuoteTest() { SetQuoteFeed(m_feed); }
    ~BookQuoteTest() override { SetQuoteFeed(nullptr); }

    // Replaces the whole set of numbers, so a second call in one test would see nothing of the
    // first.
    BookQuote Read(QuoteNumbers numbers)
    {
        m_feed->quote.numbers = std::move(numbers);
        return ReadBookQuote(CStockKey(*m_feed->FindSymbol(kWarrant)));
    }

private:
    std::shared_ptr<OneQuoteFeed> m_feed = std::make_shared<OneQuoteFeed>();
};

// A price that rounds to no tick, a volume of 0 and a figure that the feed marks as missing (the least integer, in
// ticks for a price) are no figure; a change of 0 is a figure. The levels past the third and the fields after the book
// are not the book's.
TEST_F(BookQuoteTest, ReadsTheShownLevelsTheTradeAndTheChangeAsTheFeedGivesThem)
{
    const BookQuote book = Read({{QuoteLevel(BidPrice, 0), 1.25},
                                 {QuoteLevel(BidPrice, 1), 1.2},
                                 {QuoteLevel(BidPrice, 2), 0.004},
                                 {QuoteLevel(BidPrice, 3), 1.1},
                                 {QuoteLevel(BidVolume, 0), 30},
                                 {QuoteLevel(BidVolume, 1), 0},
                                 {QuoteLevel(BidVolume, 2), 7},
                                 {QuoteLevel(AskPrice, 0), 1.3},
                                 {QuoteLevel(AskPrice, 2), 1.4},
                                 {QuoteLevel(AskPrice, 4), 1.5},
                                 {QuoteLevel(AskVolume, 0), 12},
                                 {QuoteLevel(AskVolume, 1), double{INT_MIN}},
                                 {QuoteLevel(AskVolume, 3), 99},
                                 {LastPrice, INT_MIN / 100.0},
                                 {TotalVolume, 5000},
                                 {Change, 0},
                                 {ChangePercent, -3.85},
                                 {DayHigh, 1.35}});
    EXPECT_EQ(book.bids[0].price, 1.25);
    EXPECT_EQ(book.bids[1].price, 1.2);
    // 0.004 is 0.4 of a tick of 0.01 and rounds to 0 ticks, while the volume of 7 on the same
    // level is still read.
    EXPECT_EQ(book.bids[2].price, std::nullopt);
    EXPECT_EQ(book.bids[0].volume, 30);
    EXPECT_EQ(book.bids[1].volume, std::nullopt);
    EXPECT_EQ(book.bids[2].volume, 7);
    EXPECT_EQ(book.asks[0].price, 1.3);
    // The second ask price was not given. The third keeps its own place instead of moving up into
    // the gap.
    EXPECT_EQ(book.asks[1].price, std::nullopt);
    EXPECT_EQ(book.asks[2].price, 1.4);
    EXPECT_EQ(book.asks[0].volume, 12);
    EXPECT_EQ(book.asks[1].volume, std::nullopt);
    EXPECT_EQ(book.asks[2].volume, std::nullopt);
    // INT_MIN / 100.0 is -21474836.48, which is the least integer again once it is counted in
    // ticks of 0.01.
    EXPECT_EQ(book.last, std::nullopt);
    EXPECT_EQ(book.totalVolume, 5000);
    // An empty optional does not equal 0.0, so this tells an unchanged price from a missing
    // change.
    EXPECT_EQ(book.change, 0.0);
    EXPECT_EQ(book.changePercent, -3.85);
}

TEST_F(BookQuoteTest, AQuoteWithoutABookHasNoFigure)
{
    const BookQuote book = Read({{ReferencePrice, 1.2}, {DayHigh, 1.35}, {WarrantTheoreticalPrice, 1.22}});
    // The test is for presence, not for value: a level that held a figure of 0 would fail here
    // too.
    for (const BookLevel& level : book.bids)
        EXPECT_FALSE(level.price || level.volume);
    for (const BookLevel& level : book.asks)
        EXPECT_FALSE(level.price || level.volume);
    EXPECT_FALSE(book.last || book.totalVolume || book.change || book.changePercent);
}

// A number that is not finite is no figure of the book, wherever it stands; the figures beside it are read.
TEST_F(BookQuoteTest, ANumberThatIsNotFiniteIsNoFigure)
{
    // NaN compares false with everything, so a check such as "price <= 0" does not catch it; it
    // needs a test of its own.
    constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinite = std::numeric_limits<double>::infinity();
    const BookQuote book = Read({{QuoteLevel(BidPrice, 0), kNotANumber},
                                 {QuoteLevel(BidPrice, 1), 1.2},
                                 {QuoteLevel(BidVolume, 0), kInfinite},
                                 {QuoteLevel(BidVolume, 1), 8},
                                 {QuoteLevel(AskPrice, 0), -kInfinite},
                                 {QuoteLevel(AskVolume, 0), 12},
                                 {LastPrice, kInfinite},
                                 {TotalVolume, kNotANumber},
                                 {Change, kNotANumber},
                                 {ChangePercent, 2.5}});
    EXPECT_EQ(book.bids[0].price, std::nullopt);
    EXPECT_EQ(book.bids[1].price, 1.2);
    EXPECT_EQ(book.bids[0].volume, std::nullopt);
    EXPECT_EQ(book.bids[1].volume, 8);
    EXPECT_EQ(book.asks[0].price, std::nullopt);
    EXPECT_EQ(book.asks[0].volume, 12);
    EXPECT_FALSE(book.last || book.totalVolume || book.change);
    EXPECT_EQ(book.changePercent, 2.5);
}

} // namespace
