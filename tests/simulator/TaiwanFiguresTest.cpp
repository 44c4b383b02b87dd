// The sample day's Taiwan figures as the simulated broker reports them, each worked out by hand from the sample's own
// fills at six tenths of the list fee (0.000855), every charge cut to the dollar.
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/trade/TradeViewParser.h"
#include "simulator/OrderBook.h"
#include "tests/simulator/BrokerTesting.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>
#include <algorithm>

namespace {

using TaiwanFiguresTest = BrokerTest;
using testing::HasSubstr;
using testing::Not;

// The figure of the first row of a block whose stock is that code; not-a-number when there is none.
double FigureOf(const CString& reply, bool dataTwo, const char* code, const char* field)
{
    const ViewFieldDef fields[] = {{0, "STOCK"}, {1, field}};
    const std::optional<ReplyRows> rows =
        dataTwo ? CTradeViewParser::ParseXml_Data2(reply, fields) : CTradeViewParser::ParseXml_Data1(reply, fields);
    if (!rows)
        return NAN;
    const auto found = std::ranges::find_if(*rows, [&](const ReplyRow& row) { return row[0] == code; });
    return found == rows->end() ? NAN : ToDouble((*found)[1]);
}

CString Reply(const CString& service, ITSParam params, const char* account)
{
    return BrokerTest::Ask(BrokerTest::Generic(service, std::move(params)), {account}).GetReplyText();
}

// A credit day trade pays the full tax of a sale and, on its short sale, the lending fee; only a cash day trade in
// shares pays the reduced tax, and a fund pays its own rate however it is traded.
TEST_F(TaiwanFiguresTest, ADayTradeIsTaxedByItsKindAndBySymbol)
{
    const CString credit = Reply("eDayTradeEX1000", {}, Customer::kMainAccount);
    // 5,000 bought on margin at 48.3, valued at 48.2: 241,000 - 241,500, fees 206 (206.4825) and 206 (206.055),
    // a tax of 723 and a lending fee of 192 (192.8). At the cash day trade's tax, 361, it was -1,273.
    EXPECT_EQ(FigureOf(credit, true, "2303", "PNL_NX"), -1'827);
    // 1,000 sold short at 207, valued at 205.5: 207,000 - 205,500, fees 176 (176.985) and 175 (175.7025), a tax
    // of 621 and a lending fee of 165 (165.6). At the cash day trade's tax, 310, it was 839.
    EXPECT_EQ(FigureOf(credit, true, "2603", "PNL_NX"), 363);

    // The savings account's 5,000 of a fund bought at 36.85, valued at 36.92: 184,600 - 184,250, fees of 157 each
    // (157.53 and 157.83) and the fund's tax of 184 (184.6). At the shares' day-trade rate, 276, it was -240.
    EXPECT_EQ(FigureOf(Reply("eDayTradeEX1001", {}, Customer::kSavingsAccount), true, "0056", "PNL_NX"), -148);
}

// The electronic limit is in Taiwan dollars: the yuan fund's order of 15,640 yuan uses none of it.
TEST_F(TaiwanFiguresTest, TheElectronicLimitCountsTheOrdersInTaiwanDollarsAlone)
{
    const ViewFieldDef fields[] = {{0, "EAMT"}, {1, "AVEAMT"}};
    const std::optional<ReplyRows> rows =
        CTradeViewParser::ParseXml_Data1(Reply("eCusfundedVoucherAmount", {"S"}, Customer::kMainAccount), fields);
    ASSERT_TRUE(rows && !rows->empty());
    // 2,015,000 + 547,500 + 241,500 + 125,200 + 37,800 + 207,000 + 22,500 + 24,750 + 78,000; it was 3,314,890.
    EXPECT_EQ(ToDouble(rows->front()[0]), 3'299'250);
    EXPECT_EQ(ToDouble(rows->front()[1]), 20'000'000 - 3'299'250);
}

// A purchase paid the minimum fee once, on its bill: a sale of part of it bears only its share of that fee.
TEST_F(TaiwanFiguresTest, ASaleCostsItsShareOfThePurchasesOneFee)
{
    const CString today = Format("%d", kToday);
    const CString reply = Reply("eRealizedProfitLoss", {"", today, today, ""}, Customer::kMainAccount);
    // Today's 10,000 of the warrant came out of the oldest lot, 15,000 bought at 1.77 for 26,550 and a fee of 22
    // (22.7). Their share is 14.67, 15: 17,700 + 15. At the minimum fee of their own, 20, it was 17,720.
    EXPECT_EQ(FigureOf(reply, false, "030001", "COST"), 17'715);
    // 22,500 less a fee of 20 (19.24, raised) and a tax of 22 (22.5): 22,458. It was 4,738.
    EXPECT_EQ(FigureOf(reply, false, "030001", "NETPL"), 4'743);
}

// The break-even price is the lowest on the steps at which a sale nets the cost, the minimum fee included.
TEST_F(TaiwanFiguresTest, TheBreakEvenPriceIsRoundedUpWithTheFeesAsCharged)
{
    const CString reply = Reply("eUnrelidPrfitLoss", {"1000", "", "", "", "D"}, Customer::kSavingsAccount);
    const ViewFieldDef fields[] = {{0, "TERMSEQNO"}, {1, "COST"}, {2, "RLPRICE"}};
    const std::optional<ReplyRows> rows = CTradeViewParser::ParseXml_Data1(reply, fields);
    ASSERT_TRUE(rows);
    const auto lot = std::ranges::find_if(*rows, [](const ReplyRow& row) { return row[0] == "X0019"; });
    ASSERT_NE(lot, rows->end());
    // 620 of a fund bought at 22.3: 13,826 and the minimum fee, 13,846. At 22.38 a sale of 13,875 nets 13,842 after
    // the minimum fee and a tax of 13; at 22.39, 13,881 nets 13,848. The exact figure without the minimum was 22.374,
    // which the nearest step made 22.38.
    EXPECT_EQ(ToDouble((*lot)[1]), 13'846);
    EXPECT_EQ(ToDouble((*lot)[2]), 22.39);
}

// The yuan on the bank's pages is the yuan account's ledger: 60,000 before the listed days, less today's settlement of
// the fund bought two days ago, 29,680 yuan and a fee of 25.37 (25.3764).
TEST_F(TaiwanFiguresTest, TheBankPagesYuanComesFromItsLedger)
{
    const auto page = [&](const CString& service, const char* account = Customer::kMainAccount) {
        const CString reply = Reply(service, {}, account);
        const std::size_t start = reply.find("http://");
        const std::size_t end = reply.find_first_of("]<\"", start);
        if (start == CString::npos)
            return CString();
        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        const std::unique_ptr<QNetworkReply> answer(
            network.get(QNetworkRequest(QUrl(QString::fromStdString(reply.substr(start, end - start))))));
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer->isFinished(); }, 60'000));
        return CString(answer->readAll().toStdString());
    };
    const CString balance = page("eAuthBankBalance");
    EXPECT_THAT(balance, HasSubstr("<td>人民幣</td><td class=\"number\">30,294.63</td><td class=\"number\">0.00</td>"
                                   "<td class=\"number\">30,294.63</td>"));
    EXPECT_THAT(balance, Not(HasSubstr("42,180")));
    broker->SetReply("eAssetsAddress", "{{pages}}/assets.html");
    const CString assets = page("eAssetsAddress");
    EXPECT_THAT(assets, HasSubstr("<td class=\"number\">0</td><td class=\"number\">30,294.63</td></tr>"));
    EXPECT_THAT(assets, Not(HasSubstr("42,180")));
    // An account without a yuan account has no yuan row.
    EXPECT_THAT(page("eAuthBankBalance", Customer::kSavingsAccount), Not(HasSubstr("人民幣")));
}

} // namespace

// Shares bought and sold in cash on the same day: the sale's part of the pair pays the cash day trade's tax.
TEST_F(TaiwanFiguresTest, TodaysCashDayTradePaysTheDayTradeTax)
{
    for (const KXP_BSType side : {KXP_BSType::Buy, KXP_BSType::Sell}) {
        const BookOrder* order =
            broker->Book().Place(MakeTicket(Customer::kMainAccount, "1101.TW", side, 32.5, 10'000));
        ASSERT_TRUE(order);
        ASSERT_TRUE(broker->Book().Fill(order->orderId, 10'000, 32.5));
    }
    const CString reply = Reply("eRtTransEX1000", {"1101", "D"}, Customer::kMainAccount);
    // 10,000 at 32.5 both ways: 325,000, fees of 277 (277.875) each, and a tax of 487 (487.5). At the full rate's
    // 975 the pair made -1,529.
    EXPECT_EQ(FigureOf(reply, true, "1101", "STAX"), 487);
    EXPECT_EQ(FigureOf(reply, true, "1101", "PNL_X"), -1'041);
}
