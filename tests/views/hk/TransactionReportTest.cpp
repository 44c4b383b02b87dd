#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "resources/hk/Forms.h"
#include "tests/support/ScreenTest.h"
#include "tests/views/hk/HKTestAccounts.h"

namespace {

using namespace Customer;

constexpr const char* kScreen = "CViewVorlHKBSReport";
constexpr const char* kTrades = "eHKTrans";
constexpr const char* kEntries = "eHKTrans2";

class HKTransactionReportTest : public ScreenTest
{
protected:
    void OpenForDays(int from, int to)
    {
        Open(kScreen);
        SetDate(IDC_DATE_FROM, from);
        SetDate(IDC_DATE_TO, to);
    }
};

// One press asks for the trades and then for the other entries, with the same account and dates.
TEST_F(HKTransactionReportTest, OnePressAsksForTheTradesAndThenTheEntries)
{
    const CString account = CString("AID='") + kHongKongAccount + "' ";
    Broker().SetReply(kTrades, ReplyOf({account + "BS='b' TDate='' StockID='0700' StockName='騰訊控股' "
                                                  "SettleCurrency='1' SettleAmt='1234.5' Currency='HKD' Price='411.8' "
                                                  "Qty='200'",
                                        account + "BS='B' TDate='20260316' SettleCurrency='0' Currency='XYZ'"}));
    OpenForDays(20260302, 20260318);
    Query(kHongKongAccount);

    ASSERT_THAT(RequestedServices(), ElementsAre(kTrades, kEntries));
    for (const auto& request : Broker().GetRequests()) {
        EXPECT_EQ(request->GetParams(), (ITSParam{20260302, 20260318}));
        EXPECT_EQ(request->GetAccounts().at(0).accountId, kHongKongAccount);
    }
    EXPECT_EQ(Grid().Column("交易類別"), (Texts{"賣出", "買進"}));
    EXPECT_EQ(Grid().Column("交易日期"), (Texts{"", "2026/03/16"}));
    EXPECT_EQ(Grid().Column("交割幣別"), (Texts{"台幣", "原幣"}));
    EXPECT_EQ(Grid().Column("交易幣別"), (Texts{"港幣", "XYZ"}));
    EXPECT_EQ(Grid().Row(0).at(4), "騰訊控股(0700)");
    EXPECT_EQ(Grid().Cell(0, "成交價"), "411.800");
    EXPECT_EQ(Grid().Cell(0, "數量"), "200.00");
    EXPECT_EQ(Grid(IDC_HK_SECOND_GRID).Column("摘要"), (Texts{"銀行匯入", "現金股息", "保管費"}));
    EXPECT_EQ(Grid(IDC_HK_SECOND_GRID).Cell(1, "數量"), "2,000");
}

// A press always begins with the trades: after a refused first step, and after a change to an account with nothing
// kept.
TEST_F(HKTransactionReportTest, APressAlwaysBeginsWithTheTrades)
{
    AddSecondHKAccount();
    Broker().SetError(kTrades, 77, "主機維護中");
    OpenForDays(20260302, 20260318);
    Query(kHongKongAccount);
    EXPECT_THAT(RequestedServices(), ElementsAre(kTrades));
    TakeMessages();

    Broker().ClearReply(kTrades);
    Query();
    EXPECT_THAT(RequestedServices(), ElementsAre(kTrades, kTrades, kEntries));

    SelectAccount(kSecondHKAccount);
    Broker().SetError(kTrades, 77, "主機維護中");
    Query();
    TakeMessages();
    SelectAccount(kHongKongAccount);
    Broker().ClearReply(kTrades);
    Query();
    EXPECT_THAT(RequestedServices(), ElementsAre(kTrades, kTrades, kEntries, kTrades, kTrades, kEntries));
}

// Each account's replies are kept under it with their dates: another account shows its own or nothing, and no query
// is sent.
TEST_F(HKTransactionReportTest, AnotherAccountShowsOnlyWhatWasKeptOfIt)
{
    AddSecondHKAccount();
    OpenForDays(20260302, 20260318);
    Query(kHongKongAccount);
    ASSERT_EQ(Grid().RowCount(), 10);
    ASSERT_EQ(Grid(IDC_HK_SECOND_GRID).RowCount(), 3);
    const std::size_t requests = RequestedServices().size();

    SelectAccount(kSecondHKAccount);
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(Grid(IDC_HK_SECOND_GRID).RowCount(), 0);

    SetDate(IDC_DATE_FROM, 20260310);
    SelectAccount(kHongKongAccount);
    EXPECT_EQ(Grid().RowCount(), 10);
    EXPECT_EQ(Grid(IDC_HK_SECOND_GRID).RowCount(), 3);
    EXPECT_EQ(Text(IDC_DATE_FROM), "2026/03/02");
    EXPECT_EQ(RequestedServices().size(), requests);
}

// Both grids go into one file, the trades first; a file that cannot be written is reported. The row gives no figure,
// and none is written.
TEST_F(HKTransactionReportTest, ExportsBothGridsAndReportsAFileThatCannotBeWritten)
{
    Broker().SetReply(kTrades, ReplyOf({"AID='' StockID='0005' StockName='匯豐,控股' BS='S' Notes='a,b'"}));
    Broker().SetReply(kEntries, ReplyOf({}));
    OpenForDays(20260302, 20260318);
    Query(kHongKongAccount);
    TakeMessages();

    AnswerFileDialog(UserFile("trades.csv"));
    Click(IDC_EXPORT);
    EXPECT_EQ(DecodeText(ReadFileBytes(UserFile("trades.csv")).value()),
              "客戶帳號,客戶姓名,交易日期,交易類別,股票,交割幣別,應收付金額,交易幣別,成交價,數量,成交金額,手續費,"
              "交易徵費,稅額,交易費,中央結算費,其他費用,備註\r\n"
              " ,,,賣出,匯豐控股(0005),原幣,,,,,,,,,,,,ab\r\n"
              "\r\n"
              "客戶帳號,客戶姓名,交易日期,交割日期,交易類別,股票名稱,股票代號,數量,金額,摘要,備註\r\n");

    const CString unwritable = UserFile("missing/trades.csv");
    AnswerFileDialog(unwritable);
    Click(IDC_EXPORT);
    EXPECT_THAT(TakeMessages(), ElementsAre("無法寫入檔案 " + unwritable));
}

} // namespace
