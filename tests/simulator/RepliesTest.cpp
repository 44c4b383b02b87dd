/*
 * Sends requests to the simulated broker through the platform's own calls and checks what comes
 * back: reply text, parsed rows, result codes and pages. In the broker tests a reply is set by
 * SetReply, written as a file in the data folder, answered by coded services or taken from the
 * sample data, and Ask brings back the result to compare. Time comes from a clock that tests
 * freeze or advance, so dates and latencies are exact: the fixture's now is Monday, 5 January
 * 2026, 10:30. Set replies, files and errors must be in place before the request that is to meet
 * them.
 */
#include "platform/base/Big5.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/OpenInterestQuery.h"
#include "platform/proxy/PositionSumQuery.h"
#include "platform/proxy/RecordXml.h"
#include "platform/proxy/Withdrawals.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/TradeViewParser.h"
#include "platform/ui/Palette.h"
#include "simulator/ReplyFiles.h"
#include "simulator/SampleFolder.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"
#include "tests/simulator/BrokerTesting.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>
#include <regex>

namespace {

using namespace Customer;
using RepliesTest = BrokerTest;

// Joins column V of the reply's rows with blanks. A reply that does not parse reads as "bad", so
// it cannot pass for one without rows, which gives an empty text.
CString Values(const ITSResult& result)
{
    constexpr ViewFieldDef kFields[] = {{0, "V"}};
    std::vector<CString> values;
    // value_or hands the rows over by value, so they outlive the optional that ParseXml returned
    // and last as long as the loop.
    for (const ReplyRow& row : CTradeViewParser::ParseXml(result.GetReplyText(), kFields).value_or(ReplyRows{{"bad"}}))
        values.push_back(row[0]);
    return Join(values, " ");
}

// Nothing refers to this object by name: the tests reach it through the service name that it is
// constructed with.
const CSimulatedService kCounter{
    "eTestCounter", [](const ServiceCall& call) {
        // The count belongs to the running broker: the second call gives 2, and the first after a
        // new Start gives 1 again.
        const int count = ++call.State<int>();
        // Three kinds of value are written: a whole number, a double that is not exactly 0.3 but
        // must read so, and a parameter whose markup characters must survive the XML.
        return TSReply{WriteResult(WriteRows({{{"V", count}}, {{"V", 0.1 * 3}}, {{"V", call.Param(0)}}}))};
    }};

// What the server reads of its own answers is a reading of its own: the customer's list of banks, which it reads to
// pay a withdrawal from, marks no reply that a screen is reading meanwhile, however damaged the list is.
TEST_F(RepliesTest, WhatTheServerReadsOfItsOwnAnswersMarksNoScreensReply)
{
    // The amount is no number, so the server meets damaged data when it reads this list.
    broker->SetReply("efWithdrawBankAccount", "<Result><Data><Row BankNo='901' BankAccount='0012-100-246801' "
                                              "Currency='TWD' Amount='1x0'/></Data></Result>");
    const std::shared_ptr<ITSRequest> request =
        KXPRequest_TFXWithdraw(DealMgr()->GetTSObject(),
                               {.bankNo = "901", .bankAccount = "0012-100-246801", .amount = 100, .currency = "TWD"});
    request->SetSigner(kFuturesAccount);
    std::optional<ITSResult> result;
    {
        // The reading is open while the server answers, as a screen's would be, and is asked for
        // its soundness before the scope closes it.
        const CReplyReading screens;
        result = Ask(request, {kFuturesAccount});
        EXPECT_TRUE(screens.IsSound()) << screens.GetFlaw();
    }
    const std::optional<KXP_WITHDRAW_RESULT> outcome = KXPResult_Withdraw(*result);
    ASSERT_TRUE(outcome);
    // An unreadable bank list ends in a refusal that the caller can still parse, not in a missing
    // result.
    EXPECT_EQ(outcome->status, KXP_WITHDRAW_RESULT::kRefused);
}

TEST_F(RepliesTest, ExpandsPlaceholders)
{
    // Plain offsets count calendar days and "b" counts trading days: three trading days back from
    // 5 January are 2 January, 31 December and 30 December. The roc year is the year less 1911, so
    // 2026 gives 115. A price times a quantity is worked out, 1015 by 3,000 giving 3045000. An
    // unknown placeholder stays as written, while a parameter that was not sent becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"{{date}} {{time}}", "20260105 103000"},
        {"{{date-3}} {{date-1b}} {{date+5b}} {{date-2m}}", "20260102 20260102 20260112 20251105"},
        {"{{date-3b:yyyy/mm/dd}} {{date:roc/mm/dd}}", "2025/12/30 115/01/05"}, // New Year's Day is no trading day
        {"{{account}} {{account:branch}} {{account:number}}", "9A01-1234567 9A01 1234567"},
        {"{{param0}}|{{param1}}|{{param9}}|{{name:param0}}|{{name:param1}}", "2317|{{date}}&||鴻海|"},
        {"{{name:2330}} {{last:2330}} {{last:2330*3000}} {{last:1301}}", "台積電 1015.00 3045000 45.20"},
        {"{{up:2303}} {{down:2303}} {{up:2330}} {{down:2330}}", "53.30 43.65 1100.00 900.00"},
        {"{{date-x}} {{last:0000}} f(){{a}} {{", "{{date-x}} {{last:0000}} f(){{a}} {{"},
        {"<p>{{param1}}</p>", "<p>{{date}}&amp;</p>"},
        {"{{param2:yyyy/mm/dd}}|{{param3:roc/mm/dd}}|{{param0:yyyy/mm/dd}}|{{param9:yyyy}}", "2026/01/02|114/12/31||"},
    };
    for (const auto& [text, expected] : cases) {
        broker->SetReply("eAny", text);
        // The second parameter looks like a placeholder itself: it must be put in as it is and not
        // expanded again. Its ampersand is escaped in markup only.
        EXPECT_EQ(Ask(Generic("eAny", {"2317", "{{date}}&", 20260102, 20251231})).GetReplyText(), expected);
    }
}

TEST(SamplePastTest, TradesOnTradingDaysOnly)
{
    const struct
    {
        int today;
        int daysBack;
        int expected;
    } cases[] = {
        {20260105, 0, 20260105}, // a Monday
        {20260105, 1, 20260102},  {20260106, 1, 20260105},
        {20260106, 2, 20260102},  {20260104, 0, 20260104}, // a Sunday is still today
        {20260104, 1, 20251231},  {20260103, 1, 20251231}, // a weekend counts as the Friday before it
        {20260105, 10, 20251218},                          // past two holidays
    };
    for (const auto& [today, daysBack, expected] : cases) {
        SCOPED_TRACE(testing::Message() << today << " less " << daysBack);
        // SampleTradeDay is given no date and counts from the clock, so the clock has to be frozen
        // first. Ten days back from 5 January skip 1 January and 25 December: 2 January is the
        // first, 26 December the fifth, 24 December the sixth and 18 December the tenth.
        Clock::Freeze(*CTime::FromNumbers(today, 90000));
        EXPECT_EQ(SampleTradeDay(daysBack).GetDateNumber(), expected);
    }
}

// A lot lent on as collateral is one of the open positions: the same stock, trade date and order number.
TEST_F(RepliesTest, SampleCollateralLotsAreOpenPositions)
{
    constexpr ViewFieldDef kCollateral[] = {{0, "STOCK"}, {1, "TDATE"}, {2, "TERMSEQNO"}};
    // The two replies name their fields differently, but the columns stand in the same order, so
    // whole rows can be compared.
    constexpr ViewFieldDef kPositions[] = {{0, "StockID"}, {1, "TDate"}, {2, "SeqNo"}};
    for (const char* account : {kMainAccount, kBranchAccount}) {
        SCOPED_TRACE(account);
        const std::optional<ReplyRows> lots = CTradeViewParser::ParseXml_Data1(
            Ask(Generic("eGuarantyDetail", {""}), {account}).GetReplyText(), kCollateral);
        const std::optional<ReplyRows> positions =
            CTradeViewParser::ParseXml(Ask(Generic("ePositionListEx1000"), {account}).GetReplyText(), kPositions);
        ASSERT_TRUE(lots && positions);
        // An empty list is a subset of anything, so the lots must also be there.
        EXPECT_THAT(*lots, testing::AllOf(testing::Not(testing::IsEmpty()), testing::IsSubsetOf(*positions)));
    }
}

// The lists that turn holdings into orders show the holding's cost price, and the holding detail the average of its
// open positions by the shares still held of each: one figure.
TEST_F(RepliesTest, AHoldingCostsTheAverageOfItsOpenPositions)
{
    constexpr ViewFieldDef kPositions[] = {{0, "StockID"}, {1, "TypeName"}, {2, "Price"}, {3, "MatchQty"}};
    const std::optional<ReplyRows> positions =
        CTradeViewParser::ParseXml(Ask(Generic("ePositionListEx1000")).GetReplyText(), kPositions);
    const std::optional<std::vector<KXP_HOLDING>> holdings = ReadRecords<KXP_HOLDING>(
        Ask(KXPRequest_QueryVorlHolding(DealMgr()->GetTSObject(), KXP_QUERY_INFO2{})).GetReplyText());
    ASSERT_TRUE(positions && holdings);

    int checked = 0;
    for (const KXP_HOLDING& holding : *holdings) {
        double cost = 0;
        double shares = 0;
        for (const ReplyRow& row : *positions) {
            // Only cash lots count, since the figure compared is the cost of the cash shares; a
            // margin lot of the same stock would shift the average.
            if (row[0] == SymbolCode(holding.symbol) && row[1] == "現股") {
                // Each price weighs by the shares left of its lot: 5,000 at 1.77 and 5,000 at 2.08
                // average 1.925.
                cost += ToDouble(row[2]) * ToDouble(row[3]);
                shares += ToDouble(row[3]);
            }
        }
        // A holding without cash lots has no average, and dividing by its zero shares would give
        // no figure to compare.
        if (shares > 0) {
            SCOPED_TRACE(holding.symbol);
            EXPECT_NEAR(holding.cashCostPrice, cost / shares, 1e-9);
            ++checked;
        }
    }
    // Without this the test would pass if no holding matched any position; at least four must have
    // been compared.
    EXPECT_GT(checked, 3);
}

// A break-even price is one that can be ordered: the first step at or above the exact figure for a long lot, the
// last one at or below it for a short one, which still covers the lot.
TEST_F(RepliesTest, ABreakEvenPriceIsOnThePriceSteps)
{
    constexpr ViewFieldDef kLots[] = {{0, "STOCK"}, {1, "TERMSEQNO"}, {2, "RLPRICE"}};
    const std::optional<ReplyRows> lots =
        CTradeViewParser::ParseXml_Data1(Ask(Generic("eUnrelidPrfitLoss", {"1001", "", ""})).GetReplyText(), kLots);
    ASSERT_TRUE(lots);
    const struct
    {
        const char* stock;
        const char* orderNo;
        double breakEven;
    } cases[] = {
        {"2330", "W0001", 810}, // 809.81 before the steps, at six tenths of the list fee
        {"2603", "X0008", 213}, // a short lot, on the step below
    };
    int checked = 0;
    for (const ReplyRow& lot : *lots) {
        SCOPED_TRACE(testing::Message() << lot[0] << " " << lot[1]);
        const std::optional<SymbolInfo> symbol = LookUpSymbol(lot[0]);
        ASSERT_TRUE(symbol);
        const double price = ToDouble(lot[2]);
        // The steps are those in force on the sample's today, so the date is passed along.
        EXPECT_TRUE(IsOnPriceStep(*symbol, price, SampleTradeDay(0).GetDateNumber())) << price;
        for (const auto& known : cases) {
            // A stock may have several lots, so the order number is needed to pick the one whose
            // figure is known.
            if (lot[0] == known.stock && lot[1] == known.orderNo) {
                EXPECT_EQ(price, known.breakEven);
                ++checked;
            }
        }
    }
    // Both known lots must turn up, once each, or their exact prices would go unchecked.
    EXPECT_EQ(checked, std::size(cases));
}

TEST_F(RepliesTest, FiltersRowsByAccountAndParameter)
{
    // Conditions parted by semicolons must all hold, and one whose parameter is empty or not sent
    // sets no limit. The rows are dated 26 December, 4 January and 5 January. A row with
    // for-account is given only for the accounts named there, and its placeholders are filled for
    // that account.
    broker->SetReply("eRows", R"(<Result>
        <Data where="@DATE ge {{param0}}; @DATE le {{param1}}; {{param2}} eq ALL or @STOCK eq {{param2}}">
          <Row V="old" DATE="{{date-10:yyyy/mm/dd}}" STOCK="2330"/>
          <Row V="new" DATE="{{date-1:yyyy/mm/dd}}" STOCK="2317" for-account="main"/>
          <Row V="{{account:number}}" DATE="{{date}}" STOCK="2330" for-account="savings branch"/>
        </Data></Result>)");
    const auto ask = [](ITSParam params, const Accounts& accounts = {kMainAccount}) {
        return Values(Ask(Generic("eRows", std::move(params)), accounts));
    };
    EXPECT_EQ(ask({}), "old new");
    EXPECT_EQ(ask({20260104, 20260104, "ALL"}), "new");
    EXPECT_EQ(ask({20251201, 20260103}), "old");
    // The suffix of 2330.TW does not keep it from matching STOCK 2330. The row without for-account
    // comes once although three accounts ask, and the last row once for each of its two accounts.
    EXPECT_EQ(ask({"", "", "2330.TW"}, {kMainAccount, kSavingsAccount, kBranchAccount}), "old 1234580 7654321");
    // The parameter is compared as one value: its "or 1 eq 1" does not become part of the
    // condition, so no row matches.
    EXPECT_EQ(ask({"", "", "x or 1 eq 1"}), "");

    // Text that is not well-formed XML cannot be filtered, and comes back exactly as it was set.
    const CString malformed = R"(<Result><Data where=""><Row)";
    broker->SetReply("eRows", malformed);
    EXPECT_EQ(Ask(Generic("eRows")).GetReplyText(), malformed);
}

TEST_F(RepliesTest, ChoosesTheFileOfAServiceAndMode)
{
    // The name's endings tell which parameters a file answers: ".0=2.1=B" needs parameter 0 to be
    // 2 and parameter 1 to be B. The file with the most matches wins, so {1, "B"} falls back to
    // the plain one. The subfolder plays no part in the service's name.
    WriteFile("data/family/eMode.txt", "plain\n");
    WriteFile("data/family/eMode.0=2.txt", "two");
    WriteFile("data/family/eMode.0=2.1=B.txt", "two B");
    EXPECT_EQ(Ask(Generic("eMode", {1, "B"})).GetReplyText(), "plain");
    EXPECT_EQ(Ask(Generic("eMode", {2, "A"})).GetReplyText(), "two");
    EXPECT_EQ(Ask(Generic("eMode", {2, "B"})).GetReplyText(), "two B");

    // In Big5 the second byte of each of these three characters is 0x5C, the backslash, so
    // treating the bytes as ASCII would damage them. The expanded name must join them intact.
    WriteFile("data/eOld.xml", EncodeText(R"(<?xml version="1.0" encoding="Big5"?>
        <Result><Data><Row V="許功蓋{{name:2330}}"/></Data></Result>)"));
    EXPECT_EQ(Values(Ask(Generic("eOld"))), "許功蓋台積電");
    // A known service still refuses an account that it does not know.
    EXPECT_EQ(Ask(Generic("eOld"), {"nobody"}).GetResultCode(), ResultCode::UnknownAccount);

    WriteFile("secret.xml", "secret");
    // A service name is no path, prefix or pattern: the file beside the data folder stays out of
    // reach by a relative and by an absolute name, and "eMod" does not find eMode.
    for (const CString& name : {CString("../secret"), folder.path().toStdString() + "/secret", CString("eMod"),
                                CString("index"), CString("*")})
        EXPECT_EQ(Ask(Generic(name)).GetResultCode(), ResultCode::UnknownService) << name;
}

TEST_F(RepliesTest, AReplyFileLosesItsByteOrderMarkAndItsLastLineEndsAlone)
{
    // Line ends at the very end go, however many, while those inside the text and trailing blanks
    // or tabs stay. A file of line ends alone gives an empty reply.
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBB\xBFmarked\r\nlines\r\n\r\n", "marked\r\nlines"},
        {"\n\r\n", ""},
        {" blank after \t", " blank after \t"},
        {"\xEF\xBB\xBF<Result><Data><Row V=\"{{name:2330}}\"/></Data></Result>\n",
         "<Result><Data><Row V=\"台積電\"/></Data></Result>"},
    };
    for (const auto& [file, reply] : cases) {
        // Every pass rewrites the same file, so a reply must follow the file's present content.
        WriteFile("data/eMarked.txt", file);
        EXPECT_EQ(Ask(Generic("eMarked")).GetReplyText(), reply);
    }
}

TEST_F(RepliesTest, ACodedServiceKeepsStateForOneBrokerAndYieldsToTheDataFolder)
{
    Ask(Generic("eTestCounter"));
    EXPECT_EQ(Values(Ask(Generic("eTestCounter", {"<\"&"}))), "2 0.3 <\"&");
    // A new broker takes the place of the old one, and the count begins again.
    Start({});
    EXPECT_EQ(Values(Ask(Generic("eTestCounter", {"x"}))), "1 0.3 x");
    // Once the data folder has a file of that name, it answers instead of the code.
    WriteFile("data/eTestCounter.xml", "file");
    EXPECT_EQ(Ask(Generic("eTestCounter")).GetReplyText(), "file");
}

// What a futures position held from before is worth: its price, its lots and the size of its contract.
TEST_F(RepliesTest, AFuturesPositionIsWorthItsPriceByItsLotsByItsContractsSize)
{
    const std::vector<KXP_TFX_QUERYOI_REC> positions =
        KXPResult_TFXQueryOI(
            Ask(KXPRequest_TFXQueryOI(DealMgr()->GetTSObject(), {.tradeDate = kToday}), {kFuturesAccount}))
            .value();
    // Worked out: 2,318.5 × 10 × 2 = 46,370; 985 × 2,000 × 2 = 3,940,000; 23,150 × 50 × 2 =
    // 2,315,000.
    const struct
    {
        const char* symbol;
        int quantity;
        double value;
    } cases[] = {
        {"GDF1.TF", 2, 46370},   // 2,318.5 US dollars an ounce, ten ounces a contract
        {"CDF1.TF", 2, 3940000}, // 985 a share, 2,000 shares
        {"MXF1.TF", 2, 2315000}, // 23,150 points, 50 dollars a point; of three, today's day trade bought one back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto held = std::ranges::find_if(positions, [&c](const KXP_TFX_QUERYOI_REC& position) {
            // Positions opened today are passed over, as the same contract may also have been
            // traded today at another price.
            return position.symbol == c.symbol && position.kind == KXP_TTType::Futures && position.openDate != kToday;
        });
        ASSERT_NE(held, positions.end());
        EXPECT_EQ(held->quantity, c.quantity);
        EXPECT_DOUBLE_EQ(held->futuresValue, c.value);
    }
}

// Today's combination was filled at 104, its second leg's price less its first's: each leg is held at its own price,
// which make up those 104, and the combination held from before keeps its own averages.
TEST_F(RepliesTest, EachLegOfTodaysCombinationIsHeldAtItsOwnPrice)
{
    const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject();
    const std::vector<KXP_TFX_QUERYOI_REC> positions =
        KXPResult_TFXQueryOI(Ask(KXPRequest_TFXQueryOI(object, {.tradeDate = kToday}), {kFuturesAccount})).value();
    const auto today = std::ranges::find_if(positions, [](const KXP_TFX_QUERYOI_REC& position) {
        return position.kind == KXP_TTType::OptionCombo && position.openDate == kToday;
    });
    ASSERT_NE(today, positions.end());
    EXPECT_EQ(today->side, KXP_BSType::Sell);
    EXPECT_EQ(today->side2, KXP_BSType::Buy);
    // Legs at 0 and 104 would also differ by 104, so the first must have a price of its own.
    EXPECT_GT(today->priceAmount, 0);
    EXPECT_NEAR(today->priceAmount2 - today->priceAmount, 104, 1e-9);

    std::map<CString, std::pair<double, double>> averages; // first leg's, second leg's; by the two contracts
    const std::vector<KXP_TFX_POSITIONSUM_REC> sums =
        KXPResult_TFXPositionSum(Ask(KXPRequest_TFXPositionSum(object, {}), {kFuturesAccount})).value();
    for (const KXP_TFX_POSITIONSUM_REC& row : sums) {
        // Rows without a second contract are single positions, not combinations. The larger of the
        // long and short averages is taken as the first leg's, whichever side it is held on.
        if (!row.symbol2.empty())
            averages[row.symbol + "|" + row.symbol2] = {std::max(row.averageLong, row.averageShort), row.average2};
    }
    // The order of the contracts tells the two combinations apart: 23000 before 23200 is the older
    // one, the reverse is today's. If either is absent, at() throws and the test fails.
    EXPECT_EQ(averages.at("TXO23000C.TF|TXO23200C.TF"), std::pair(312.0, 216.0));
    EXPECT_EQ(averages.at("TXO23200C.TF|TXO23000C.TF"), std::pair(today->priceAmount, today->priceAmount2));
}

TEST_F(RepliesTest, AnswersLateFailsAndFallsSilentAsTold)
{
    Start({.latencyMilliseconds = 100});
    // The error for all services is the fallback: eHeld has a reply of its own, which it gives
    // once released.
    broker->SetError(kAllServices, ResultCode::Busy);
    broker->SetReply("eHeld", "late");
    broker->SetSilent("eHeld");
    broker->SetRefused("eRefused");
    broker->SetNoResult("eNothing");
    const auto failed = Send(Generic("eOther"));
    const auto held = Send(Generic("eHeld"));
    const auto nothing = Send(Generic("eNothing"));
    EXPECT_FALSE(Generic("eRefused")->Send([] {}));

    // One millisecond short of the latency nothing has been answered; the next one brings the
    // error.
    Clock::Advance(99);
    EXPECT_TRUE(failed->IsPending());
    EXPECT_FALSE(broker->IsIdle());
    Clock::Advance(1);
    EXPECT_EQ(failed->GetResult()->GetResultCode(), ResultCode::Busy);
    // A request without a result ends all the same: it is no longer pending, yet has nothing to
    // read.
    EXPECT_FALSE(nothing->IsPending() || nothing->GetResult());
    // A request held in silence does not keep the broker from being idle, so waiting for idleness
    // does not hang on it.
    EXPECT_TRUE(held->IsPending() && broker->IsIdle());

    broker->ReleaseHeldRequests();
    // Releasing is not yet answering, so the clock is moved by the latency once more. The server
    // time still reads 10:30:00, only 200 milliseconds having passed.
    Clock::Advance(100);
    EXPECT_EQ(held->GetResult()->GetReplyText(), "late");
    EXPECT_EQ(held->GetResult()->GetServerTime(), "20260105 103000");
    // Four requests were sent here, the refused one among them; the release adds no fifth.
    EXPECT_EQ(broker->GetRequests().size(), 4u);
}

TEST_F(RepliesTest, DisconnectingCancelsWhatIsWaiting)
{
    broker->SetSilent("eHeld");
    const auto requests = {Send(Generic("eHeld")), Send(Generic("eOther"))};
    broker->Disconnect();
    // The clock moves by nothing, so cancelling may not wait for a latency to pass. A cancelled
    // request ends without a result.
    Clock::Advance(0);
    for (const auto& request : requests)
        EXPECT_FALSE(request->IsPending() || request->GetResult());
    EXPECT_FALSE(DealMgr()->GetTSObject());

    broker->Connect();
    const auto last = Send(Generic("eOther"));
    EXPECT_TRUE(last->IsPending());
    // Destroying the broker while a request waits must cancel it as disconnecting does, and take
    // the quote feed away too.
    broker.reset();
    Clock::Advance(0);
    EXPECT_FALSE(last->IsPending() || GetQuoteFeed());
}

TEST_F(RepliesTest, ServesPagesAndNothingBesideThem)
{
    WriteFile("data/pages/family/hello.html", "{{account:name}} {{account}}");
    WriteFile("data/eSecret.xml", "secret");
    broker->SetReply("ePage", "{{pages}}");
    const CString address = Ask(Generic("ePage")).GetReplyText();
    ASSERT_THAT(address, testing::StartsWith("http://127.0.0.1:"));

    QNetworkAccessManager network;
    // A proxy set up on the machine must not come between the test and a server on its own
    // loopback address.
    network.setProxy(QNetworkProxy::NoProxy);
    const auto get = [&](const CString& path) {
        const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl((address + path).c_str()))));
        // Waiting this way keeps the event loop running, without which the network reply would
        // never finish.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 60'000));
        return reply->error() == QNetworkReply::NoError ? reply->readAll().toStdString() : "error";
    };
    EXPECT_EQ(get("/family/hello.html?account=9A01-1234567"), "林曉雯 9A01-1234567");
    // The parameter decodes to <b>, which is no account: its name is empty, hence the leading
    // blank, and the text is escaped before it enters the page.
    EXPECT_EQ(get("/family/hello.html?account=%3Cb%3E"), " &lt;b&gt;");
    EXPECT_THAT(get("/"), testing::HasSubstr("2026/01/05"));
    // The file exists one folder above the pages, and %2e%2e%2f is "../" in percent encoding; both
    // spellings must fail just as a missing page does.
    for (const char* path : {"/../eSecret.xml", "/%2e%2e%2feSecret.xml", "/missing.html"})
        EXPECT_EQ(get(path), "error") << path;
}

// The service pages colour a gain and a loss as the screens do: the same red and green, not shades of their own.
TEST(ServicePages, ColourAGainAndALossAsTheScreensDo)
{
    const std::optional<std::string> style = ReadPageFile(SampleFolder(), "style.css");
    ASSERT_TRUE(style);
    // Finds the six hex digits of the colour in the selector's rule, [^}]* keeping the search
    // inside its braces. The second group is taken, as the first is only the start or blank before
    // the selector. No match gives an empty text, which equals no colour.
    const auto colourOf = [&](const char* selector) {
        std::smatch found;
        const std::regex rule(std::string(R"((^|\s))") + selector + R"(\s*\{[^}]*color:\s*#([0-9a-f]{6}))");
        return std::regex_search(*style, found, rule) ? CString(found[2].str()) : CString();
    };
    // A COLORREF keeps red in its lowest byte and blue in its third, the reverse of a stylesheet's
    // order: 0x0000FF becomes "ff0000".
    const auto hex = [](COLORREF colour) {
        return Format("%02x%02x%02x", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    };
    EXPECT_EQ(colourOf(R"(\.gain)"), hex(kGainColor));
    EXPECT_EQ(colourOf(R"(\.loss)"), hex(kLossColor));
}

} // namespace
