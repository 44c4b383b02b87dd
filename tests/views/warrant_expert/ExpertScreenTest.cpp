#include "framework/host/WarrExpertMessages.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Strings.h"
#include "resources/dialogs/Forms.h"
#include "resources/warrant_expert/Forms.h"
#include "simulator/Customer.h"
#include "simulator/OrderBook.h"
#include "simulator/SampleWarrants.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WarrantBooks.h"
#include "tests/support/WarrantCaptions.h"
#include "tests/support/WarrantFilters.h"
#include "tests/support/WarrantPanes.h"

#include <QPushButton>

namespace {

using warr_expert::WarrFilterInfo;

constexpr int kChoiceWait = 1000;
using namespace warrant_captions;

class ExpertScreenTest : public ScreenTest
{
protected:
    static WarrFilterInfo Filter(int kind, const CString& underlying = kWarrantUnderlying)
    {
        WarrFilterInfo filter = ExpertFilter(kind, underlying);
        filter.strIssuers = "1902;1901";
        return filter;
    }

    void OpenBuyScreen()
    {
        Open("CViewVorlWarrExpertBuy");
        Broker().ClearReceived();
    }

    void OpenSellScreen()
    {
        Open("CViewVorlWarrExpertSell");
        Broker().ClearReceived();
    }

    void SendFilter(const WarrFilterInfo& filter, bool settle = true)
    {
        if (filter.nKind <= 2)
            SendMessage(View().GetSafeHwnd(), WM_WARR_EXPERT_BUY_OPEN, kWarrantHostTag, filter);
        else
            SendMessage(View().GetSafeHwnd(), WM_WARR_EXPERT_SELL_OPEN, kWarrantHostTag, filter);
        if (settle)
            Settle();
    }

    // The warrants that the buy query answers, each of its issuer.
    void SetWarrants(const std::vector<int>& issuers)
    {
        ids = AnswerWarrants(*this, issuers, "BaseID='2330.TW' BARatio='1.0' ValidLeverRatio='5.00'");
    }

    void SetBook(const CString& id, const std::vector<BookLevel>& bids, const std::vector<BookLevel>& asks)
    {
        SetWarrantBook(*this, id, bids, asks);
    }

    int RowOf(const CString& id) { return WarrantRowOf(*this, id); }

    // The strip's tabs are its checkable buttons.
    int TabCount()
    {
        const QList<QPushButton*> buttons = Widget(IDC_EXPERT_STRIP).findChildren<QPushButton*>();
        return static_cast<int>(
            std::ranges::count_if(buttons, [](const QPushButton* button) { return button->isCheckable(); }));
    }

    std::vector<CString> ids;
};

TEST_F(ExpertScreenTest, ABuyTabAsksWithTheFiltersTextsInTheirPlacesAndEachCaptionHasOneTab)
{
    OpenBuyScreen();
    const int hostTabs = TabCount();
    WarrFilterInfo filter = Filter(2);
    filter.strParam15 = "p15";
    filter.strParam16 = "p16";
    filter.strParam17 = "p17";
    filter.strParam18 = "p18";
    filter.strParam23 = "p23";
    filter.strParam24 = "p24";
    SendFilter(filter);
    EXPECT_EQ(LastService(), "eWBuyQuery");
    const ITSParam& params = LastParams();
    ASSERT_EQ(params.GetValues().size(), 26U);
    const std::pair<size_t, const char*> expected[] = {{0, "2330.TW"}, {1, "1902;1901"}, {2, ""},     {10, "P"},
                                                       {11, "B"},      {15, "p15"},      {16, "p16"}, {17, "p17"},
                                                       {18, "p18"},    {23, "p23"},      {24, "p24"}, {25, "0"}};
    for (const auto& [place, text] : expected)
        EXPECT_EQ(params.GetTextAt(place), text) << place;
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
    EXPECT_EQ(TabCount(), hostTabs + 1);

    // The same caption again queries its own tab.
    SendFilter(filter);
    EXPECT_EQ(TabCount(), hostTabs + 1);
    EXPECT_THAT(RequestedServices(), ElementsAre("eWBuyQuery", "eWBuyQuery"));

    // Without an underlying the market alone names every one; the strip takes eight tabs.
    SendFilter(Filter(1, ""));
    EXPECT_EQ(LastParams().GetTextAt(0), ".TW");
    for (const char* code : {"2317", "2454", "1101", "2882", "2603", "2412"}) {
        WarrFilterInfo other = Filter(1, code);
        other.strUnderlyingName = code;
        SendFilter(other);
    }
    EXPECT_EQ(TabCount(), 8);
    EXPECT_THAT(TakeMessages(), ElementsAre("已達使用上限!!"));
}

TEST_F(ExpertScreenTest, ATabStartsOnTheStockAccountLastTradedInUntilAFilterNamesOne)
{
    const struct
    {
        int kind;
        const char* service;
    } sides[] = {{1, "eWBuyQuery"}, {3, "eWSellQuery"}};
    for (const auto& [kind, service] : sides) {
        SCOPED_TRACE(service);
        Broker().SetReply("eWSellQuery", ReplyOfBlocks({{"Data1", {}}}));
        CDealMgr::strAccLastTradeID = Customer::kSavingsAccount;
        kind <= 2 ? OpenBuyScreen() : OpenSellScreen();
        // A new tab, whose filter names no account.
        WarrFilterInfo filter = Filter(kind, "2317");
        filter.strAccount = "";
        SendFilter(filter);
        EXPECT_EQ(LastService(), service);
        EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kSavingsAccount));

        filter.strAccount = Customer::kMainAccount;
        SendFilter(filter);
        EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kMainAccount));
        CDealMgr::strAccLastTradeID.clear();
    }
}

TEST_F(ExpertScreenTest, TheWalkBuysTheNarrowestSpreadsUnderTheCapsAndSendsIssuerByIssuer)
{
    OpenBuyScreen();
    SetWarrants({1901, 1902, 1000});
    // The second level would take the first warrant past its cap of 50, so it keeps 476 units at 1.00: 47.60.
    SetBook(SampleWarrants()[0].info.id, {{0.99, 50}}, {{1.00, 476}, {1.05, 10}});
    SetBook(SampleWarrants()[1].info.id, {{1.95, 50}}, {{2.00, 30}});
    SetBook(SampleWarrants()[2].info.id, {{0.50, 50}}, {{0.51, 10}});
    WarrFilterInfo filter = Filter(1);
    filter.nAskLevels = 2;
    filter.nSingleCap = 50;
    SendFilter(filter);

    // The first quotes make the walk's choice; the recomputation a second later makes it again from the same books.
    for (const bool recomputed : {false, true}) {
        SCOPED_TRACE(recomputed ? "recomputed" : "at the first quotes");
        if (recomputed)
            Advance(kChoiceWait);
        ASSERT_EQ(Grid().RowCount(), 3);
        const int capped = RowOf(ids[0]);
        EXPECT_EQ(capped, 0);
        EXPECT_EQ(Grid().Cell(capped, kPrice), "1.00");
        EXPECT_EQ(Grid().Cell(capped, kOrderVolume), "476");
        EXPECT_EQ(Grid().Cell(capped, kTradeValue), "47.60");
        EXPECT_EQ(Grid().Cell(RowOf(ids[1]), kTradeValue), "6.00");
        for (const CString& id : ids)
            EXPECT_TRUE(Grid().Metrics(RowOf(id), kSelect).check->checked) << id;
        // 47.60 + 6.00 + 0.51 in units of 10,000.
        EXPECT_EQ(Text(IDC_EXPERT_AMOUNT), "541,100(元)");
    }

    // The ticked warrants go into a symbol group.
    OnDialog([&] {
        EXPECT_THAT(Text(IDC_GROUP_SYMBOLS), HasSubstr("將3檔商品加入自選群組"));
        Type(IDC_GROUP_NAME, "權證專家");
        Click(IDC_OK);
    });
    Click(IDC_EXPERT_ADD_TO_GROUP);
    const std::vector<SymbolList> lists = StockMgr()->GetSymbolLists();
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().name, "權證專家");
    EXPECT_THAT(lists.back().symbols, SizeIs(3));

    // Issuer 1902 first, then 1901; 1000 is not the filter's and stays at home.
    AcceptDialog();
    Click(IDC_EXPERT_SEND);
    EXPECT_THAT(SentPieces(), ElementsAre(std::pair(ids[1], 30000), std::pair(ids[0], 476000)));
    EXPECT_EQ(Tickets()[1].price, 1.00);
    EXPECT_EQ(Tickets()[1].side, KXP_BSType::Buy);
}

// A row whose price the cell marks, or whose price lies off the exchange's steps, is named with its reason before
// anything goes; the rest go once the trader agrees, and the count after the send says what stayed behind.
TEST_F(ExpertScreenTest, ABatchNamesTheRowsThatItCannotSendAndSendsTheRest)
{
    OpenBuyScreen();
    SetWarrants({1901, 1902});
    const CString marked = SampleWarrants()[0].info.id;
    const CString sound = SampleWarrants()[1].info.id;
    SetBook(marked, {{5.05, 50}}, {{5.10, 10}});
    SetBook(sound, {{0.99, 50}}, {{1.00, 10}});
    SendFilter(Filter(1));
    Advance(kChoiceWait);
    ASSERT_EQ(Grid().Cell(RowOf(marked), kPrice), "5.10");
    ASSERT_TRUE(Grid().Metrics(RowOf(marked), kSelect).check->checked);
    ASSERT_TRUE(Grid().Metrics(RowOf(sound), kSelect).check->checked);
    const auto refusal = [&](const CString& text) {
        return testing::AllOf(HasSubstr("下列 1 筆委託無法送出"),
                              HasSubstr(Format("(%s)：價格不符升降單位", SymbolCode(marked))), HasSubstr(text));
    };

    // Two decimals the cell takes, but 5.13 is off the steps of 0.05 at that price; alone it leaves nothing to send.
    Grid().ClickCell(RowOf(sound), kSelect);
    ASSERT_FALSE(Grid().Metrics(RowOf(sound), kSelect).check->checked);
    Grid().EditCell(RowOf(marked), kPrice, "5.13");
    Click(IDC_EXPERT_SEND);
    EXPECT_THAT(TakeMessages(), ElementsAre(refusal("沒有可送出的委託")));
    EXPECT_THAT(Tickets(), IsEmpty());

    // A third decimal: the cell marks it, and neither it nor the row's earlier price is sent.
    Grid().ClickCell(RowOf(sound), kSelect);
    Grid().EditCell(RowOf(marked), kPrice, "5.125");
    AnswerMessage(DialogResult::Cancel);
    Click(IDC_EXPERT_SEND);
    EXPECT_THAT(TakeMessages(), ElementsAre(refusal("其餘 1 筆委託將送出")));
    EXPECT_THAT(Tickets(), IsEmpty());

    AnswerMessage(DialogResult::Ok);
    AcceptDialog();
    Click(IDC_EXPERT_SEND);
    EXPECT_THAT(SentPieces(), ElementsAre(std::pair(sound, 10000)));
    EXPECT_THAT(TakeMessages(), ElementsAre(refusal("其餘 1 筆委託將送出"), "已送出 1 筆委託，1 筆無法送出，未送出。"));
}

TEST_F(ExpertScreenTest, ARecomputedRowLeavesAtTheLimitPriceThatItShows)
{
    OpenBuyScreen();
    SetWarrants({1901});
    SetBook(SampleWarrants()[0].info.id, {{0.99, 50}}, {{1.00, 20}});
    WarrFilterInfo filter = Filter(1);
    filter.nTotalCap = 100;
    SendFilter(filter);
    Advance(kChoiceWait);
    Click(IDC_EXPERT_PRICE_LIMIT);
    EXPECT_EQ(Grid().Cell(0, kPrice), "漲停");

    // The total cap recomputes the row, which the walk prices at the ask again.
    Type(IDC_EXPERT_TOTAL_CAP, "50");
    Click(IDC_EXPERT_RECOMPUTE);
    EXPECT_EQ(Grid().Cell(0, kPrice), "1.00");
    AcceptDialog();
    Click(IDC_EXPERT_SEND);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].priceKind, PriceKind::Limit);
    EXPECT_EQ(Tickets()[0].price, 1.00);
    EXPECT_EQ(Tickets()[0].volume, 20000);

    // A typed cap below the row's amount of 2 (ten thousands) binds: the walk stops before the row.
    Type(IDC_EXPERT_TOTAL_CAP, "1");
    Click(IDC_EXPERT_RECOMPUTE);
    EXPECT_EQ(Grid().Cell(0, kOrderVolume), "0");
    EXPECT_EQ(Grid().Cell(0, kTradeValue), "0.00");
}

TEST_F(ExpertScreenTest, ANewFilterForgetsTheLastOnesAnswerAndItsAutomaticSend)
{
    OpenBuyScreen();
    SetWarrants({1901, 1902});
    SetBook(SampleWarrants()[0].info.id, {{0.99, 50}}, {{1.00, 10}});
    SetBook(SampleWarrants()[1].info.id, {{1.98, 50}}, {{2.00, 10}});

    // Two filters in a row: the second's answer alone is listed.
    SendFilter(Filter(1), false);
    SendFilter(Filter(1), false);
    Settle();
    EXPECT_EQ(Grid().RowCount(), 2);

    // A filter that sends by itself, replaced before its second is up: the new filter's rows are not sent.
    WarrFilterInfo automatic = Filter(1);
    automatic.nAutoSend = 1;
    SendFilter(automatic);
    Advance(kChoiceWait / 2);
    AcceptDialog(); // taken by the one automatic send below, unless this one sends
    SendFilter(Filter(1));
    Advance(kChoiceWait * 2);
    EXPECT_THAT(Tickets(), IsEmpty());
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_TRUE(Grid().Metrics(0, kSelect).check->checked);

    // Left alone, it sends once, and keeps its tab even when a send by hand would close it.
    automatic.chSendMode = 'C';
    SendFilter(automatic);
    Advance(kChoiceWait);
    EXPECT_THAT(SentPieces(), ElementsAre(std::pair(ids[1], 10000), std::pair(ids[0], 10000)));
    Advance(kChoiceWait * 2);
    EXPECT_EQ(Tickets().size(), 2U);
    EXPECT_TRUE(IsShown(IDC_EXPERT_SEND));
}

TEST_F(ExpertScreenTest, FourSendsTheClickedRowAtOnceAndEnterKeepsTheTabOnce)
{
    OpenBuyScreen();
    SetWarrants({1901});
    SetBook(SampleWarrants()[0].info.id, {{0.99, 50}}, {{1.00, 20}});
    SendFilter(Filter(1));
    Advance(kChoiceWait);
    // The limit kinds carry no price of their own, which F4 does not send.
    Click(IDC_EXPERT_PRICE_LIMIT);
    Grid().ClickCell(0, kSymbol);
    PressKey(IDC_REPORT, Qt::Key_F4);
    EXPECT_THAT(TakeMessages(), ElementsAre("請輸入委託價格"));
    Click(IDC_EXPERT_PRICE_ASK);
    AcceptDialog();
    PressKey(IDC_REPORT, Qt::Key_F4);
    EXPECT_THAT(SentPieces(), ElementsAre(std::pair(ids[0], 20000)));
    EXPECT_EQ(Tickets()[0].price, 1.00);

    // Enter presses the close button, but a press by Enter keeps the tab.
    ASSERT_TRUE(IsShown(IDC_EXPERT_CLOSE));
    PressKey(IDC_EXPERT_CLOSE, Qt::Key_Return);
    EXPECT_TRUE(IsShown(IDC_EXPERT_SEND));
    Click(IDC_EXPERT_CLOSE);
    EXPECT_FALSE(IsShown(IDC_EXPERT_SEND));
}

TEST_F(ExpertScreenTest, CancelAllCancelsTheWorkingStockOrdersOfEveryAccount)
{
    OpenBuyScreen();
    Broker().Book().Clear();
    Click(IDC_EXPERT_CANCEL_ALL);
    EXPECT_THAT(TakeMessages(), ElementsAre("無可刪除的委託單!!"));

    Broker().Book().Add(MakeTicket(Customer::kMainAccount, "2330.TW", KXP_BSType::Buy, 1000, 1000));
    Broker().Book().Add(MakeTicket(Customer::kSavingsAccount, "2317.TW", KXP_BSType::Buy, 180, 2000));
    Broker().Book().Add(MakeTicket(Customer::kFuturesAccount, "CDF1.TF", KXP_BSType::Buy, 1000, 1));
    Broker().ClearReceived();
    AcceptDialog();
    Click(IDC_EXPERT_CANCEL_ALL);
    std::vector<CString> cancelled;
    for (const KXP_ORDER_TICKET& ticket : Tickets()) {
        EXPECT_EQ(ticket.action, OrderAction::Cancel);
        cancelled.push_back(ticket.symbol);
    }
    EXPECT_THAT(cancelled, testing::UnorderedElementsAre("2330.TW", "2317.TW"));
}

class ExpertSellTest : public ExpertScreenTest
{
protected:
    // A call held of 10 units and a put, both of 2330.
    void HoldCallAndPut()
    {
        call = SampleWarrants()[0].info.id;
        put =
            std::ranges::find_if(SampleWarrants(), [](const SampleWarrant& warrant) { return !warrant.call; })->info.id;
        Broker().SetReply(
            "eWSellQuery",
            ReplyOfBlocks(
                {{"Data1", {Format("STOCK='%s' AORDQTY0='10'", call), Format("STOCK='%s' AORDQTY0='4'", put)}}}));
        SetBook(call, {{1.50, 6}, {1.45, 5}, {1.40, 8}}, {{1.55, 20}});
        SetBook(put, {{0.80, 10}}, {{0.82, 10}});
    }

    CString call;
    CString put;
};

TEST_F(ExpertSellTest, ASellTabSellsAtTheBidThatTakesTheHoldingAndNeverMoreThanIsHeld)
{
    OpenSellScreen();
    HoldCallAndPut();
    WarrFilterInfo filter = Filter(3);
    filter.nBidLevels = 3;
    SendFilter(filter);
    EXPECT_EQ(LastService(), "eWSellQuery");
    EXPECT_EQ(LastParams(), (ITSParam{"2330.TW", "", "", "C", "0"}));
    Advance(kChoiceWait);
    // The put is not the tab's kind. 6 + 5 units cover the 10 held: all ten at the second bid.
    ASSERT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Grid().Cell(0, kPrice), "1.45");
    EXPECT_EQ(Grid().Cell(0, kOrderVolume), "10");
    EXPECT_EQ(Grid().Cell(0, kLeft), "0");
    EXPECT_TRUE(Grid().Metrics(0, kSelect).check->checked);

    // What is typed stays within the holding.
    Grid().EditCell(0, kOrderVolume, "99");
    EXPECT_EQ(Grid().Cell(0, kOrderVolume), "10");
    Grid().EditCell(0, kOrderVolume, "4");
    EXPECT_EQ(Grid().Cell(0, kLeft), "6");
    AcceptDialog();
    Click(IDC_EXPERT_SEND);
    ASSERT_EQ(Tickets().size(), 1U);
    EXPECT_EQ(Tickets()[0].symbol, call);
    EXPECT_EQ(Tickets()[0].volume, 4000);
    EXPECT_EQ(Tickets()[0].price, 1.45);
    EXPECT_EQ(Tickets()[0].side, KXP_BSType::Sell);

    // Every holding, whatever its kind or underlying.
    SendFilter(Filter(5, ""));
    EXPECT_EQ(LastParams(), (ITSParam{"", "", "", "C", "0"}));
    Advance(kChoiceWait);
    EXPECT_EQ(Grid().RowCount(), 2);
}

TEST_F(ExpertSellTest, AHoldingIsACallOrAPutOfTheUnderlyingThatItsQuoteNames)
{
    OpenSellScreen();
    HoldQuotedWarrants(*this);
    // The filter's kinds are the tabs' types.
    for (const QuotedHoldingCase& c : QuotedHoldingCases()) {
        SCOPED_TRACE(testing::Message() << c.underlying << " " << c.type);
        SendFilter(Filter(c.type, c.underlying));
        Advance(kChoiceWait);
        EXPECT_THAT(ListedQuotedWarrants(*this, kSymbol), testing::UnorderedElementsAreArray(c.listed));
    }
}

TEST_F(ExpertSellTest, AnotherAccountsHoldingsAreAskedForAndNeverRelabelled)
{
    OpenSellScreen();
    HoldCallAndPut();
    SendFilter(Filter(3));
    Advance(kChoiceWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    Broker().ClearReceived();
    Broker().SetReply("eWSellQuery", ReplyOfBlocks({{"Data1", {}}}));
    SelectAccount(Customer::kSavingsAccount);
    EXPECT_THAT(RequestedServices(), ElementsAre("eWSellQuery"));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kSavingsAccount));
    EXPECT_EQ(Grid().RowCount(), 0);
    Click(IDC_EXPERT_SEND);
    EXPECT_THAT(Tickets(), IsEmpty());
}

TEST_F(ExpertSellTest, TheVolumeCommandsReachTheTickedRowsWithinTheHolding)
{
    OpenSellScreen();
    HoldCallAndPut();
    SendFilter(Filter(3));
    Advance(kChoiceWait);
    ASSERT_EQ(Grid().RowCount(), 1);
    for (const char* refused : {"", "12345", "0"}) {
        Type(IDC_EXPERT_VOLUME, refused);
        Click(IDC_EXPERT_SET_VOLUME);
    }
    EXPECT_THAT(TakeMessages(), ElementsAre("請輸入委託量!!", "委託量超過限定額度!!", "請輸入有效委託量!!"));
    EXPECT_EQ(Grid().Cell(0, kOrderVolume), "6");

    Type(IDC_EXPERT_VOLUME, "99");
    Click(IDC_EXPERT_SET_VOLUME);
    EXPECT_EQ(Grid().Cell(0, kOrderVolume), "10");
    Type(IDC_EXPERT_VOLUME, "5");
    Click(IDC_EXPERT_SET_VOLUME);
    // Halving: 5, 2, 1, and then none, which unticks the row and leaves it alone from then on.
    for (const char* halved : {"2", "1", "0", "0"}) {
        Click(IDC_EXPERT_HALVE_VOLUME);
        EXPECT_EQ(Grid().Cell(0, kOrderVolume), halved);
    }
    EXPECT_FALSE(Grid().Metrics(0, kSelect).check->checked);
    Type(IDC_EXPERT_VOLUME, "3");
    Click(IDC_EXPERT_SET_VOLUME);
    EXPECT_EQ(Grid().Cell(0, kOrderVolume), "0");
}

// A tab that sends by itself sends nothing from a reply whose figure is damaged, and says so. Its next good reply is
// sent, and a grouped figure is read whole: a holding of "1,201" units is sold whole, and not as one unit.
TEST_F(ExpertSellTest, AnAutomaticTabSendsNothingFromADamagedHoldingAndSellsAGroupedOneWhole)
{
    OpenSellScreen();
    HoldCallAndPut();
    WarrFilterInfo automatic = Filter(3);
    automatic.nAutoSend = 1;
    automatic.nCLType = 2; // the whole holding
    const auto holdingOf = [&](const CString& units) {
        return ReplyOfBlocks({{"Data1", {Format("STOCK='%s' AORDQTY0='%s'", call, units)}}});
    };
    const auto hold = [&](const CString& units) { Broker().SetReply("eWSellQuery", holdingOf(units)); };
    // A damaged figure, or a sound holding in a shape that no row has.
    for (const CString& reply : DamagedReplies(holdingOf, "10")) {
        SCOPED_TRACE(reply);
        Broker().SetReply("eWSellQuery", reply);
        SendFilter(automatic);
        Advance(kChoiceWait * 2);
        EXPECT_THAT(Tickets(), IsEmpty());
        EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
        EXPECT_EQ(Grid().RowCount(), 0);
    }
    hold("1,201");
    AcceptDialog();
    SendFilter(automatic);
    Advance(kChoiceWait * 2);
    EXPECT_THAT(SentPieces(), ElementsAre(std::pair(call, 499000), std::pair(call, 499000), std::pair(call, 203000)));
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("委託 3 筆：成功 3 筆，失敗 0 筆")));
}

// A holding that the reply gives no figure for (empty, dashes, or no field at all) has no volume to sell: its row
// shows no price, volume or lots left, an automatic tab sends nothing of it, and sending it by hand sends nothing.
// A written 0 is a holding of none, shown as such; the other holding still sells as it did.
TEST_F(ExpertSellTest, AHoldingWithoutAFigureIsPricedSizedAndSentByNoRule)
{
    OpenSellScreen();
    HoldCallAndPut();
    WarrFilterInfo automatic = Filter(5, "");
    automatic.nAutoSend = 1;
    automatic.nCLType = 2; // the whole holding
    const struct
    {
        const char* name;
        CString field;
        const char* shown; // the volume and the lots left
        const char* price;
    } cases[] = {
        {"empty", "AORDQTY0=''", "", ""},
        {"dashes", "AORDQTY0='--'", "", ""},
        {"missing", "", "", ""},
        {"a written 0", "AORDQTY0='0'", "0", "1.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Broker().ClearReceived();
        Broker().SetReply(
            "eWSellQuery",
            ReplyOfBlocks(
                {{"Data1", {Format("STOCK='%s' %s", call, c.field), Format("STOCK='%s' AORDQTY0='4'", put)}}}));
        AcceptDialog();
        SendFilter(automatic);
        Advance(kChoiceWait * 2);
        EXPECT_THAT(SentPieces(), ElementsAre(std::pair(put, 4000)));
        TakeMessages();
        const int row = RowOf(call);
        ASSERT_GE(row, 0);
        EXPECT_EQ(Grid().Cell(row, kPrice), c.price);
        EXPECT_EQ(Grid().Cell(row, kOrderVolume), c.shown);
        EXPECT_EQ(Grid().Cell(row, kLeft), c.shown);
        EXPECT_FALSE(Grid().Metrics(row, kSelect).check->checked);

        // Ticked and sent by hand, or by F4 from its row, it still sends nothing.
        Broker().ClearReceived();
        Grid().EditCell(row, kOrderVolume, "3");
        EXPECT_EQ(Grid().Cell(row, kOrderVolume), c.shown);
        Grid().ClickCell(row, kSelect);
        EXPECT_TRUE(Grid().IsChecked(row, kSelect));
        Click(IDC_EXPERT_SEND);
        Grid().ClickCell(row, kSymbol);
        PressKey(IDC_REPORT, Qt::Key_F4);
        EXPECT_THAT(SentPieces(), IsEmpty());
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("委託數量必須大於0"), "委託數量必須大於0"));
    }
}

// The buy tab's own sending is guarded alike: a damaged figure of a warrant that it would buy sends nothing.
TEST_F(ExpertScreenTest, AnAutomaticBuyTabSendsNothingFromADamagedReply)
{
    OpenBuyScreen();
    const CString id = SampleWarrants()[0].info.id;
    SetBook(id, {{0.99, 50}}, {{1.00, 10}});
    WarrFilterInfo automatic = Filter(1);
    automatic.nAutoSend = 1;
    const auto offerOf = [&](const CString& leverage) {
        return ReplyOfBlocks({{"Data1",
                               {Format("ID='%s' BaseID='2330.TW' BARatio='1.0' ValidLeverRatio='%s' "
                                       "XPrice='1,000.00' BrokerID='1901'",
                                       SymbolCode(id), leverage)}}});
    };
    const auto offer = [&](const CString& leverage) { Broker().SetReply("eWBuyQuery", offerOf(leverage)); };
    // A damaged figure, or a sound offer in a shape that no row has.
    for (const CString& reply : DamagedReplies(offerOf, "5.00")) {
        SCOPED_TRACE(reply);
        Broker().SetReply("eWBuyQuery", reply);
        SendFilter(automatic);
        Advance(kChoiceWait * 2);
        EXPECT_THAT(Tickets(), IsEmpty());
        EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(IDS_MSG_UNREADABLE_REPLY)));
    }
    offer("5.00");
    AcceptDialog();
    SendFilter(automatic);
    Advance(kChoiceWait * 2);
    EXPECT_THAT(SentPieces(), ElementsAre(std::pair(id, 10000)));
}

} // namespace
