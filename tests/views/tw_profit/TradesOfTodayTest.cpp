#include "resources/tw_profit/Forms.h"
#include "simulator/Service.h"
#include "tests/support/ScreenTest.h"
#include "views/tw_profit/RealTimeTrades.h"

#include <cmath>
#include <optional>
#include <tuple>

namespace {

using testing::ElementsAre;

constexpr const char* kBuy = "TYPENAME='現股買進' STOCK='2330' SNAME='台積電' QTY='1000' AMT='993000' "
                             "NETAMT='-994415' CURR_NAME='台幣' CURRENCY='TWD'";
constexpr const char* kSale = "TYPENAME='現股賣出' STOCK='2317' SNAME='鴻海' QTY='1000' AMT='182500.6' "
                              "NETAMT='181693.7' CURR_NAME='台幣' CURRENCY='TWD'";
constexpr const char* kYuanSale = "TYPENAME='現股賣出' STOCK='9999' SNAME='滬深' QTY='100' AMT='10.6' "
                                  "NETAMT='10.6' CURR_NAME='人民幣' CURRENCY='CNY'";
constexpr const char* kYenSale = "TYPENAME='現股賣出' STOCK='7203' SNAME='豐田' QTY='100' AMT='5' NETAMT='5' "
                                 "CURR_NAME='日圓' CURRENCY='JPY'";

class TradesOfTodayTest : public ScreenTest
{
protected:
    TradesOfTodayTest() { Open("CVorlViewStockRTtrans"); }

    // Each account answers with its own rows; an account without an entry answers with an error.
    void AnswerByAccount(std::map<CString, Texts> rows)
    {
        Broker().SetHandler("eRtTransEX1000", [rows = std::move(rows)](const ITSRequest& request) {
            const auto found = rows.find(request.GetAccounts().front().accountId);
            if (found == rows.end())
                return ErrorReply(ResultCode::Busy);
            return TSReply{.text = ReplyOfBlocks({{"Data1", found->second}})};
        });
    }

    std::vector<CString> StockAccounts()
    {
        return {Customer::kMainAccount, Customer::kSavingsAccount, Customer::kBranchAccount, Customer::kFamilyAccount};
    }
};

// The summary colours a net amount by the figure shown: a fraction of a loss that shows as 0 is no loss. The Taiwan
// dollar is cut to the dollar, the others rounded to the cent that they settle in.
TEST(ShownAmount, CutsTheTaiwanDollarAndRoundsTheOthersToTheCent)
{
    const std::tuple<const char*, std::optional<double>, std::optional<double>, const char*> cases[] = {
        {"TWD", -0.9, 0.0, "0"},
        {"TWD", 12.99, 12.0, "12"},
        {"TWD", -1234.5, -1234.0, "-1234"},
        {"CNY", -0.004, 0.0, "0.00"},
        {"CNY", 2.505, 2.51, "2.51"},
        {"CNY", -15'653.37, -15'653.37, "-15653.37"},
        {"USD", 0.0049999, 0.0, "0.00"},
        {"CNY", std::nullopt, std::nullopt, ""}};
    for (const auto& [currency, amount, expected, text] : cases) {
        const std::optional<double> shown = ShownAmount(currency, amount);
        ASSERT_EQ(shown.has_value(), expected.has_value()) << currency << " " << amount.value_or(-1);
        if (expected) {
            EXPECT_DOUBLE_EQ(*shown, *expected) << currency << " " << amount.value_or(-1);
        }
        EXPECT_FALSE(shown && *shown == 0 && std::signbit(*shown)) << currency << " " << amount.value_or(-1);
        EXPECT_EQ(AmountText(currency, amount), text) << currency << " " << amount.value_or(-1);
    }
}

TEST_F(TradesOfTodayTest, GroupsEveryAccountWithItsSubtotalsAndSumsThemAll)
{
    AnswerByAccount({{Customer::kMainAccount, {kBuy, kSale, kYuanSale, kYenSale}},
                     {Customer::kSavingsAccount, {}},
                     {Customer::kBranchAccount, {kSale}},
                     {Customer::kFamilyAccount, {}}});
    Select(IDC_ACCOUNT, LoadStringById(IDS_ALL_ACCOUNTS));
    Query();
    EXPECT_EQ(RequestedServices().size(), 4U);
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
    // The first trade heads its account; a currency outside the three has no subtotal. Every row adds its whole
    // amount: 993000 + 182500.6 is cut to 1175500, and 10.6 yuan are written to the cent, as the yuan settles. The
    // net amounts of all accounts, -631027.6, are cut toward zero.
    EXPECT_THAT(Grid().Column("金額"),
                ElementsAre("993,000", "182,501", "10.60", "5.00", "1,175,500", "10.60", "182,501", "182,500"));
    EXPECT_THAT(Grid().Column("淨收付"),
                ElementsAre("-994,415", "181,694", "10.60", "5.00", "-812,721", "10.60", "181,694", "181,693"));
    EXPECT_THAT(Grid().Column("商品"), ElementsAre("台積電(2330)", "鴻海(2317)", "滬深(9999)", "豐田(7203)", "合計",
                                                   "合計", "鴻海(2317)", "合計"));
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("台幣淨收付", "-631,027", "人民幣淨收付", "10.60", "", "")));
}

// An account that trades in US dollars gets a line of its own, never added to another currency's.
TEST_F(TradesOfTodayTest, EachCurrencyTradedHasItsOwnNetAmount)
{
    AnswerByAccount({{Customer::kMainAccount,
                      {kSale, "TYPENAME='現股賣出' STOCK='00636K' SNAME='國泰中國A50+U' QTY='1000' AMT='8340' "
                              "NETAMT='8316.66' CURR_NAME='美元' CURRENCY='USD'"}}});
    SelectAccount(Customer::kMainAccount);
    Query();
    EXPECT_THAT(Grid().Column("淨收付"), ElementsAre("181,694", "8,316.66", "181,693", "8,316.66"));
    EXPECT_THAT(List(IDC_SUMMARY),
                ElementsAre(ElementsAre("台幣淨收付", "181,693", "人民幣淨收付", "", "美元淨收付", "8,316.66")));
}

// A figure without a value shows empty and adds nothing; a currency whose rows give no amount has no sum of 0.
TEST_F(TradesOfTodayTest, AFigureWithoutAValueIsShownEmptyAndAddsNothing)
{
    AnswerByAccount({{Customer::kMainAccount,
                      {kSale,
                       "TYPENAME='現股買進' STOCK='2330' SNAME='台積電' QTY='' AMT='--' NETAMT='' "
                       "CURR_NAME='台幣' CURRENCY='TWD'",
                       "TYPENAME='現股賣出' STOCK='9999' SNAME='滬深' QTY='100' CURR_NAME='人民幣' CURRENCY='CNY'"}}});
    SelectAccount(Customer::kMainAccount);
    Query();
    EXPECT_THAT(Grid().Column("金額"), ElementsAre("182,501", "", "", "182,500", ""));
    EXPECT_THAT(Grid().Column("淨收付"), ElementsAre("181,694", "", "", "181,693", ""));
    EXPECT_THAT(List(IDC_SUMMARY), ElementsAre(ElementsAre("台幣淨收付", "181,693", "人民幣淨收付", "", "", "")));
}

TEST_F(TradesOfTodayTest, OnlyAnInterruptedQueryOfAllAccountsGoesOnWhereItStopped)
{
    const std::vector<CString> all = StockAccounts();
    const auto accountsAsked = [&] {
        std::vector<CString> asked;
        for (const auto& request : Broker().GetRequests())
            asked.push_back(request->GetAccounts().front().accountId);
        Broker().ClearReceived();
        return asked;
    };

    // The second account fails: the loop stops there, and goes on from there with the first account's group kept.
    AnswerByAccount({{all[0], {kBuy}}, {all[2], {kSale}}, {all[3], {}}});
    Select(IDC_ACCOUNT, LoadStringById(IDS_ALL_ACCOUNTS));
    Query();
    TakeMessages();
    EXPECT_EQ(accountsAsked(), (std::vector<CString>{all[0], all[1]}));
    AnswerByAccount({{all[0], {kBuy}}, {all[1], {}}, {all[2], {kSale}}, {all[3], {}}});
    Query();
    EXPECT_EQ(accountsAsked(), (std::vector<CString>{all[1], all[2], all[3]}));
    EXPECT_EQ(Grid().RowCount(), 4);

    // A single account that fails leaves nothing for all accounts to go on from.
    AnswerByAccount({});
    SelectAccount(all[1]);
    TakeMessages();
    AnswerByAccount({{all[0], {kBuy}}, {all[1], {}}, {all[2], {kSale}}, {all[3], {}}});
    accountsAsked();
    Select(IDC_ACCOUNT, LoadStringById(IDS_ALL_ACCOUNTS));
    EXPECT_EQ(accountsAsked(), all);
    EXPECT_EQ(Grid().RowCount(), 4);
}

TEST_F(TradesOfTodayTest, TheSampleBrokerBooksTodaysFills)
{
    SelectAccount(Customer::kMainAccount);
    Query();
    EXPECT_EQ(LastParams(), (ITSParam{"", "M"}));
    ASSERT_GT(Grid().RowCount(), 1);
    EXPECT_EQ(Grid().Cell(0, "帳號"), Customer::FindAccount(Customer::kMainAccount)->displayText);

    // The account's button asks the host for the screen of its trades in detail, for that account.
    Grid().ClickButton(0, "明細");
    const Handover& link = LastHandover(HandoverKind::LinkOrders);
    ASSERT_EQ(link.orders.size(), 1U);
    EXPECT_EQ(link.orders[0].symbol, Customer::FindAccount(Customer::kMainAccount)->displayText);
    EXPECT_EQ(link.orders[0].linkKind, 7);
}

} // namespace
