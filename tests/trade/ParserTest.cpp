#include "platform/base/Format.h"
#include "platform/base/Xml.h"
#include "platform/proxy/HKHoldings.h"
#include "platform/proxy/OrderRecords.h"
#include "platform/proxy/RecordXml.h"
#include "platform/trade/TradeViewParser.h"
#include "tests/trade/TradeTesting.h"

#include <QTemporaryFile>
#include <random>

namespace {

using Parser = CTradeViewParser;

constexpr ViewFieldDef kFields[] = {{0, "ID"}, {2, "NAME"}};

TEST(Parser, PlacesFieldsByNameInEachBlock)
{
    const CString xml = R"(<Result><Data2><Row ID="2"/></Data2><Data1><Row ID="1"/></Data1><Data>
        <Row ID="a" NAME="A&amp;B"/><Row NAME="乙" OTHER="x" ID="b"/><Row ID="c"/></Data></Result>)";
    EXPECT_EQ(Parser::ParseXml(xml, kFields), (ReplyRows{{"a", "", "A&B"}, {"b", "", "乙"}, {"c", "", ""}}));
    EXPECT_EQ(Parser::ParseXml_Data1(xml, kFields), (ReplyRows{{"1", "", ""}}));
    EXPECT_EQ(Parser::ParseXml_Data2(xml, kFields), (ReplyRows{{"2", "", ""}}));
    EXPECT_EQ(Parser::ParseXml_Data3(xml, kFields), ReplyRows{});

    // Read in place, a row without a field has it empty, and not what the row before had.
    ReplyRows inPlace;
    std::size_t expected = 0;
    const auto keep = [&](ReplyFieldViews fields) { inPlace.emplace_back(fields.begin(), fields.end()); };
    EXPECT_EQ(Parser::ReadXml(xml, kFields, keep, [&](std::size_t rows) { expected = rows; }), 3U);
    EXPECT_EQ(inPlace, Parser::ParseXml(xml, kFields));
    EXPECT_GE(expected, inPlace.size()) << "room for every row is made at once";
}

// However the rows of a reply order their attributes, leave some out or add others, each place gets the field of its
// name, and a checked field's reading is that of its text; most rows repeat the order of the row before, as replies do.
TEST(Parser, EachPlaceGetsTheFieldOfItsNameHoweverTheRowsOrderTheirAttributes)
{
    using enum ReplyFieldKind;
    constexpr ViewFieldDef kTable[] = {{0, "Price"},       {1, "PriceType"}, {2, "A"},          {3, "Qty", Quantity},
                                       {4, "TDate", Date}, {5, "Price"},     {6, "Amt", Figure}};
    const std::vector<std::string> names = {"Price", "PriceType", "A",    "AB", "Qty",
                                            "TDate", "Amt",       "Amt2", "P",  "Other"};
    constexpr int kRows = 3'000;
    std::mt19937 random(47);
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    std::vector<std::string> order = names;
    CString xml = "<Result><Data>";
    for (int made = 0; made < kRows; ++made) {
        if (random() % 4 == 0) { // another order, with some names left out
            order = names;
            std::ranges::shuffle(order, random);
            order.resize(1 + random() % names.size());
        }
        auto& row = rows.emplace_back();
        xml += "<Row";
        for (const std::string& name : order) {
            std::string value = std::to_string(random() % 100'000);
            if (name == "TDate")
                value = random() % 2 ? "20260105" : "2026/1/5";
            if (name == "Amt" && random() % 3 == 0)
                value = "1.5e+03";
            row.emplace_back(name, value);
            xml += " " + name + "=\"" + value + "\"";
        }
        xml += "/>";
    }
    xml += "</Data></Result>";

    int read = 0;
    int wrong = 0;
    const auto compare = [&](const ReplyFieldViews& fields) {
        const auto& row = rows.at(read++);
        for (const ViewFieldDef& field : kTable) {
            const auto found =
                std::ranges::find(row, std::string(field.name), &std::pair<std::string, std::string>::first);
            std::string expected = found == row.end() ? "" : found->second;
            if (expected == "2026/1/5")
                expected = "20260105";
            if (expected == "1.5e+03")
                expected = "1500";
            wrong += fields[field.index] != expected;
        }
        wrong += fields.Int64(3) != ToInt64(fields[3]) || fields.Day(4) != ReadReplyDate(fields[4]) ||
                 fields.Double(6) != ToDouble(fields[6]) || fields.Double(0) != ToDouble(fields[0]);
    };
    const CReplyReading reading;
    EXPECT_EQ(Parser::ReadXml(xml, kTable, compare), std::size_t{kRows});
    EXPECT_EQ(read, kRows);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(reading.IsSound()) << reading.GetFlaw();
}

TEST(Parser, ReadsADecodedBig5ReplyThatStillDeclaresBig5)
{
    const CString xml = CXMLHelper::DecodeDocument("<?xml version='1.0' encoding='big5'?>"
                                                   "<Result><Data><Row NAME='\xB3\x5C\xA5\x5C'/></Data></Result>");
    EXPECT_EQ(Parser::ParseXml(xml, kFields), (ReplyRows{{"", "", "許功"}}));
}

TEST(Parser, AReplyCutOffAnywhereIsAFailureAndNotAShorterList)
{
    const CString xml = R"(<Result><Data><Row ID="a"/><Row ID="b"/></Data></Result>)";
    const auto ignore = [](ReplyFieldViews) {};
    for (std::size_t length = 0; length < xml.size(); ++length) {
        EXPECT_FALSE(Parser::ParseXml(xml.substr(0, length), kFields)) << length;
        EXPECT_FALSE(Parser::ReadXml(xml.substr(0, length), kFields, ignore)) << length;
    }
    for (const char* other : {"<html><Data/></html>", "\xB3\xFF\x01<"})
        EXPECT_FALSE(Parser::ParseXml(other, kFields));
}

TEST(Parser, AFieldThatDoesNotHoldItsKindMakesTheReplyUnreadable)
{
    using enum ReplyFieldKind;
    constexpr ViewFieldDef kKinds[] = {{0, "NAME"}, {1, "QTY", Quantity}, {2, "PRICE", Figure}, {3, "TDATE", Date}};
    const CString sound = R"(<Result><Data><Row NAME="NaN" QTY="-300" PRICE="12.5" TDATE="20260105"/>)"
                          R"(<Row NAME="乙"/></Data></Result>)";
    EXPECT_EQ(Parser::ParseXml(sound, kKinds), (ReplyRows{{"NaN", "-300", "12.5", "20260105"}, {"乙", "", "", ""}}));

    const char* const spoilt[] = {R"(QTY="99999999999999999999")", R"(PRICE="NaN")", R"(PRICE="1e308")",
                                  R"(TDATE="99999999")"};
    for (const char* field : spoilt) {
        const CString xml = CString(R"(<Result><Data><Row NAME="a"/><Row )") + field + "/></Data></Result>";
        const CReplyReading reading;
        EXPECT_FALSE(Parser::ParseXml(xml, kKinds)) << field;
        EXPECT_FALSE(Parser::ReadXml(xml, kKinds, [](ReplyFieldViews) {})) << field;
        EXPECT_FALSE(reading.IsSound()) << field;
    }
}

// Whatever marks a reply puts between a date's parts, every reader of the date gets the same day as yyyymmdd.
TEST(Parser, ReadsADateAsItsDayHoweverItsPartsAreMarkedOff)
{
    constexpr ViewFieldDef kDates[] = {{0, "TDATE", ReplyFieldKind::Date}};
    const std::pair<const char*, const char*> written[] = {
        {"20260105", "20260105"},
        {"2026/01/05", "20260105"},
        {"2026-1-5", "20260105"},
        {"2026.12.16", "20261216"},
        {"", ""},
        {"--", "--"},
    };
    for (const auto& [date, day] : written) {
        const CString xml = CString(R"(<Result><Data><Row TDATE=")") + date + R"("/></Data></Result>)";
        const CReplyReading reading;
        EXPECT_EQ(Parser::ParseXml(xml, kDates), (ReplyRows{{day}})) << date;
        std::vector<CString> inPlace;
        Parser::ReadXml(xml, kDates, [&](ReplyFieldViews fields) { inPlace.emplace_back(fields[0]); });
        EXPECT_EQ(inPlace, std::vector<CString>{day}) << date;
        const auto records = ReadRecords<KXP_QUERYORDER_RECORD>(CString("<Result><Data><Row OrderDate='") + date +
                                                                "'/></Data></Result>");
        ASSERT_TRUE(records) << date;
        EXPECT_EQ(records->at(0).orderDate, *day == '2' ? std::stoi(day) : 0) << date;
        EXPECT_TRUE(reading.IsSound()) << reading.GetFlaw();
    }
}

TEST(Parser, NeverExpandsAnEntity)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("secret");
    file.flush();
    const CString xml = "<!DOCTYPE Result [<!ENTITY e SYSTEM 'file://" + file.fileName().toStdString() +
                        "'><!ENTITY i 'inner'>]><Result><Data><Row ID='&e;' NAME='&i;'/></Data></Result>";
    EXPECT_EQ(Parser::ParseXml(xml, kFields), (ReplyRows{{"&e;", "", "&i;"}}));
}

TEST(Parser, ReadsTheRowsInsideARow)
{
    const auto reply = Parser::ParseXmlWithDetails(
        R"(<Result><Data><Row ID="a"><Detail><Row ID="a1" NAME="甲"/></Detail></Row></Data></Result>)", kFields);
    ASSERT_TRUE(reply && reply->details.size() == 1);
    EXPECT_EQ(reply->rows, (ReplyRows{{"a", "", ""}}));
    EXPECT_EQ(Parser::ParseDetailXml(reply->details[0], kFields), (ReplyRows{{"a1", "", "甲"}}));
}

TEST(Parser, ReadsTimesInEachSpelling)
{
    EXPECT_EQ(Parser::ParseCreateDTM("2026/01/02 09:30:05.12"), (ReplyTime{20260102, 93005, 120}));
    EXPECT_EQ(Parser::ParseCreateDT("20260102093005123"), (ReplyTime{20260102, 93005, 0}));
    EXPECT_EQ(Parser::ParseCreateTM("93005.007"), (ReplyTime{0, 93005, 7}));
    EXPECT_FALSE(Parser::ParseCreateDTM("20260102"));
}

// The server's own spelling of a time is read where it lies; it must give what any other spelling of it gives.
TEST(Parser, ReadsTheServersTimesAsTheirOtherSpellings)
{
    std::mt19937 random(47);
    for (int count = 0; count < 2'000; ++count) {
        const int date = 20'000'000 + static_cast<int>(random() % 10'000'000);
        const int time = static_cast<int>(random() % 240'000);
        const int milliseconds = static_cast<int>(random() % 1'000);
        const CString plainTime = Format("%06d.%03d", time, milliseconds);
        const CString markedTime =
            Format("%02d:%02d:%02d.%03d", time / 10'000, time / 100 % 100, time % 100, milliseconds);
        const CString markedDate = Format("%04d/%02d/%02d", date / 10'000, date / 100 % 100, date % 100);
        EXPECT_EQ(Parser::ParseCreateDTM(Format("%d %s", date, plainTime)),
                  Parser::ParseCreateDTM(markedDate + " " + markedTime))
            << date << " " << plainTime;
        EXPECT_EQ(Parser::ParseCreateDTM(Format("%d %s", date, plainTime)), (ReplyTime{date, time, milliseconds}));
        EXPECT_EQ(Parser::ParseCreateTM(plainTime), Parser::ParseCreateTM(markedTime)) << plainTime;
        EXPECT_EQ(Parser::ParseCreateTM(plainTime), (ReplyTime{0, time, milliseconds})) << plainTime;
    }
    // Near the form, but not in it: read by their leading digits, as before.
    EXPECT_EQ(Parser::ParseCreateTM("93005.0071"), (ReplyTime{0, 93005, 7}));
    EXPECT_EQ(Parser::ParseCreateTM("093005:007"), (ReplyTime{0, 93005, 7}));
    EXPECT_EQ(Parser::ParseCreateDTM("20260102-093005.007"), (ReplyTime{20260102, 93005, 7}));
}

// A code or a side of one or two letters is read in place; it reads as the same text with a blank before it, which
// takes the general way.
TEST(Parser, ReadsShortCodesAsTheirGeneralReading)
{
    constexpr std::string_view kLetters = "0123456789BbSsRr -+.x";
    std::vector<std::string> texts = {""};
    for (const char first : kLetters) {
        texts.emplace_back(1, first);
        for (const char second : kLetters)
            texts.push_back(std::string{first, second});
    }
    for (const std::string& text : texts) {
        const std::string padded = " " + text;
        EXPECT_EQ(Parser::ParseTT(text), Parser::ParseTT(padded)) << text;
        EXPECT_EQ(Parser::ParseTFXTT(text), Parser::ParseTFXTT(padded)) << text;
        EXPECT_EQ(Parser::ParsePT(text), Parser::ParsePT(padded)) << text;
        EXPECT_EQ(Parser::ParseOFFSET(text), Parser::ParseOFFSET(padded)) << text;
        EXPECT_EQ(Parser::GetState(text), Parser::GetState(padded)) << text;
        EXPECT_EQ(Parser::ParseOT(text), Parser::ParseOT(padded)) << text;
        EXPECT_EQ(Parser::ParseDTFlag(text), Parser::ParseDTFlag(padded)) << text;
        EXPECT_EQ(Parser::ParseBS(text), Parser::ParseBS(padded)) << text;
    }
    EXPECT_EQ(Parser::ParseBS("b"), Side::Buy);
    EXPECT_EQ(Parser::ParseBS("S"), Side::Sell);
    EXPECT_EQ(Parser::ParseOT("10"), static_cast<OrderType>(10));
    EXPECT_EQ(Parser::ParseDTFlag("10"), OrderType::DayTradeSellFirst);
}

TEST(TypedRecords, AnUnsoundFigureFailsTheReplyAndDoesNotReadAsZero)
{
    const auto read = [](const CString& price) {
        return ReadRecords<KXP_QUERYORDER_RECORD>("<Result><Data><Row Price='" + price + "'/></Data></Result>");
    };
    EXPECT_EQ(read("12.35").value().at(0).price, 12.35);
    EXPECT_EQ(read("-999999999999999").value().at(0).price, -999999999999999.0);
    for (const char* price : {"nan", "inf", "1e308", "1e15", "12x", "%s%n"}) {
        const CReplyReading reading;
        EXPECT_FALSE(read(price)) << price;
        EXPECT_NE(reading.GetFlaw().find("Price"), CString::npos) << "the log names the field: " << reading.GetFlaw();
    }
    const CReplyReading reading;
    EXPECT_FALSE(read("1").value().empty());
    EXPECT_FALSE(ReadRecords<KXP_QUERYORDER_RECORD>("<Result><Data><Row Price='1'/>"));
    EXPECT_NE(reading.GetFlaw().find("XML"), CString::npos) << reading.GetFlaw();
}

// A figure kept as the server words it is kept only when it is one.
TEST(TypedRecords, AFigureKeptAsTextIsAWholeFigure)
{
    const auto read = [](const CString& amount) {
        return ReadRecords<KXP_HK_HELD_AMOUNT>("<Result><Data><Row Currency='HKD' Amount='" + amount +
                                               "'/></Data></Result>");
    };
    EXPECT_EQ(read("48,260.00").value().at(0).amount, "48,260.00");
    EXPECT_EQ(read("").value().at(0).amount, "");
    EXPECT_EQ(read("--").value().at(0).amount, "--");
    for (const char* amount : {"NaN", "1e308", "48260abc", "0xBC84", "48,26"}) {
        const CReplyReading reading;
        EXPECT_FALSE(read(amount)) << amount;
        EXPECT_NE(reading.GetFlaw().find("figure"), CString::npos) << reading.GetFlaw();
    }
}

TEST(OrderXml, KeepsEveryTermOfAnOrder)
{
    COrder saved = FuturesOrder();
    saved.dealKind = DealKind::OptionCombo;
    saved.tradeType = TradeType::OptionCombo;
    saved.symbolName = "許<\"&'>";
    saved.symbol2 = "TXO2.TF";
    saved.side2 = Side::Sell;
    saved.orderType = OrderType::OwnShort;
    saved.priceKind = PriceKind::MarketRange;
    saved.price = 0.1 + 0.2;
    saved.volume = 5'000'000'000;
    saved.condition = OrderCondition::StockFok;
    saved.unitMode = UnitMode::Shares;
    const auto terms = [](const COrder& o) {
        return std::tie(o.dealKind, o.tradeType, o.symbol, o.symbolName, o.side, o.symbol2, o.side2, o.orderType,
                        o.priceKind, o.price, o.volume, o.condition, o.offset, o.accountId, o.unitMode);
    };

    COrder loaded;
    ASSERT_TRUE(loaded.ReadXML(saved.GetXML()));
    EXPECT_EQ(terms(loaded), terms(saved));
    for (const char* broken : {"<Order Symbol='X' Qty='1.5'/>", "<Order Symbol='X'", "<Other/>"}) {
        EXPECT_FALSE(loaded.ReadXML(broken));
        EXPECT_EQ(terms(loaded), terms(saved));
    }
}

} // namespace
