/*
 * Checks how an option's figures are worked out and how quotes carry them. The first two tests
 * call plain functions: one turns price, strike, time and volatility into sensitivities, the other
 * reads product, strike and right out of a code. The feed tests then go by symbol through a
 * simulated feed, where a move of the near-month future must reach both the options' figures and
 * the listener.
 */
#include "simulator/OptionFigures.h"
#include "tests/simulator/BrokerTesting.h"

namespace {

using enum QuoteField;

TEST(OptionFigures, SensitivitiesOfAnOptionOnAFuturesPrice)
{
    // At the money, a quarter of a year, 20% volatility: d1 = 0.05.
    const std::optional<OptionSensitivities> call =
        FuturesOptionSensitivities(OptionRight::Call, 10000, 10000, 0.25, 0.2);
    const std::optional<OptionSensitivities> put =
        FuturesOptionSensitivities(OptionRight::Put, 10000, 10000, 0.25, 0.2);
    ASSERT_TRUE(call && put);
    // The deltas carry no discounting: the call's is the normal distribution at d1, N(0.05) =
    // 0.519939, and the put's is that less 1.
    EXPECT_NEAR(call->delta, 0.519939, 1e-6);
    EXPECT_NEAR(put->delta, -0.480061, 1e-6);
    // Without interest in the formula the two rights share these three. The normal density at 0.05
    // is 0.398444, so gamma is 0.398444 / (10000 * 0.2 * 0.5) and vega is 10000 * 0.398444 * 0.5 /
    // 100.
    for (const OptionSensitivities& figures : {*call, *put}) {
        EXPECT_NEAR(figures.gamma, 0.000398444, 1e-9);
        EXPECT_NEAR(figures.theta, -2.18325, 1e-5); // a day of the year
        EXPECT_NEAR(figures.vega, 19.9222, 1e-4);   // a point of volatility
    }
    // Each row spoils one argument, and the answer must then be empty rather than an infinite or
    // meaningless number.
    for (const auto& [price, strike, years, volatility] : {std::tuple{0.0, 100.0, 0.1, 0.2},
                                                           {100.0, 0.0, 0.1, 0.2},
                                                           {100.0, 100.0, 0.0, 0.2},
                                                           {100.0, 100.0, 0.1, -0.2}})
        EXPECT_FALSE(FuturesOptionSensitivities(OptionRight::Call, price, strike, years, volatility));
}

TEST(OptionFigures, TermsComeFromTheCode)
{
    // The refused codes fail in different ways: no right at the end, an unknown right, no strike,
    // and a letter within the strike.
    const struct
    {
        const char* code;
        std::optional<OptionTerms> terms;
    } cases[] = {
        {"TXO23000C", OptionTerms{"TXO", 23000, OptionRight::Call}},
        {"TXO22800P", OptionTerms{"TXO", 22800, OptionRight::Put}},
        {"TXF1", std::nullopt},
        {"TXO23000X", std::nullopt},
        {"TXOC", std::nullopt},
        {"TXO2a00C", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<OptionTerms> terms = OptionTermsOf(c.code);
        ASSERT_EQ(terms.has_value(), c.terms.has_value()) << c.code;
        if (terms) {
            EXPECT_EQ(terms->product, c.terms->product);
            EXPECT_EQ(terms->strike, c.terms->strike);
            EXPECT_EQ(terms->right, c.terms->right);
        }
    }
}

// A feed of its own, on the broker's day.
using OptionFeedTest = BrokerTest;

// The index options quote their sensitivities, which move with the near-month index future.
TEST_F(OptionFeedTest, TheIndexOptionsFollowTheFuture)
{
    CSimulatedFeed feed;
    std::vector<CString> pushed;
    feed.SetListener([&](const CString& id) { pushed.push_back(id); });
    const auto figures = [&](const char* id) {
        return std::array{feed.GetNumber(id, OptionDelta), feed.GetNumber(id, OptionGamma),
                          feed.GetNumber(id, OptionTheta), feed.GetNumber(id, OptionVega)};
    };
    // Read before the future moves, these copies are the baseline for the comparisons below.
    const auto call = figures("TXO23000C.TF");
    const auto put = figures("TXO22800P.TF");
    EXPECT_GT(call[0], 0.5); // the future at 23085 is above the strike
    EXPECT_LT(call[0], 1);
    EXPECT_LT(put[0], 0);
    EXPECT_GT(put[0], -0.5);
    for (const auto& option : {call, put}) {
        EXPECT_GT(option[1], 0);
        EXPECT_LT(option[2], 0);
        EXPECT_GT(option[3], 0);
    }
    EXPECT_EQ(feed.GetNumber("TXF1.TF", OptionDelta), 0);
    EXPECT_EQ(feed.FindSymbol("TXO23000C.TF")->kind, SymbolKind::Option);

    // A higher future raises both deltas: the call's goes toward 1 and the put's toward 0. Other
    // options may be pushed too, hence the superset.
    feed.SetLastPrice("TXF1.TF", 23400);
    EXPECT_GT(figures("TXO23000C.TF")[0], call[0]);
    EXPECT_GT(figures("TXO22800P.TF")[0], put[0]);
    EXPECT_THAT(pushed, ::testing::IsSupersetOf({CString("TXF1.TF"), CString("TXO23000C.TF")}));

    // The later month moves no option, so its own push must be the single one.
    pushed.clear();
    feed.SetLastPrice("TXF2.TF", 23400);
    EXPECT_THAT(pushed, ::testing::ElementsAre("TXF2.TF"));
}

TEST_F(OptionFeedTest, ContractsQuoteTheirProduct)
{
    CSimulatedFeed& feed = broker->Feed();
    const struct
    {
        const char* id;
        CString product;
    } cases[] = {{"TXF1.TF", "TXF"}, {"TXO23000C.TF", "TXO"}, {"CDF1.TF", "CDF"}, {"2330.TW", ""}};
    for (const auto& c : cases) {
        const Quote quote = feed.GetQuote(c.id);
        const auto text = quote.texts.find(ProductCode);
        // A stock has no product; a missing text and an empty one count as the same.
        EXPECT_EQ(text == quote.texts.end() ? CString() : text->second, c.product) << c.id;
    }
}

} // namespace
