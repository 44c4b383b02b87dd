/*
 * Checks how position legs are netted into risk sums per underlying, and how an underlying gets
 * its display name. CombinedName is tested alone on small product lists. The other tests share a
 * fixture that passes one mixed set of legs to Add, calls Sum once, and reads the results by
 * underlying code and by symbol. The last test then changes option figures through UpdateOption
 * and checks that the finished sums follow.
 */
#include "views/futopt/UnderlyingSums.h"

#include <gtest/gtest.h>

namespace {

using enum TradeType;

ProductSummary Product(const char* productCode, const char* underlyingCode, TradeType kind)
{
    return {.productCode = productCode, .underlyingCode = underlyingCode, .positionKind = kind};
}

// The first word is the underlying's code, not the futures product held: MXF with TXO still gives
// TXF TXO. The result is empty when either way of holding is missing or the underlying code is
// empty.
TEST(UnderlyingSums, AnUnderlyingHeldBothWaysIsNamedByItsCodeAndAnOptionsProduct)
{
    const struct
    {
        const char* what;
        std::vector<ProductSummary> products; // in key order
        CString name;
    } cases[] = {
        {"futures first", {Product("MXF", "TXF", Futures), Product("TXO", "TXF", Option)}, "TXF TXO"},
        {"options first", {Product("TXO", "TXF", Option), Product("TXF", "TXF", FuturesSpread)}, "TXF TXO"},
        {"the options product last met before the first futures",
         {Product("TEO", "TXF", Option), Product("TXO", "TXF", OptionCombo), Product("TXF", "TXF", Futures)},
         "TXF TXO"},
        {"after-hours kinds name too",
         {Product("TXF", "TXF", AfterHoursFutures), Product("TXO", "TXF", AfterHoursOption)},
         "TXF TXO"},
        {"no futures", {Product("TXO", "TXF", Option), Product("TXO", "TXF", AfterHoursOption)}, ""},
        {"no options", {Product("TXF", "TXF", Futures)}, ""},
        {"a futures contract without an underlying code",
         {Product("ZXF", "", Futures), Product("TXO", "", Option)},
         ""},
    };
    for (const auto& c : cases) {
        std::vector<const ProductSummary*> products;
        // The loop variable must stay a reference: the stored pointers aim at the case's own
        // elements, and a copy would be gone after each pass.
        for (const ProductSummary& product : c.products)
            products.push_back(&product);
        EXPECT_EQ(CombinedName(products), c.name) << c.what;
    }
}

// Index options move 50 a point, as the mini future does: the large future counts 4 of them.
const ProductRow kProducts[] = {
    {"TXF", "200", "TXF", "4"},     {"MXF", "50", "TXF", "1"}, {"TXO", "50", "TXF", "0"},  {"CDF", "2000", "2330", "1"},
    {"GDF", "10", "GDF", "1", "Y"}, {"TEO", "4000", "TE", ""}, {"TFO", "1000", "TF", "x"}, {"TXO", "99", "ZZZ", "9"},
};
const UnderlyingRow kUnderlyings[] = {{"TXF", "臺股指數"}, {"2330", "台積電"}, {"TE", "電子指數"}, {"TF", "金融指數"}};

constexpr RiskFigures kCall23000{0.5, 0.0004, -9, 20};
constexpr RiskFigures kCall23200{0.4, 0.0003, -8, 18};
constexpr RiskFigures kElectronicsCall{0.25, 0.001, -2, 3};

// A leg given no figures adds nothing to the sums, though its volume still counts in the net
// quantity.
ProductLeg Leg(const char* symbol, const char* product, TradeType kind, Side side, int volume, RiskFigures figures = {})
{
    return {.contract = {.symbolId = symbol, .productCode = product, .optionFigures = figures},
            .positionKind = kind,
            .side = side,
            .volume = volume};
}

class UnderlyingSumsOfPositions : public ::testing::Test
{
protected:
    UnderlyingSumsOfPositions()
    {
        using enum Side;
        for (const ProductLeg& leg : {
                 Leg("TXF1.TF", "TXF", Futures, Buy, 2),
                 Leg("MXF1.TF", "MXF", Futures, Sell, 3),
                 Leg("TXO23000C.TF", "TXO", Option, Sell, 2, kCall23000),
                 // A combination: both legs with its volume; the first keeps the kind that first held it.
                 Leg("TXO23000C.TF", "TXO", OptionCombo, Buy, 1, kCall23000),
                 Leg("TXO23200C.TF", "TXO", OptionCombo, Sell, 1, kCall23200),
                 // An after-hours option is valued by its quote, as the day's series is.
                 Leg("TXO22000P.TF", "TXO", AfterHoursOption, Buy, 5, {-0.1, 0.0001, -1, 5}),
                 Leg("CDF1.TF", "CDF", Futures, Buy, 2),
                 Leg("GDF1.TF", "GDF", Futures, Buy, 1),
                 Leg("ZZF1.TF", "ZZF", Futures, Buy, 1),
                 Leg("XXX.TF", "", Futures, Buy, 1),
                 Leg("TEO100C.TF", "TEO", Option, Buy, 4, kElectronicsCall),
                 Leg("TFO900C.TF", "TFO", Option, Buy, 1, kElectronicsCall),
                 Leg("TFO900P.TF", "TFO", AfterHoursOption, Sell, 3),
                 Leg("TXF1.TF", "TXF", Futures, None, 7),
             })
            m_sums.Add(leg);
        // Sum follows the last Add because later legs still change the net quantities:
        // TXO23000C.TF goes from -2 to -1 with its second leg.
        m_sums.Sum();
    }

    UnderlyingSums m_sums{kProducts, kUnderlyings};
};

void ExpectSums(const UnderlyingSummary& underlying, const RiskFigures& sums, const char* what)
{
    for (size_t figure = 0; figure < kRiskFigureCount; ++figure)
        EXPECT_NEAR(underlying.sums[figure], sums[figure], 1e-9) << what << ", figure " << figure;
}

// Futures count by the fourth field of their product row, options by their own figures alone: TXO
// has 0 there and TEO nothing, yet both add to their sums. The second TXO row, under ZZZ, must not
// take effect.
TEST_F(UnderlyingSumsOfPositions, SumEachUnderlyingsNetQuantitiesTimesTheirFigures)
{
    const struct
    {
        const char* code;
        const char* name;
        RiskFigures sums;
    } expected[] = {
        {"2330", "台積電", {2, 0, 0, 0}},
        {"TE", "電子指數", {1, 0.004, -8, 12}},
        // Held in options only, the after-hours sale among them (its quote gave no figures).
        {"TF", "金融指數", {0.25, 0.001, -2, 3}},
        // 2 x 4 - 3 x 1 futures; -1 x the 23000 call, -1 x the 23200 call and 5 x the after-hours put.
        {"TXF", "TXF TXO", {3.6, -0.0002, 12, -13}},
    };
    // The loop below steps an iterator with no end check, so a wrong size has to stop the test
    // here.
    ASSERT_EQ(m_sums.Underlyings().size(), std::size(expected));
    auto underlying = m_sums.Underlyings().begin();
    for (const auto& e : expected) {
        EXPECT_EQ(underlying->first, e.code);
        EXPECT_EQ(underlying->second.name, e.name) << e.code;
        // The first TXF figure is 5 from the futures, then -0.5, -0.4 and -0.5 from the three
        // options, which leaves 3.6.
        ExpectSums(underlying->second, e.sums, e.code);
        ++underlying;
    }
    EXPECT_EQ(m_sums.Products().at("TXO23000C.TF").netQuantity, -1);
    EXPECT_EQ(m_sums.Products().at("TXO23000C.TF").positionKind, Option);
    // The later leg of 7 with side None leaves the quantity at 2.
    EXPECT_EQ(m_sums.Products().at("TXF1.TF").netQuantity, 2);
    // GDF has Y in its row's last field, ZZF has no row and XXX has no product code; each is left
    // out.
    for (const char* left : {"GDF1.TF", "ZZF1.TF", "XXX.TF"})
        EXPECT_FALSE(m_sums.Products().contains(left)) << left;
}

// UpdateOption returns the code of the underlying it moved. A held future gives nullopt, as do a
// position left out and a symbol never added.
TEST_F(UnderlyingSumsOfPositions, AnOptionsQuoteMovesItsUnderlyingsSumsByItsChangeAndNoOther)
{
    const struct
    {
        const char* symbol;
        std::optional<CString> moved;
    } cases[] = {
        {"TXO23200C.TF", CString("TXF")}, {"TXF1.TF", std::nullopt}, {"TXO22000P.TF", CString("TXF")},
        {"GDF1.TF", std::nullopt},        {"NONE.TF", std::nullopt},
    };
    // Both TXO options take these figures before the sums are checked, so the first one goes 3.6 -
    // 0.2 + 3.5 = 6.9.
    constexpr RiskFigures kMoved{0.6, 0.0005, -10, 19};
    for (const auto& c : cases)
        EXPECT_EQ(m_sums.UpdateOption(c.symbol, kMoved), c.moved) << c.symbol;
    // -1 x 0.6 where it was -1 x 0.4, and 5 x 0.6 where it was 5 x -0.1, and so on.
    ExpectSums(m_sums.Underlyings().at("TXF"), {6.9, 0.0016, -31, 56}, "TXF");
    EXPECT_EQ(m_sums.Underlyings().at("TXF").name, "TXF TXO");
    ExpectSums(m_sums.Underlyings().at("TE"), {1, 0.004, -8, 12}, "TE");
}

} // namespace
