// What the simulated broker bills for a fill, and that a position's cost counts the same fee.
#include "simulator/Bills.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/OpenPositions.h"
#include "simulator/OrderBook.h"
#include "tests/simulator/BrokerTesting.h"

#include <algorithm>

namespace {

using BillsTest = BrokerTest;

BookOrder Filled(const char* symbol, KXP_BSType side, double price, std::int64_t shares, int tradeDate)
{
    BookOrder order;
    order.symbol = symbol;
    order.orderType = OrderType::Cash;
    order.side = side;
    order.matchPrice = price;
    order.matchedVolume = shares;
    order.tradeDate = tradeDate;
    order.steps = {{StepKind::Fill, 0, 0, price, shares}};
    return order;
}

// A fund in yuan is billed in yuan to the cent, with no least fee in Taiwan dollars; the position that the purchase
// opens costs what the bill says.
TEST_F(BillsTest, AForeignCurrencyFundIsBilledToTheCentAsItsPositionCostsIt)
{
    const Bill bill = MakeBill(Filled("00625K.TW", KXP_BSType::Buy, 7.82, 2000, kToday));
    EXPECT_EQ(bill.amount, 15'640);
    EXPECT_DOUBLE_EQ(bill.fee, 13.37); // 13.3722, at six tenths of the list rate
    EXPECT_DOUBLE_EQ(bill.net, -15'653.37);
    const OpenPosition position{
        .symbol = LookUpSymbol("00625K.TW").value(), .price = 7.82, .originalShares = 2000, .shares = 2000};
    EXPECT_DOUBLE_EQ(HeldBuyingFee(position), bill.fee);
    // A smaller purchase pays its own fee, not the Taiwan dollar's least fee.
    EXPECT_DOUBLE_EQ(MakeBill(Filled("00625K.TW", KXP_BSType::Buy, 7.82, 100, kToday)).fee, 0.66); // 0.6686
}

// A bond fund's sale pays no tax until the relief ends, the day before and the day after it.
TEST_F(BillsTest, ABondFundsSaleIsTaxedByItsTradeDate)
{
    const struct
    {
        int tradeDate;
        double tax;
        double net;
    } cases[] = {
        // 304,200 less a fee of 260 (260.091), and the fund's 0.1% once the relief has ended.
        {20261230, 0, 303'940},
        {20261231, 0, 303'940},
        {20270101, 304, 303'636},
    };
    for (const auto& [tradeDate, tax, net] : cases) {
        const Bill bill = MakeBill(Filled("00687B.TW", KXP_BSType::Sell, 30.42, 10'000, tradeDate));
        EXPECT_EQ(bill.fee, 260) << tradeDate;
        EXPECT_EQ(bill.tax, tax) << tradeDate;
        EXPECT_EQ(bill.net, net) << tradeDate;
    }
}

} // namespace

// A sale of the yuan fund today costs the lot it came from as that lot was billed: in yuan, to the cent.
TEST_F(BillsTest, AForeignCurrencySaleCostsItsLotAsItWasBilled)
{
    const BookOrder* sale =
        broker->Book().Place(MakeTicket(Customer::kMainAccount, "00625K.TW", KXP_BSType::Sell, 7.85, 1000));
    broker->Book().Fill(sale->orderId, 1000);
    const CString today = Format("%d", kToday);
    const ViewFieldDef fields[] = {{0, "STOCK"}, {1, "COST"}};
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(
        Ask(Generic("eRealizedProfitLoss", {"", today, today, ""}), {Customer::kMainAccount}).GetReplyText(), fields);
    ASSERT_TRUE(rows);
    const auto found = std::ranges::find_if(*rows, [](const ReplyRow& row) { return row[0] == "00625K"; });
    ASSERT_NE(found, rows->end());
    // The oldest lot, 1,000 of 4,000 bought at 7.42: 7,420 and a fee of 6.34 (6.3441), not the NT$20 least fee.
    EXPECT_DOUBLE_EQ(ToDouble((*found)[1]), 7'426.34);
}
