#include "framework/dialogs/QuotaDetailDlg.h"
#include "platform/trade/DealMgr.h"
#include "tests/dialogs/DialogTesting.h"

namespace {

using namespace Customer;

class QuotaDetailTest : public DialogTest
{
protected:
    void RunExported(COrder* order, std::function<void()> action)
    {
        Inside(std::move(action));
        Exported<decltype(qvTradeViewQuotaDetail)>("qvTradeViewQuotaDetail")(nullptr, order,
                                                                             DealMgr()->GetTradeService(kServiceId));
    }

    CString MarginQuota() { return Trim(List().at(1).at(1)); }

    COrder m_order{.symbol = "2330.TW", .accountId = kSavingsAccount};
};

TEST_F(QuotaDetailTest, QueriesTheOrdersStockAtOnceAndShowsTheFirstRow)
{
    Broker().SetReply(
        "eRtQuota",
        ReplyOf({"StockID='2330' StockName='台積電' CRDisp='正常' DBDisp='停券' Qty1='3000000000' Qty2='20' "
                 "Marge1='60.5' Marge2='90' DayTrade='y' NowTrade='1' DBDate1='20260610' "
                 "DBDate2='20260615' lastDate='20260609' MarkShortSell='2' MARK_CONTROL='處置' "
                 "BROKERWARN='預收' PGCL='注意' BO_STK_UNIT='1000' CURRENCY='TWD' CUR_NAME='台幣'",
                 "StockID='2317' Qty1='1'"}));
    RunExported(&m_order, [&] {
        EXPECT_EQ(LastParams(), ITSParam{"2330"});
        EXPECT_THAT(LastAccounts(), ElementsAre(kSavingsAccount));
        EXPECT_THAT(Items(IDC_ACCOUNT), SizeIs(4));
        EXPECT_EQ(Text(IDC_QUERY_TIME), "查詢時間 [2026/03/18 10:30:00]");
        EXPECT_EQ(List(), (TextRows{{"融資", "正常", "融券", "停券"},
                                    {"融資配額", "3,000,000,000", "融券配額", "20"},
                                    {"融資成數", "60", "融券成數", "90"},
                                    {"資券當沖", "是", "現股當沖", "可先買後賣"},
                                    {"停資期間", "～", "平盤下可券賣", "否"},
                                    {"停券期間", "2026/06/10～2026/06/15", "最後回補日", "2026/06/09"},
                                    {"處置註記", "處置", "券商警示", "預收"},
                                    {"警示訊息", "注意", " ", " "},
                                    {"交易單位", "1000", "幣別", "TWD 台幣"}}));
    });
}

TEST_F(QuotaDetailTest, WithoutAnOrderItWaitsForAKnownSymbol)
{
    RunExported(nullptr, [&] {
        Query();
        Type(IDC_SYMBOL, "9999");
        Query();
        EXPECT_THAT(Messages(), ElementsAre("請輸入股票代碼"));
        EXPECT_THAT(RequestedServices(), IsEmpty());

        Type(IDC_SYMBOL, "2317");
        PressKey(IDC_SYMBOL, Qt::Key_Return);
        EXPECT_THAT(LastAccounts(), ElementsAre(kMainAccount));
        EXPECT_EQ(Text(IDC_QUOTA_STOCK), "鴻海(2317)");
        EXPECT_EQ(MarginQuota(), "2,480");
    });
}

TEST_F(QuotaDetailTest, OneAccountsQuotaIsNeverShownAsAnothers)
{
    RunExported(&m_order, [&] {
        Broker().SetError("eRtQuota", ResultCode::Busy);
        Query(kBranchAccount);
        EXPECT_THAT(Messages(), ElementsAre(*CDealMgr::XferErrorCode(ResultCode::Busy)));
        SelectAccount(kMainAccount);
        SelectAccount(kBranchAccount);
        EXPECT_EQ(MarginQuota(), "");
        SelectAccount(kSavingsAccount);
        EXPECT_EQ(MarginQuota(), "1,500");

        Broker().ClearReply();
        Broker().SetSilent("eRtQuota");
        Query(kBranchAccount);
        SelectAccount(kSavingsAccount);
        Broker().ReleaseHeldRequests();
        Settle();
        EXPECT_EQ(MarginQuota(), "");
        SelectAccount(kBranchAccount);
        EXPECT_EQ(MarginQuota(), "1,500");
    });
}

TEST_F(QuotaDetailTest, AReplyUnderTheTimeOutBoxIsShown)
{
    Broker().SetSilent("eRtQuota");
    RunExported(&m_order, [&] {
        EXPECT_FALSE(IsEnabled(IDC_QUERY));
        OnMessageBox([&] {
            Broker().ReleaseHeldRequests();
            Settle();
        });
        Advance(kMinute);
        EXPECT_THAT(Messages(), ElementsAre("查詢逾時，請稍後再試"));
        EXPECT_TRUE(IsEnabled(IDC_QUERY));
        EXPECT_EQ(MarginQuota(), "1,500");
    });
}

} // namespace
