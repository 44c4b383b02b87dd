/*
 * Drives CBucketOrderMgr through changes to its tabs and orders, the notices it sends to windows,
 * and its XML file. The fixture registers one window and turns each notice it receives into a
 * short text, so that a test can compare notices as well as return values and the tabs left
 * behind. The file tests put bytes at m_path and have the manager load that folder, or let it save
 * and read the bytes back. What m_notices holds depends on the order in which windows were
 * registered, and on how often.
 */
#include "framework/buckets/BucketOrderMgr.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScreenTest.h"

#include <QLocale>
#include <QProcess>

namespace {

constexpr BucketType kType = BucketType::Second;

class BucketsTest : public ScreenTest
{
protected:
    BucketsTest()
    {
        // A null tab or order is written as a dash: "4 乙 S_1_1" is command 4 on tab 乙 for order
        // S_1_1. The names are copied during the call, as the tab may be deleted later.
        m_window.OnMessage(WM_BUCKET_SYNC, [this](const CBucketSyncParam* notice) {
            m_notices.push_back(Format("%d %s %s", notice->command, notice->tab ? notice->tab->GetTabName() : "-",
                                       notice->order ? notice->order->textTag : "-"));
        });
        m_buckets.AddNotifyWnd(m_sender);
    }

    // A group takes at most thirty tabs, so position 99 is past its end and puts the tab last.
    CBucketTabItem* Add(const CString& name, int position = 99, const CString& instrument = "S")
    {
        return m_buckets.AddTab(m_sender, instrument, kType, position, name);
    }

    Texts Names()
    {
        Texts names;
        for (const CBucketTabItem* tab : m_buckets.GetTabGroupItem("S", kType))
            names.push_back(tab->GetTabName());
        return names;
    }

    // LoadXml is given only the folder, so the file name in m_path has to be the one the manager
    // looks for.
    bool Load(const std::string& bytes) { return WriteFileBytes(m_path, bytes) && m_buckets.LoadXml(FolderOf(m_path)); }

    CWnd m_window;
    // Initialised from m_window, so it must stay declared after it.
    const HWND m_sender = m_window.GetSafeHwnd();
    const CString m_path = UserFile("OrderBucket.xml");
    const COrder m_order{.symbol = "2330.TW", .price = 1005, .volume = 2000, .accountId = Customer::kMainAccount};
    CBucketOrderMgr m_buckets;
    Texts m_notices;
};

TEST_F(BucketsTest, EveryChangeIsAnnounced)
{
    const CString key = Add("甲")->GetTabKey();
    EXPECT_THAT(key, testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    EXPECT_TRUE(m_buckets.ChangeTabName(m_sender, key, "乙"));
    EXPECT_EQ(m_buckets.AddOrder(m_sender, key, m_order), "S_1_1");
    EXPECT_EQ(m_buckets.AddOrder(m_sender, key, m_order), "S_1_2");
    EXPECT_FALSE(m_buckets.AddOrder(HWND::None, key, m_order));

    const CBucketTabItem& tab = *m_buckets.GetTab(key);
    COrder changed = *tab.GetOrder("S_1_2");
    EXPECT_EQ(changed.boolTag, true);
    changed.price = 990;
    EXPECT_TRUE(m_buckets.ModifyOrder(m_sender, key, changed));
    EXPECT_FALSE(m_buckets.ModifyOrder(m_sender, key, m_order));
    const COrder& stored = *tab.GetOrder("S_1_1");
    // The argument refers to the order inside the tab, the very one being removed, and the notice
    // must still carry its tag.
    EXPECT_TRUE(m_buckets.DelOrder(m_sender, key, stored));
    // m_order has no tag, so nothing is removed, yet this failure is announced, as "6 乙 " with an
    // empty tag. The failed ModifyOrder above leaves no notice.
    EXPECT_FALSE(m_buckets.DelOrder(m_sender, key, m_order));
    EXPECT_THAT(tab.GetOrders(), ElementsAre(testing::Pointee(testing::Field(&COrder::price, 990))));

    // The window is now registered twice, so the one deleted tab gives two "2 乙 -" notices.
    // DelNotifyWnd takes back one registration, and 丙 is announced once.
    m_buckets.AddNotifyWnd(m_sender);
    EXPECT_TRUE(m_buckets.DelTab(m_sender, key));
    EXPECT_FALSE(m_buckets.DelTab(m_sender, key));
    m_buckets.DelNotifyWnd(m_sender);
    Add("丙");
    EXPECT_THAT(m_notices, ElementsAre("0 甲 -", "1 乙 -", "4 乙 S_1_1", "4 乙 S_1_2", "5 乙 S_1_2", "6 乙 S_1_1",
                                       "6 乙 ", "2 乙 -", "2 乙 -", "0 丙 -"));
}

TEST_F(BucketsTest, AWindowMayDeleteWhatItIsToldOf)
{
    CWnd meddler;
    meddler.OnMessage(WM_BUCKET_SYNC, [&](const CBucketSyncParam* notice) {
        if (notice->command == BucketCommand::AddOrder)
            m_buckets.DelTab(m_sender, notice->tab->GetTabKey());
    });
    // Registering again puts the fixture's window behind the meddler, which therefore deletes the
    // tab before this window hears of the order.
    m_buckets.DelNotifyWnd(m_sender);
    m_buckets.AddNotifyWnd(meddler.GetSafeHwnd());
    m_buckets.AddNotifyWnd(m_sender);
    m_buckets.AddOrder(m_sender, Add("甲")->GetTabKey(), m_order);
    // The deletion is announced from within the announcement of the order, so 2 comes before 4.
    // The tab and order in the outer notice must stay readable until the last window has had it.
    EXPECT_THAT(m_notices, ElementsAre("0 甲 -", "2 甲 -", "4 甲 S_1_1"));
}

TEST_F(BucketsTest, TabsAreOrderedWithinTheirGroupAndNeverLost)
{
    CBucketTabItem* other = Add("x", 0, "F");
    CBucketTabItem* c = Add("c");
    CBucketTabItem* a = Add("a", -5);
    CBucketTabItem* b = Add("b", 1);
    m_notices.clear();
    // Refused in turn: a repeated tab, too few places, a tab of another group, and too many
    // places.
    for (const auto& tabs :
         std::vector<std::vector<CBucketTabItem*>>{{a, a, c}, {c, nullptr}, {other, b, c}, {a, b, c, a}})
        EXPECT_FALSE(m_buckets.ChangeTabOrder(m_sender, "S", kType, tabs));
    EXPECT_TRUE(m_buckets.ChangeTabOrder(m_sender, "S", kType, {}));
    EXPECT_THAT(Names(), ElementsAre("a", "b", "c"));
    // A null keeps a place for a tab that the list leaves out: c, null, a becomes c, b, a.
    EXPECT_TRUE(m_buckets.ChangeTabOrder(m_sender, "S", kType, {c, nullptr, a}));
    EXPECT_THAT(Names(), ElementsAre("c", "b", "a"));
    EXPECT_THAT(m_notices, ElementsAre("3 - -"));

    EXPECT_TRUE(m_buckets.SetActiveTab("S", kType, 2));
    EXPECT_TRUE(a->GetActiveTab());
    // An index past the end fails, but still clears the active tab.
    EXPECT_FALSE(m_buckets.SetActiveTab("S", kType, 3));
    EXPECT_FALSE(a->GetActiveTab());
}

TEST_F(BucketsTest, AGroupHoldsThirtyNamedTabs)
{
    for (int count = 0; count < 30; ++count)
        ASSERT_TRUE(Add(m_buckets.FindUnuseTabMame("S", kType)));
    EXPECT_FALSE(Add("more"));
    EXPECT_TRUE(Add("more", 0, "F"));
    // With all thirty names taken the last one is returned again, so a result does not prove that
    // the name is free.
    EXPECT_EQ(m_buckets.FindUnuseTabMame("S", kType), "下單匣30");
    // Index 6 holds the seventh tab, 下單匣7, which becomes the lowest free name.
    m_buckets.DelTab(m_sender, m_buckets.GetTabGroupItem("S", kType)[6]->GetTabKey());
    EXPECT_EQ(m_buckets.FindUnuseTabMame("S", kType), "下單匣7");
    EXPECT_EQ(m_buckets.FindUnuseTabMame("S", BucketType::None), "");
}

TEST_F(BucketsTest, TheFileHasItsExactBytesAndKeepsDuplicateKeys)
{
    // The tab without a name is dropped, while the element called Any is read like a Tab and saved
    // as one.
    ASSERT_TRUE(
        Load("<BucketTabs><Tab Inst='S' Type='1' Name='功' Key='k' KeepOrder='2'/><Tab Inst='S' Type='1' Key='n'/>"
             "<Any Inst='S' Type='1' Name='b' Key='k' ActiveTab='1'/></BucketTabs>"));
    EXPECT_EQ(m_buckets.GetTab("k")->GetTabName(), "b");
    ASSERT_TRUE(m_buckets.SaveXml());
    // 功 is A5 5C in Big5, and its second byte is also the ASCII backslash, so it must not be
    // escaped or split.
    EXPECT_EQ(ReadFileBytes(m_path),
              "<?xml version='1.0' encoding='big5' ?>\n<BucketTabs>\n"
              "<Tab Inst='S' Type='1' Name='\xA5\x5C' Key='k' ActiveTab='0' KeepOrder='2' ></Tab>"
              "<Tab Inst='S' Type='1' Name='b' Key='k' ActiveTab='1' KeepOrder='0' ></Tab>"
              "</BucketTabs>");
    EXPECT_THAT(m_notices, IsEmpty());
}

TEST_F(BucketsTest, AwkwardNamesSurviveInEitherLanguage)
{
    // The emoji is in neither Big5 nor GB2312, so it must survive a file declared in either.
    const Texts names = {"許功蓋", "O'Neil & <\"Co\">", "堃 简体 😀"};
    for (const CString& name : names)
        Add(name);
    const QLocale usual;
    for (const auto& [country, declared] : {std::pair{QLocale::China, "gb2312"}, {QLocale::Taiwan, "big5"}}) {
        QLocale::setDefault(QLocale(QLocale::Chinese, country));
        EXPECT_TRUE(m_buckets.SaveXml(m_path));
        EXPECT_THAT(ReadFileBytes(m_path).value_or(""), HasSubstr(declared));
        // An independent parser has to accept the file too; the test needs xmllint on the path.
        EXPECT_EQ(QProcess::execute("xmllint", {"--noout", QString::fromStdString(m_path)}), 0) << declared;
        EXPECT_TRUE(m_buckets.LoadXml(FolderOf(m_path)));
        EXPECT_EQ(Names(), names);
    }
    // The default locale belongs to the whole process and would carry over into later tests.
    QLocale::setDefault(usual);
}

TEST_F(BucketsTest, LoadedOrdersAreBoundToAccountsOrDropped)
{
    const CString key = Add("甲")->GetTabKey();
    // This order and the next are gone after loading: one names an unknown account, the other is a
    // futures order on an account that does not take it.
    m_buckets.AddOrder(m_sender, key, {.accountId = "stranger"});
    m_buckets.AddOrder(m_sender, key, {.dealKind = DealKind::Futures, .accountId = Customer::kMainAccount});
    m_buckets.AddOrder(m_sender, key, m_order);
    m_buckets.AddOrder(m_sender, key,
                       {.dealKind = DealKind::AfterHoursFutures, .accountId = Customer::kFuturesAccount});
    ASSERT_TRUE(m_buckets.SaveXml(m_path) && m_buckets.LoadXml(FolderOf(m_path)));

    const auto orders = m_buckets.GetTab(key)->GetOrders();
    ASSERT_THAT(orders, SizeIs(2));
    EXPECT_EQ(orders.back()->dealKind, DealKind::AfterHoursFutures);
    const COrder& order = *orders.front();
    EXPECT_EQ(Format("%s %s %d %s %s %s", order.textTag, order.symbol, order.volume, order.serviceId,
                     order.accountOwnerId, order.accountText),
              "S_1_1 2330.TW 2000 SIM A100000001 證 9A01-1234567 林曉雯");
}

TEST_F(BucketsTest, ADamagedFileLoadsNothingAndADamagedTabIsLeftOut)
{
    m_buckets.AddOrder(m_sender, Add("許功蓋")->GetTabKey(), m_order);
    ASSERT_TRUE(m_buckets.SaveXml(m_path));
    const std::string whole = *ReadFileBytes(m_path);
    // Cuts at 0, 7, 14 bytes and so on stop short of the whole file. A failed load also empties
    // the tabs held before.
    for (size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_FALSE(Load(whole.substr(0, length))) << length;
        EXPECT_THAT(Names(), IsEmpty());
    }
    EXPECT_FALSE(Load("<Other/>"));
    // The XML is still well formed, so loading succeeds, but a volume that is no number costs the
    // whole tab, not just the order.
    EXPECT_TRUE(Load(ReplaceAll(whole, "2000", "many")));
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(BucketsTest, AFailedSaveLeavesTheOldFileWhole)
{
    // Without a path, saving fails until a load has set the folder.
    EXPECT_FALSE(m_buckets.SaveXml());
    ASSERT_TRUE(Load("<BucketTabs/>"));
    Add("甲");

    // The disk is full after a few bytes.
    const auto save = [this] {
        // The XML declaration alone is longer than 20 bytes, so the write must fail. The limit
        // ends with the lambda, before the file is read back.
        const CFileSizeLimit limit(20);
        return m_buckets.SaveXml();
    };
    EXPECT_FALSE(save());
    EXPECT_EQ(ReadFileBytes(m_path), "<BucketTabs/>");
}

} // namespace
