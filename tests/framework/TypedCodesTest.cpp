// Codes as people type them, in every box where a code is typed: the screens find what the trade bar finds.
#include "resources/common/Strings.h"
#include "tests/support/ScreenTest.h"

namespace {

using namespace Customer;

using TypedCodesTest = ScreenTest;

struct SymbolBox
{
    const char* screen;
    const char* account;
    int codePlace; // of the code among the parameters of the query
};

// A Hong Kong code without its leading zeros, with the exchange's five digits, or in full-width digits as a Chinese
// input method types them; a Taiwan code in full-width digits.
TEST_F(TypedCodesTest, EveryBoxFindsACodeAsTheTradeBarDoes)
{
    const SymbolBox hongKongBoxes[] = {
        {"CViewVorlHKHisMatch", kHongKongAccount, 4},
        {"CViewVorlHKHisOrder", kHongKongAccount, 4},
        {"CViewVorlHKHisGTD", kHongKongAccount, 4},
        {"CViewVorlHKQueryGTD", kHongKongAccount, 2},
    };
    const std::pair<const char*, const char*> hongKongCodes[] = {
        {"700", "0700"}, {"00700", "0700"}, {"5", "0005"}, {"７００", "0700"}, {"00700.HK", "0700"}};
    const SymbolBox taiwanBoxes[] = {{"CViewVorlStockRealizedGainLoss", kMainAccount, 3}};
    const std::pair<const char*, const char*> taiwanCodes[] = {{"２３３０", "2330"}, {"２３３０　台積電", "2330"}};
    const auto expectFound = [this](std::span<const SymbolBox> boxes,
                                    std::span<const std::pair<const char*, const char*>> codes) {
        for (const auto& [screen, account, codePlace] : boxes) {
            Open(screen);
            for (const auto& [typed, code] : codes) {
                SCOPED_TRACE(CString(screen) + " " + typed);
                Broker().ClearReceived();
                Type(IDC_SYMBOL, typed);
                Query(account);
                // The sample broker may have nothing of that stock to show, but it is asked.
                EXPECT_THAT(TakeMessages(), testing::Each(LoadStringById(IDS_NO_DATA)));
                ASSERT_THAT(RequestedServices(), testing::Not(IsEmpty()));
                EXPECT_EQ(LastParams().GetTextAt(codePlace), code);
            }
            Close();
        }
    };
    expectFound(hongKongBoxes, hongKongCodes);
    expectFound(taiwanBoxes, taiwanCodes);
}

// A code that names nothing is said once, and nothing is asked: not the whole list, as if no code had been typed.
TEST_F(TypedCodesTest, ARefusedCodeQueriesNothing)
{
    for (const char* screen : {"CViewVorlQueryOrder", "CViewVorlQueryMatch", "CViewVorlHKHisMatch", "CViewVorlHKHisGTD",
                               "CViewVorlHKQueryGTD"}) {
        SCOPED_TRACE(screen);
        Open(screen);
        Broker().ClearReceived();
        Type(IDC_SYMBOL, "9Z9Z");
        Click(IDC_QUERY);
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("查無此商品代號")));
        EXPECT_THAT(RequestedServices(), IsEmpty());
        Close();
    }
}

// Today's orders narrowed to a code typed in full-width digits show that stock's orders alone.
TEST_F(TypedCodesTest, TodaysOrdersAreNarrowedToAFullWidthCode)
{
    Open("CViewVorlQueryOrder");
    Query(kMainAccount);
    const Texts all = Grid().Column("商品");
    ASSERT_THAT(all, Contains(HasSubstr("(2330)")));
    ASSERT_THAT(all, Contains(testing::Not(HasSubstr("(2330)"))));
    Type(IDC_SYMBOL, "２３３０");
    Query();
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_THAT(Grid().Column("商品"), testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("(2330)"))));
}

} // namespace
