// Every price that the sample customer's screens show of a trade or a quote is one that the exchange would take: a
// lot bought at a price off the steps, or a book quoted between them, is a trade that cannot have happened.
#include "platform/base/Numbers.h"
#include "platform/quotes/PriceSteps.h"
#include "simulator/SamplePast.h"

#include "tests/simulator/BrokerTesting.h"
#include "views/tw_holdings/Positions.h"

namespace {

using namespace Customer;

struct PricedSymbol
{
    CString id;
    double price;
};

struct SamplePricesTest : BrokerTest
{
    // The lots bought before today that the holding detail lists of the Taiwan stock accounts, by the symbols that
    // their codes name. One of today's lots may have been filled at two prices, and is priced at their average.
    std::vector<PricedSymbol> HoldingDetailLots()
    {
        const CSimulatedFeed& feed = broker->Feed();
        std::vector<PricedSymbol> lots;
        for (const CString account : {kMainAccount, kSavingsAccount, kBranchAccount, kFamilyAccount}) {
            const std::vector<::Position> positions =
                ParsePositions(Ask(Generic(kServicePositions), {account}).GetReplyText());
            EXPECT_FALSE(positions.empty()) << account;
            for (const ::Position& position : positions) {
                if (ToInt(position.tradeDate) == kToday)
                    continue;
                const CString listed = MakeSymbolId(position.symbol, SymbolMarket::Listed);
                lots.push_back(
                    {feed.FindSymbol(listed) ? listed : MakeSymbolId(position.symbol, SymbolMarket::Emerging),
                     position.price.value()});
            }
        }
        return lots;
    }

    // The Hong Kong account's holdings as the day began, which no past trade of the sample tells.
    static std::vector<PricedSymbol> HongKongOpenings()
    {
        std::vector<PricedSymbol> openings;
        for (const Customer::Position& position : OpeningPositions(kHongKongAccount))
            openings.push_back({position.symbol, position.price});
        return openings;
    }

    // The reference, last, best bid and best ask of every symbol that the market quotes.
    std::vector<PricedSymbol> Quotes()
    {
        const CSimulatedFeed& feed = broker->Feed();
        std::vector<PricedSymbol> quotes;
        for (const SymbolInfo& symbol : feed.GetSymbols()) {
            for (const QuoteField field :
                 {QuoteField::ReferencePrice, QuoteField::LastPrice, QuoteField::BidPrice, QuoteField::AskPrice}) {
                if (const double price = feed.GetNumber(symbol.id, field); price > 0)
                    quotes.push_back({symbol.id, price});
            }
        }
        return quotes;
    }

    // The limit prices and fills of the day's orders and of those of the weeks before, of one leg.
    std::vector<PricedSymbol> OrdersAndFills()
    {
        std::vector<BookOrder> orders(broker->Book().GetOrders().begin(), broker->Book().GetOrders().end());
        for (const TradeAccountRec& account : Customer::Accounts())
            std::ranges::move(SamplePastOrders(account.accountId), std::back_inserter(orders));
        std::vector<PricedSymbol> prices;
        for (const BookOrder& order : orders) {
            if (!order.symbol2.empty())
                continue; // a spread's price is the difference of two
            for (const OrderStep& step : order.steps) {
                if (step.price > 0)
                    prices.push_back({order.symbol, step.price});
            }
        }
        return prices;
    }
};

TEST_F(SamplePricesTest, EveryTradedOrQuotedPriceIsOnTheExchangesSteps)
{
    const std::pair<const char*, std::function<std::vector<PricedSymbol>(SamplePricesTest&)>> sources[] = {
        {"the holding detail's lots of the days before", &SamplePricesTest::HoldingDetailLots},
        {"the Hong Kong holdings that the day began with", [](SamplePricesTest&) { return HongKongOpenings(); }},
        {"the market's quotes", &SamplePricesTest::Quotes},
        {"the prices and fills of the day's orders and of the weeks before", &SamplePricesTest::OrdersAndFills},
    };
    for (const auto& [what, pricesOf] : sources) {
        SCOPED_TRACE(what);
        const std::vector<PricedSymbol> prices = pricesOf(*this);
        EXPECT_FALSE(prices.empty());
        for (const auto& [id, price] : prices) {
            const std::optional<SymbolInfo> symbol = broker->Feed().FindSymbol(id);
            ASSERT_TRUE(symbol) << id;
            EXPECT_TRUE(IsOnPriceStep(*symbol, price)) << id << " at " << price;
        }
    }
}

} // namespace
