#include "platform/base/Format.h"
#include "platform/base/Xml.h"
#include "platform/proxy/HKHoldings.h"
#include "platform/proxy/HKQueries.h"
#include "platform/proxy/HoldingQuery.h"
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

// Blocks read together from one reading of the reply are each read as when read alone, by their own tables; one
// unreadable block or an unreadable document makes the whole reply unreadable.
TEST(Parser, ReadsSeveralBlocksOfOneReplyAsEachAlone)
{
    constexpr ViewFieldDef kQuantities[] = {{0, "ID"}, {1, "QTY", ReplyFieldKind::Quantity}};
    const auto both = [](const CString& xml) {
        return Parser::ParseXmlBlocks(xml, {{Parser::kFirstBlock, kFields}, {Parser::kSecondBlock, kQuantities}});
    };
    const CString xml = R"(<Result><Data2><Row ID="2" QTY="30"/><Row QTY="4"/></Data2><Data1><Row ID="1" NAME="甲"/>)"
                        R"(</Data1></Result>)";
    EXPECT_EQ(both(xml), (std::vector<ReplyRows>{{{"1", "", "甲"}}, {{"2", "30"}, {"", "4"}}}));
    EXPECT_EQ(both("<Result><Data2><Row ID='2'/></Data2></Result>"), (std::vector<ReplyRows>{{}, {{"2", ""}}}))
        << "a missing block has no rows";

    const CReplyReading reading;
    for (const char* spoilt : {R"(<Result><Data1><Row ID="1"/></Data1><Data2><Row QTY="x"/></Data2></Result>)",
                               R"(<Result><Data1><Row ID="1" ID="2"/></Data1><Data2/></Result>)",
                               R"(<Result><data1><Row ID="1"/></data1><Data2/></Result>)",
                               R"(<Result><Data1><Row ID="1"/></Data1><Data2>)", "<html><Data1/></html>"}) {
        EXPECT_FALSE(both(spoilt)) << spoilt;
        EXPECT_EQ(both(spoilt).has_value(),
                  Parser::ParseXml_Data1(spoilt, kFields) && Parser::ParseXml_Data2(spoilt, kQuantities))
            << spoilt;
    }
    EXPECT_FALSE(reading.IsSound());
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
            // A row holds one field of the table at least, or it is no row of the reply.
            if (std::ranges::none_of(order, [&](const std::string& name) {
                    return std::ranges::any_of(kTable, [&](const ViewFieldDef& field) { return name == field.name; });
                }))
                order.push_back("A");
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

// A row's details are the one element that it holds; any other in it, or a second one, is damage.
TEST(Parser, ReadsTheRowsInsideARow)
{
    const auto reply = Parser::ParseXmlWithDetails(
        R"(<Result><Data><Row ID="a"><Detail><Row ID="a1" NAME="甲"/></Detail></Row></Data></Result>)", kFields);
    ASSERT_TRUE(reply && reply->details.size() == 1);
    EXPECT_EQ(reply->rows, (ReplyRows{{"a", "", ""}}));
    EXPECT_EQ(Parser::ParseDetailXml(reply->details[0], kFields), (ReplyRows{{"a1", "", "甲"}}));
    for (const char* row : {R"(<Row ID="a"><Detail/><Detail/></Row>)", R"(<Row ID="a"><Row ID="a1"/></Row>)",
                            R"(<Row ID="a"><Detail/>text</Row>)"}) {
        const CReplyReading reading;
        EXPECT_FALSE(Parser::ParseXmlWithDetails(CString("<Result><Data>") + row + "</Data></Result>", kFields)) << row;
        EXPECT_FALSE(reading.IsSound()) << row;
    }
    const CReplyReading reading;
    EXPECT_FALSE(Parser::ParseDetailXml(R"(<Detail><Row ID="a1"><Row ID="a2"/></Row></Detail>)", kFields));
    EXPECT_FALSE(reading.IsSound());
}

// A reply's rows are read in its own shape or not at all: a field written twice, a row whose fields are all unknown
// to the reader (their names in another letter case) or a row or block named in another case makes it unreadable,
// where an empty row says nothing and is left out.
TEST(Parser, ReadsARowsShapeAsStrictlyAsItsFigures)
{
    const auto reply = [](const CString& rows) { return "<Result><Data>" + rows + "</Data></Result>"; };
    const std::pair<CString, std::optional<ReplyRows>> cases[] = {
        {reply(R"(<Row ID="a"/><Row/><Row ID="b"></Row><Row></Row>)"), ReplyRows{{"a", "", ""}, {"b", "", ""}}},
        {reply(R"(<Row ID="a" NAME="甲" OTHER="x"/><Row ID="b" NAME="乙" OTHER="y"/>)"),
         ReplyRows{{"a", "", "甲"}, {"b", "", "乙"}}},
        // A row of fields the reader does not take, beside one it takes, is a row.
        {reply(R"(<Row ID="a"/><Row OTHER="x" ID=""/>)"), ReplyRows{{"a", "", ""}, {"", "", ""}}},
        {reply(R"(<Row ID="1000" ID="7777"/>)"), std::nullopt},
        // Twice in a later row whose fields come as the row before had them, but for the last.
        {reply(R"(<Row ID="a" NAME="甲"/><Row ID="b" NAME="乙"/><Row ID="c" NAME="丙" ID="d"/>)"), std::nullopt},
        // Rows of two shapes by turns: each row's fields go to their own places, and a field twice is still found.
        {reply(R"(<Row ID="a" NAME="甲"/><Row NAME="乙" ID="b"/><Row ID="c" NAME="丙"/><Row NAME="丁" ID="d"/>)"),
         ReplyRows{{"a", "", "甲"}, {"b", "", "乙"}, {"c", "", "丙"}, {"d", "", "丁"}}},
        {reply(R"(<Row ID="a" NAME="甲"/><Row NAME="乙" ID="b"/><Row ID="c" NAME="丙" NAME="d"/>)"), std::nullopt},
        // More shapes than are kept, and the first again.
        {reply(R"(<Row ID="a"/><Row NAME="乙"/><Row OTHER="x" ID="c"/><Row NAME="丁" ID="d"/><Row ID="e" NAME="戊"/>)"
               R"(<Row ID="f"/>)"),
         ReplyRows{{"a", "", ""}, {"", "", "乙"}, {"c", "", ""}, {"d", "", "丁"}, {"e", "", "戊"}, {"f", "", ""}}},
        // A field that no reader takes is no more to be written twice.
        {reply(R"(<Row ID="a" OTHER="x" OTHER="y"/>)"), std::nullopt},
        {reply(R"(<Row ID="a"/><Row id="b" name="乙"/>)"), std::nullopt},
        {reply(R"(<Row ID="a"/><row ID="b"/>)"), std::nullopt},
        {reply(R"(<ROW ID="b"/>)"), std::nullopt},
        // A row holds fields alone: text where they stand, or a row inside it, with fields or without, is damage.
        {reply(R"(<Row ID="a"/><Row>1,000</Row>)"), std::nullopt},
        {reply(R"(<Row ID="a">1,000</Row>)"), std::nullopt},
        {reply(R"(<Row ID="a"/><Row><![CDATA[1,000]]></Row>)"), std::nullopt},
        {reply(R"(<Row><Row ID="a"/></Row>)"), std::nullopt},
        {reply(R"(<Row ID="a"><Row ID="b"/></Row><Row ID="c"/>)"), std::nullopt},
        {reply(R"(<Row ID="a"><Detail/></Row>)"), std::nullopt},
        // A reference to a character that XML lacks, U+0000 above all, which would cut the value short.
        {reply(R"(<Row ID="98&#0;5"/>)"), std::nullopt},
        {reply(R"(<Row ID="98&#x0;5"/>)"), std::nullopt},
        {reply(R"(<Row ID="98&#x1F;5"/>)"), std::nullopt},
        {reply(R"(<Row ID="98&#7;5"/>)"), std::nullopt},
        {reply(R"(<Row ID="98&#xFFFE;5"/>)"), std::nullopt},
        {reply("<Row ID=\"98\x01"
               "5\"/>"),
         std::nullopt},
        {reply(R"(<Row ID="a&#9;b&#10;c&#13;d&#x4E59;"/>)"), ReplyRows{{"a\tb\nc\rd乙", "", ""}}},
        {R"(<Result><data><Row ID="a"/></data></Result>)", std::nullopt},
        {R"(<result><Data><Row ID="a"/></Data></result>)", std::nullopt},
    };
    for (const auto& [xml, rows] : cases) {
        SCOPED_TRACE(xml);
        const CReplyReading reading;
        EXPECT_EQ(Parser::ParseXml(xml, kFields), rows);
        ReplyRows inPlace;
        const std::optional<std::size_t> count = Parser::ReadXml(
            xml, kFields, [&](ReplyFieldViews fields) { inPlace.emplace_back(fields.begin(), fields.end()); });
        EXPECT_EQ(count.has_value(), rows.has_value());
        if (rows) {
            EXPECT_EQ(inPlace, *rows);
            EXPECT_EQ(count, rows->size());
        }
        EXPECT_EQ(reading.IsSound(), rows.has_value()) << reading.GetFlaw();
    }
}

// However many fields a row has, one written twice is found, in a first row and in one after a row named otherwise.
TEST(Parser, FindsAFieldWrittenTwiceInARowOfAnySize)
{
    for (const int count : {2, 40, 127, 128, 300}) {
        CString fields;
        for (int field = 0; field < count; ++field)
            fields += Format(" F%d='%d'", field, field);
        const CString sound = "<Row ID='a' Price='1'" + fields + "/>";
        const CString twice = "<Row ID='b' Price='1'" + fields + " F1='x'/>";
        EXPECT_TRUE(Parser::ParseXml("<Result><Data>" + sound + sound + "</Data></Result>", kFields)) << count;
        EXPECT_TRUE(ReadRecords<KXP_QUERYORDER_RECORD>("<Result><Data>" + sound + sound + "</Data></Result>"));
        for (const CString& rows : {twice, sound + twice}) {
            const CReplyReading reading;
            EXPECT_FALSE(Parser::ParseXml("<Result><Data>" + rows + "</Data></Result>", kFields)) << count;
            EXPECT_FALSE(ReadRecords<KXP_QUERYORDER_RECORD>("<Result><Data>" + rows + "</Data></Result>")) << count;
            EXPECT_FALSE(reading.IsSound());
        }
    }
}

// Every reader of a time field gets its hhmmss, however the reply writes it; one that no clock shows is unreadable.
TEST(Parser, HandsOnATimeAsItsPlainForm)
{
    using enum ReplyFieldKind;
    constexpr ViewFieldDef kTimes[] = {{0, "T", Time}, {1, "DT", DateTime}};
    const auto read = [&](const CString& time, const CString& moment) {
        return Parser::ParseXml("<Result><Data><Row T='" + time + "' DT='" + moment + "'/></Data></Result>", kTimes);
    };
    EXPECT_EQ(read("09:35:18", "2027/1/2 9:00:12.282"), (ReplyRows{{"093518", "20270102 090012.282"}}));
    EXPECT_EQ(read("93518", "20270102 090012"), (ReplyRows{{"093518", "20270102 090012"}}));
    EXPECT_EQ(read("", "--"), (ReplyRows{{"", "--"}}));
    for (const auto& [time, moment] :
         {std::pair("25:61:61", "20270102 090012"), std::pair("093518", "2027/1/2 256161")}) {
        const CReplyReading reading;
        EXPECT_FALSE(read(time, moment)) << time << " " << moment;
        EXPECT_FALSE(reading.IsSound());
    }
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

// A record's trade type is numbered as KXP_TTType, in which 7 is a two-leg option order and 8 all futures: each is
// read into the order's TradeType, and a board of the other market is none.
TEST(Parser, ReadsARecordsTradeTypeInTheRecordsNumbering)
{
    const std::tuple<const char*, TradeType, TradeType> kCodes[] = {
        // text, as a stock's, as a futures'
        {"0", TradeType::RoundLot, TradeType::None},
        {"1", TradeType::OddLot, TradeType::None},
        {"2", TradeType::FixedPrice, TradeType::None},
        {"5", TradeType::None, TradeType::Futures},
        {"6", TradeType::None, TradeType::Option},
        {"7", TradeType::None, TradeType::OptionCombo},
        {"8", TradeType::None, TradeType::OptionCombo}, // no single order is of all futures
        {"9", TradeType::Emerging, TradeType::None},
        {"10", TradeType::None, TradeType::FuturesSpread},
        {"13", TradeType::IntradayOddLot, TradeType::None},
        {"14", TradeType::None, TradeType::AfterHoursFutures},
        {"15", TradeType::None, TradeType::AfterHoursOption},
        {"3", TradeType::None, TradeType::None},
        {"", TradeType::None, TradeType::None},
    };
    for (const auto& [text, stock, futures] : kCodes) {
        EXPECT_EQ(Parser::ParseTT(text), stock) << text;
        EXPECT_EQ(Parser::ParseTFXTT(text), futures) << text;
    }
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

// Each field is found where an earlier row had it only while the rows name their fields alike: a row that lacks a
// field, orders its fields otherwise or holds one more must still give every field its own value, and so must a row
// of a shape that came some rows before.
TEST(TypedRecords, ReadEachRowsFieldsWhereverTheyStand)
{
    const CString rows = "<Row OID='A' Symbol='2330' Price='10' Qty='1'/>"
                         "<Row OID='B' Price='20' Qty='2'/>"
                         "<Row OID='C' Price='30' Qty='3'/>"
                         "<Row Qty='4' Symbol='2317' OID='D' Price='40'/>"
                         "<Row OID='E' Symbol='1101' Price='50' Qty='5'/>"
                         "<Row OID='F' Symbol='1102' Note='x' Price='60' Qty='6'/>"
                         "<Row OID='G' Symbol='1103' Note='y' Price='70' Qty='7'/>"
                         "<Row OID='H' Price='80' Symbol='1104'/>"
                         "<Row OID='I' Price='90' Qty='9'/>"
                         "<Row OID='J' Symbol='1105' Price='95' Qty='10'/>";
    struct Expected
    {
        const char* order;
        const char* symbol;
        double price;
        std::int64_t volume;
    };
    const Expected expected[] = {{"A", "2330", 10, 1}, {"B", "", 20, 2},     {"C", "", 30, 3},     {"D", "2317", 40, 4},
                                 {"E", "1101", 50, 5}, {"F", "1102", 60, 6}, {"G", "1103", 70, 7}, {"H", "1104", 80, 0},
                                 {"I", "", 90, 9},     {"J", "1105", 95, 10}};
    const auto records = ReadRecords<KXP_QUERYORDER_RECORD>("<Result><Data>" + rows + "</Data></Result>");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), std::size(expected));
    for (size_t row = 0; row < std::size(expected); ++row) {
        const KXP_QUERYORDER_RECORD& record = records->at(row);
        EXPECT_EQ(record.orderId, expected[row].order) << row;
        EXPECT_EQ(record.symbol, expected[row].symbol) << row;
        EXPECT_EQ(record.price, expected[row].price) << row;
        EXPECT_EQ(record.volume, expected[row].volume) << row;
    }
}

// Room is made beforehand for the rows that a reply holds, not for the empty elements around them: a damaged reply
// of a hundred thousand empty rows would otherwise ask for room for as many records.
TEST(TypedRecords, TakeRoomOnlyForTheRowsThatAReplyHolds)
{
    constexpr int kEmptyRows = 100'000;
    CString rows = "<Row OID='A' Price='10' Qty='1'/>";
    for (int row = 0; row < kEmptyRows; ++row)
        rows += "<Row/>";
    const auto records = ReadRecords<KXP_QUERYORDER_RECORD>("<Result><Data>" + rows + "</Data></Result>");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1U);
    EXPECT_EQ(records->capacity(), 1U);
}

// Typed records are read in a reply's own shape as rows of text are, and their times in any spelling.
TEST(TypedRecords, ReadARowsShapeAndItsTimesAsStrictlyAsItsFigures)
{
    const auto read = [](const CString& rows) {
        return ReadRecords<KXP_QUERYORDER_RECORD>("<Result><Data>" + rows + "</Data></Result>");
    };
    const auto prices = [&](const CString& rows) -> std::optional<std::vector<double>> {
        const std::optional<std::vector<KXP_QUERYORDER_RECORD>> records = read(rows);
        if (!records)
            return std::nullopt;
        std::vector<double> shown;
        for (const KXP_QUERYORDER_RECORD& record : *records)
            shown.push_back(record.price);
        return shown;
    };
    EXPECT_EQ(prices("<Row Price='1'/><Row/><Row Price='2'></Row>"), (std::vector<double>{1, 2}));
    for (const char* rows :
         {"<Row Price='1' Price='2'/>", "<Row Price='1'/><Row price='2'/>", "<row Price='1'/>",
          "<Row Price='1'/><Row>2</Row>", "<Row><Row Price='2'/></Row>", "<Row Price='1'><Row Price='2'/></Row>",
          "<Row Price='9&#0;8'/>", "<Row Price='1' OrderNo='A' Side='B'/><Row Price='2' OrderNo='B' Price='3'/>",
          "<Row Price='1' OrderTime='25:61:61'/>", "<Row Price='1' OrderTime='240000'/>"}) {
        const CReplyReading reading;
        EXPECT_FALSE(read(rows)) << rows;
        EXPECT_FALSE(reading.IsSound()) << rows;
    }
    for (const char* time : {"09:35:18", "9:35:18", "93518", "093518"})
        EXPECT_EQ(read(CString("<Row OrderTime='") + time + "'/>").value().at(0).orderTime, 93518) << time;
}

// A figure that may have no value has none where its field is missing, empty or dashes, and is written back so; a
// value of 0 is a value.
TEST(TypedRecords, AFigureWithoutAValueHasNoneAndIsNotZero)
{
    const auto read = [](const CString& fields) {
        return ReadRecords<KXP_QUERYMATCH_RECORD_HK>("<Result><Data><Row OID='O1' " + fields + "/></Data></Result>");
    };
    const struct
    {
        const char* fields;
        std::optional<double> price;
    } cases[] = {{"Price='412.5'", 412.5},     {"Price='0'", 0.0},          {"Price=''", std::nullopt},
                 {"Price='--'", std::nullopt}, {"Price=' '", std::nullopt}, {"", std::nullopt}};
    for (const auto& [fields, price] : cases) {
        const CReplyReading reading;
        EXPECT_EQ(read(fields).value().at(0).price, price) << fields;
        EXPECT_TRUE(reading.IsSound()) << fields;
    }
    EXPECT_FALSE(read("Price='4x'"));
    for (const std::optional<double> price : {std::optional<double>(412.5), std::optional<double>()}) {
        const std::optional<std::vector<KXP_QUERYMATCH_RECORD_HK>> back =
            ReadRecords<KXP_QUERYMATCH_RECORD_HK>(WriteRecords(std::vector{KXP_QUERYMATCH_RECORD_HK{.price = price}}));
        EXPECT_EQ(back.value().at(0).price, price);
    }
}

// A holding's figure and a fill's volume and amount stand as 0 without a value, as the orders made of them take them,
// and say beside it that they have none; a written 0 is a value. A copy and a round trip keep it.
TEST(TypedRecords, AHoldingsOrAFillsFigureWithoutAValueIsMarked)
{
    const std::optional<std::vector<KXP_HOLDING>> holdings = ReadRecords<KXP_HOLDING>(
        "<Result><Data><Row Symbol='2330.TW' CashPrev='' CashNow='--' MarginPrev='0' Price='1015' "
        "ShortSharesUsed='3'/></Data></Result>");
    ASSERT_TRUE(holdings);
    const StockHolding holding = holdings->at(0);
    const auto marks = [](const StockHolding& held) {
        return std::vector{held.HasValue(held.cash.yesterday),    held.HasValue(held.cash.today),
                           held.HasValue(held.margin.yesterday),  held.HasValue(held.price),
                           held.HasValue(held.shortToClose.used), held.HasValue(held.profit)};
    };
    EXPECT_EQ(marks(holding), (std::vector{false, false, true, true, true, false}));
    EXPECT_EQ(holding.cash.yesterday, 0) << "an order still takes 0";
    EXPECT_EQ(holding.price, 1015);
    const std::optional<std::vector<KXP_HOLDING>> back = ReadRecords<KXP_HOLDING>(WriteRecords(*holdings));
    ASSERT_TRUE(back);
    EXPECT_EQ(marks(back->at(0)), marks(holding));

    const std::optional<std::vector<KXP_QUERYMATCH_RECORD>> fills = ReadRecords<KXP_QUERYMATCH_RECORD>(
        "<Result><Data><Row OID='A' Qty='1000' Amount=''/><Row OID='B' Qty='--' Amount='0'/></Data></Result>");
    ASSERT_TRUE(fills);
    EXPECT_EQ(fills->at(0).missingFigures, OrderFigure::Price | OrderFigure::Amount);
    EXPECT_EQ(fills->at(1).missingFigures, OrderFigure::Price | OrderFigure::Volume);
    const std::optional<std::vector<KXP_QUERYMATCH_RECORD>> fillsBack =
        ReadRecords<KXP_QUERYMATCH_RECORD>(WriteRecords(*fills));
    ASSERT_TRUE(fillsBack);
    EXPECT_EQ(fillsBack->at(0).missingFigures, fills->at(0).missingFigures);
    EXPECT_EQ(fillsBack->at(1).missingFigures, fills->at(1).missingFigures);
}

// An order's or a fill's figure that the server gives no value is 0, which is what the order carries, and marked as
// missing, through the order made of the record and back through a written reply; a written 0 is a value.
TEST(TypedRecords, AnOrdersFigureWithoutAValueIsZeroAndMarkedMissing)
{
    using namespace OrderFigure;
    const auto row = [](const CString& fields) {
        return "<Result><Data><Row OID='O1' Symbol='2330.TW' " + fields + "/></Data></Result>";
    };
    const struct
    {
        const char* fields;
        double price;
        std::int64_t volume;
        unsigned missing;
    } cases[] = {
        {"Price='412.5' Qty='3000' Qmatched='1000' Qcancel='0' MatchPrice='412'", 412.5, 3000, 0},
        {"Price='' Qty='--' Qmatched='0' Qcancel=' ' MatchPrice='0'", 0, 0, Price | Volume | CancelledVolume},
        {"Price='0' Qty='0'", 0, 0, MatchedVolume | CancelledVolume | MatchPrice},
    };
    for (const auto& [fields, price, volume, missing] : cases) {
        const KXP_QUERYORDER_RECORD record = ReadRecords<KXP_QUERYORDER_RECORD>(row(fields)).value().at(0);
        EXPECT_EQ(std::tuple(record.price, record.volume, record.missingFigures), std::tuple(price, volume, missing))
            << fields;
        COrder order;
        order.ImportQueryResData(record);
        EXPECT_EQ(std::tuple(order.price, order.volume, order.missingFigures), std::tuple(price, volume, missing))
            << fields;
        EXPECT_EQ(ReadRecords<KXP_QUERYORDER_RECORD>(WriteRecords(std::vector{record})).value().at(0).missingFigures,
                  missing)
            << fields;
    }

    // A fill's price and volume are what was filled as well.
    const KXP_QUERYMATCH_RECORD fill = ReadRecords<KXP_QUERYMATCH_RECORD>(row("Price='--' Qty='1000'")).value().at(0);
    COrder filled;
    filled.ImportMatchResData(fill);
    EXPECT_EQ(filled.matchedVolume, 1000);
    EXPECT_EQ(filled.missingFigures, Price | MatchPrice | Amount);
    EXPECT_FALSE(ReadRecords<KXP_QUERYMATCH_RECORD>(row("Price='4x'")));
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
