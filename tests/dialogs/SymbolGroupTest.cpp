#include "framework/dialogs/SymbolGroupDlg.h"
#include "platform/base/Files.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/SymbolGroups.h"
#include "resources/tw_account/TradingForms.h"
#include "tests/dialogs/DialogTesting.h"

#include <QDir>

namespace {

using testing::Field;

const std::vector<SymbolList> kFeedLists = {{"1", "權值股", {"2330.TW", "2317.TW"}}, {"2", "存股", {"0050.TW"}}};

auto Named(const CString& name, const std::vector<CString>& symbols)
{
    return testing::AllOf(Field(&SymbolList::name, name), Field(&SymbolList::symbols, symbols));
}

TEST(SymbolGroupRulesTest, AGroupExtendsTheListOfItsNameAndANewOneFollows)
{
    struct Case
    {
        const char* group;
        CString symbols;
        std::vector<CString> added;
        std::vector<SymbolList> stored;
    };
    const Case cases[] = {
        // What the feed's list already holds is not stored again; repeats in the text count once.
        {"權值股", "2317.TW, 2454.TW,2454.TW,", {"2454.TW"}, {{"權值股", "權值股", {"2454.TW"}}}},
        {"權值股", "2330.TW", {}, {}},
        {"權證", "030001.TW,03003P.TW", {"030001.TW", "03003P.TW"}, {{"權證", "權證", {"030001.TW", "03003P.TW"}}}},
        {"權證", " , ", {}, {}},
    };
    for (const Case& test : cases) {
        std::vector<SymbolList> stored;
        EXPECT_EQ(AddGroupSymbols(stored, kFeedLists, test.group, SymbolsOfText(test.symbols)), test.added)
            << test.symbols;
        ASSERT_EQ(stored.size(), test.stored.size()) << test.symbols;
        for (size_t index = 0; index < stored.size(); ++index)
            EXPECT_THAT(stored[index], Named(test.stored[index].name, test.stored[index].symbols));
    }

    const std::vector<SymbolList> merged =
        MergeSymbolGroups(kFeedLists, {{"權證", "權證", {"030001.TW"}}, {"權值股", "權值股", {"2317.TW", "2454.TW"}}});
    EXPECT_THAT(merged, ElementsAre(Named("權值股", {"2330.TW", "2317.TW", "2454.TW"}), Named("存股", {"0050.TW"}),
                                    Named("權證", {"030001.TW"})));
}

TEST(SymbolGroupRulesTest, TheFileKeepsNamesAsTypedAndAnUnreadableFileHoldsNoGroups)
{
    const std::vector<SymbolList> groups = {{"a", "'短線' & <當沖>", {"2330.TW", "2603.TW"}}, {"b", "空", {}}};
    const std::optional<std::vector<SymbolList>> read = ParseSymbolGroups(SymbolGroupsBytes(groups));
    ASSERT_TRUE(read);
    EXPECT_THAT(*read, ElementsAre(Named("'短線' & <當沖>", {"2330.TW", "2603.TW"}), Named("空", {})));

    for (const char* bytes : {"", "<SymbolGroups><Group Name='x'>", "<WatchLists/>"})
        EXPECT_FALSE(ParseSymbolGroups(bytes)) << bytes;
    // A group without a name cannot be chosen, and two of one name are one group.
    EXPECT_THAT(*ParseSymbolGroups("<SymbolGroups><Group><Symbol ID='1101.TW'/></Group>"
                                   "<Group Name='A'><Symbol ID='2330.TW'/></Group>"
                                   "<Group Name='A'><Symbol ID='2330.TW'/><Symbol ID='2317.TW'/></Group>"
                                   "</SymbolGroups>"),
                ElementsAre(Named("A", {"2330.TW", "2317.TW"})));
}

class SymbolGroupTest : public DialogTest
{
protected:
    SymbolGroupTest() { Broker().Feed().SetSymbolLists(kFeedLists); }

    bool AddWith(const CString& symbols, std::function<void()> action)
    {
        Inside(std::move(action));
        return DoGroupSymbolAdd(nullptr, symbols);
    }
};

TEST_F(SymbolGroupTest, AddsToTheChosenGroupAndTheListsScreenSeesItAtOnce)
{
    DealMgr()->GetTradeSetting().watchGroupName = "存股";
    Open("CViewVorlQueryQuotaEx");
    const bool added = AddWith("2330.TW,0056.TW", [&] {
        EXPECT_EQ(Text(IDC_GROUP_SYMBOLS), "將2檔商品加入自選群組：2330、0056");
        EXPECT_THAT(Items(IDC_GROUP_LIST), ElementsAre("權值股", "存股"));
        EXPECT_EQ(Text(IDC_GROUP_LIST), "存股");
        Click(IDC_OK);
    });
    EXPECT_TRUE(added);
    EXPECT_THAT(StockMgr()->GetSymbolLists(),
                ElementsAre(Named("權值股", {"2330.TW", "2317.TW"}), Named("存股", {"0050.TW", "2330.TW", "0056.TW"})));
    // The screen heard of the change and queried the list again.
    EXPECT_EQ(LastParams(), (ITSParam{",0050,2330,0056", ""}));

    EXPECT_TRUE(AddWith("2603.TW", [&] {
        Type(IDC_GROUP_NAME, "  航運 ");
        Click(IDC_OK);
    }));
    EXPECT_THAT(Items(IDC_QUOTA_LIST), ElementsAre("權值股", "存股", "航運"));
    // The groups outlive the session.
    EXPECT_THAT(LoadSymbolGroups(UserFile(kSymbolGroupsFile)),
                ElementsAre(Named("存股", {"2330.TW", "0056.TW"}), Named("航運", {"2603.TW"})));
}

TEST_F(SymbolGroupTest, TellsWhyNothingWasAddedAndWaitsForAnotherChoice)
{
    EXPECT_FALSE(AddWith("2330.TW", [&] {
        Select(IDC_GROUP_LIST, "權值股");
        Click(IDC_OK);
        EXPECT_THAT(TakeMessages(), ElementsAre("商品皆已在群組「權值股」中"));
        Click(IDC_CANCEL);
    }));

    Broker().Feed().SetSymbolLists({});
    EXPECT_FALSE(AddWith("2330.TW", [&] {
        Click(IDC_OK);
        EXPECT_THAT(TakeMessages(), ElementsAre("請選擇或輸入群組名稱"));
        Click(IDC_CANCEL);
    }));
    EXPECT_THAT(StockMgr()->GetSymbolLists(), IsEmpty());

    // A text without symbols opens no dialog.
    EXPECT_FALSE(DoGroupSymbolAdd(nullptr, " ,"));
    EXPECT_THAT(DialogTitles(), SizeIs(2));
}

TEST_F(SymbolGroupTest, AGroupThatCannotBeSavedIsNotAdded)
{
    // A folder in the file's place makes every write fail.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(UserFile(kSymbolGroupsFile))));
    EXPECT_FALSE(AddWith("2603.TW", [&] {
        Type(IDC_GROUP_NAME, "航運");
        Click(IDC_OK);
        EXPECT_THAT(TakeMessages(), ElementsAre("自選群組儲存失敗，商品未加入"));
        Click(IDC_CANCEL);
    }));
    EXPECT_THAT(StockMgr()->GetSymbolLists(),
                ElementsAre(Named("權值股", {"2330.TW", "2317.TW"}), Named("存股", {"0050.TW"})));
}

} // namespace
