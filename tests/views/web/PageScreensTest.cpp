#include "framework/Library.h"
#include "framework/pages/CAInfoHtmlDlg.h"
#include "framework/pages/PageReplies.h"
#include "framework/query/QueryMessages.h"
#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "platform/base/Settings.h"
#include "platform/trade/DealMgr.h"
#include "resources/web/Forms.h"
#include "resources/web/Strings.h"
#include "tests/support/ScreenTest.h"

#include <QDir>
#include <QHttpServer>

namespace {

using namespace Customer;

CString RowOf(const CString& content)
{
    return "<Row><![CDATA[" + content + "]]></Row>";
}

ITSParam SignParams(ITSParam lists, const char* function)
{
    lists.SetTextAt(16, function);
    return lists;
}

struct PageScreensTest : ScreenTest
{
    static std::vector<TradeAccountRec>& Accounts() { return DealMgr()->GetTradeService(kServiceId)->accounts; }
    static void AddAccount(MarketKind market, const CString& group, const CString& id)
    {
        Accounts().push_back({.marketKind = market, .accountId = id, .displayText = id, .filterText = group});
    }

    void ExpectMessage(UINT id) { EXPECT_THAT(TakeMessages(), ElementsAre(LoadStringById(id))); }

    void RunCAInfo(std::function<void()> action)
    {
        OnDialog([=, this] {
            Settle();
            action();
        });
        CCAInfoHtmlDlg dialog(&Host());
        dialog.SetArgs("0700", kHongKongAccount, "1357924");
        EXPECT_EQ(dialog.DoModal(), DialogResult::Close);
    }
};

TEST(PageReplies, OnlyAWebAddressBetweenBothMarkersCounts)
{
    EXPECT_EQ(CutPageAddress("<Data>" + RowOf("https://a.tw/p?x=1&y=2") + RowOf("http://b.tw")),
              "https://a.tw/p?x=1&y=2");
    for (const CString& reply : {CString("<Row><![CDATA[http://a.tw/cut"), CString("12345http://a.tw/]]></Row>"),
                                 "]]></Row>" + RowOf("http://a.tw/"), CString("http://a.tw/"), RowOf(""),
                                 RowOf("file:///etc/passwd"), RowOf("javascript:go()"), RowOf("calc.exe")})
        EXPECT_EQ(CutPageAddress(reply), std::nullopt) << reply;
}

TEST(PageReplies, LimitsCountBig5Bytes)
{
    EXPECT_TRUE(IsBareEnvelope("一二三四五六七八九十", kShortEnvelopeBytes));
    EXPECT_FALSE(IsBareEnvelope("一二三四五六七八九十.", kShortEnvelopeBytes));
    EXPECT_EQ(CutHtmlText("期貨權益.一二三四五六七八九十末"), "期貨權益");
}

TEST_F(PageScreensTest, EachScreenAsksItsServiceForItsAccounts)
{
    AddAccount(MarketKind::OtherStock, "9A01", "other");
    AddAccount(MarketKind::HongKong, "H901", "second");
    const Texts group{kMainAccount, kSavingsAccount};
    const ITSParam lists{"2", "9A01|9A01-1234567,9A01|9A01-1234580", "0", "", "0", ""};
    const struct
    {
        const char* screen;
        const char* service;
        ITSParam params;
        Texts accounts;
    } cases[] = {
        {"CViewVorlAuctionTrust", "eAuctionTrust", {}, group},
        {"CViewVorlBankBalance", "eAuthBankBalance", {}, group},
        {"CViewVorlETFTransfer", "eETFTransferTrust", {}, group},
        {"CViewVorlStockAdvanceCollection", "eAuthSTKAdvanceCollection", {}, group},
        {"CViewVorlStockApplyPrePayment", "eAdvancesReceiveTrust", {}, group},
        {"CViewVorlStockPurchase", "eAuthApply", {}, group},
        {"CViewVorlStockTransfer", "eSignCenterTrust", SignParams(lists, "50"), group},
        {"CViewVorlStockBargainRemit", "eSignCenterTrust", SignParams(lists, "52"), group},
        {"CViewVorlRemitBorrowBalance", "eSignCenterTrust", SignParams(lists, "53"), group},
        {"CViewVorlDRsReceiveTransfer", "eSignCenterTrust", SignParams(lists, "55"), group},
        {"CViewVorlRemitControllStockDRs", "eSignCenterTrust", SignParams(lists, "58"), group},
        {"CViewVorlHKRealizedGainLoss", "eHKQueryHisProfitTrust", {}, {kHongKongAccount}},
        {"CViewVorlHKRTtrans", "eHKRtTransExTrust", {}, {kHongKongAccount}},
        {"CViewVorlHKSumOverseasIncome", "eHKSummaryOfOverseasIncomeTrust", {}, {kHongKongAccount}},
        {"CViewVorlHKW8BEN", "eW8BenWriteNote", {}, {kHongKongAccount}},
        {"CViewVorlInstantAccountAccess", "efEquity", {kToday, "TWD"}, {kFuturesAccount}},
        {"CViewVorlAfterHoursEquity", "eFutMargin", {"TWD"}, {kFuturesAccount}},
        {"CViewVorlWithdrawAccount", "eFutBankInfoII", {}, {kFuturesAccount}},
        {"CViewVorlInternetBank", "eAuthInternetBanking", {}, {kMainAccount}},
    };
    SetConfig(ConfigKey::PageAddress, "");
    Broker().SetReply(kAllServices, "<Result/>");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.screen);
        Broker().ClearReceived();
        Open(each.screen);
        // The bank alone asks as it opens.
        if (each.screen != CString("CViewVorlInternetBank"))
            Query();
        EXPECT_THAT(RequestedServices(), ElementsAre(each.service));
        EXPECT_EQ(LastRequest().GetKind(), RequestKind::Generic);
        EXPECT_EQ(LastParams(), each.params);
        EXPECT_EQ(LastAccounts(), each.accounts);
        ExpectMessage(IDS_NO_DATA);
        Close();
    }
}

TEST_F(PageScreensTest, TheChosenGroupDecidesTheAccounts)
{
    Broker().SetSilent(kAllServices);
    Open("CViewVorlStockTransfer");
    EXPECT_THAT(Items(IDC_ACCOUNT_GROUP), ElementsAre("9A01", "9A07"));
    Select(IDC_ACCOUNT_GROUP, "9A07");
    Query();
    EXPECT_THAT(LastAccounts(), ElementsAre(kBranchAccount, kFamilyAccount));
    EXPECT_EQ(LastParams().GetTextAt(1), "9A07|9A07-7654321,9A07|9A07-7654334");

    Disconnect();
    EXPECT_FALSE(IsEnabled(IDC_QUERY));
    Connect();
    EXPECT_EQ(Text(IDC_ACCOUNT_GROUP), "9A01");
    View().SetQueryData(kFamilyAccount, true);
    Settle();
    EXPECT_EQ(Text(IDC_ACCOUNT_GROUP), "9A07");
    EXPECT_THAT(LastAccounts(), ElementsAre(kBranchAccount, kFamilyAccount));

    AddAccount(MarketKind::HongKong, "H902", "first");
    AddAccount(MarketKind::HongKong, "H902", "second");
    Open("CViewVorlHKRTtrans");
    Select(IDC_ACCOUNT_GROUP, "H902");
    Query();
    EXPECT_THAT(LastAccounts(), ElementsAre("first"));
}

TEST_F(PageScreensTest, NoAccountOfAnotherMarketStandsIn)
{
    std::erase_if(Accounts(), [](const TradeAccountRec& account) { return account.accountId == kHongKongAccount; });
    Open("CViewVorlHKRTtrans");
    Query();
    ExpectMessage(IDS_MSG_NO_ACCOUNT);
    EXPECT_THAT(RequestedServices(), IsEmpty());
}

TEST_F(PageScreensTest, WithoutAStockGroupTheSelectedAccountGoesAlone)
{
    Broker().SetSilent(kAllServices);
    Accounts().clear();
    AddAccount(MarketKind::OtherStock, "9A01", "first");
    AddAccount(MarketKind::OtherStock, "9A01", "second");
    Open("CViewVorlStockTransfer");
    EXPECT_EQ(Text(IDC_ACCOUNT), LoadStringById(IDS_ALL_ACCOUNTS));
    Query();
    ExpectMessage(IDS_MSG_SELECT_ACCOUNT);
    EXPECT_THAT(RequestedServices(), IsEmpty());

    Query("second");
    EXPECT_THAT(LastAccounts(), ElementsAre("second"));
    EXPECT_EQ(LastParams(), SignParams({"1", "|second", "0", "", "0", ""}, "50"));
}

TEST_F(PageScreensTest, TheBanksOpeningQueryWaitsQuietly)
{
    Broker().SetSilent(kAllServices);
    Open("CViewVorlInternetBank");
    EXPECT_TRUE(IsEnabled(IDC_QUERY));
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_THAT(Messages(), IsEmpty());
    Broker().ClearReply();
    Broker().ReleaseHeldRequests();
    Settle();
    EXPECT_THAT(Page(), HasSubstr("/internet-bank.html"));
}

TEST_F(PageScreensTest, APageLoadsAndStaysUntilTheConnectionChanges)
{
    Open("CViewVorlStockPurchase");
    Query();
    EXPECT_THAT(PageText(), testing::AllOf(HasSubstr("公開申購"), HasSubstr(kMainAccount)));
    const CString address = Page();
    // A reply cut short is not one of no page; either way the page stays.
    const std::pair<CString, UINT> replies[] = {{"<Row><![CDATA[http://127.0.0.1/cut", IDS_MSG_UNREADABLE_REPLY},
                                                {RowOf("file:///etc/passwd"), IDS_NO_DATA}};
    for (const auto& [reply, message] : replies) {
        Broker().SetReply("eAuthApply", reply);
        Query();
        ExpectMessage(message);
        EXPECT_EQ(Page(), address);
    }

    Open("CViewVorlBankBalance");
    Query();
    Disconnect();
    Connect();
    EXPECT_THAT(Page(), HasSubstr("/bank-balance.html"));
    Close();
    EXPECT_EQ(Page(), "");
}

TEST_F(PageScreensTest, EquityIsAnHtmlTextInAConfiguredCurrency)
{
    SetConfig(ConfigKey::List, "USD,JPY,TWD");
    Open("CViewVorlAfterHoursEquity");
    EXPECT_THAT(Items(IDC_SERVICE_CURRENCY), ElementsAre("台幣", "美元"));
    Select(IDC_SERVICE_CURRENCY, "美元");
    Broker().SetReply("eFutMargin", "<b>8</b>" + CString(23, '-'));
    Query();
    EXPECT_EQ(LastParams(), ITSParam{"USD"});
    EXPECT_EQ(Page(), "<b>8</b>");

    Broker().SetReply("eFutMargin", CString(30, '-'));
    Query();
    ExpectMessage(IDS_NO_DATA);
    EXPECT_EQ(Page(), "");
}

// A page that a service sends as HTML text is shown whole however long it is: padded with a megabyte of blanks, or
// of text that takes more than two megabytes once encoded.
TEST_F(PageScreensTest, AnHtmlPageOfAnyLengthIsShownWhole)
{
    SetConfig(ConfigKey::List, "USD,JPY,TWD");
    CString text;
    for (int count = 0; count < 320 * 1024; ++count)
        text += "權益";
    const CString pages[] = {"<p>開始</p>" + CString(1024 * 1024, ' ') + "<p>結束</p>",
                             "<p>開始" + text + "</p><p>結束</p>"};
    const std::pair<const char*, const char*> screens[] = {{"CViewVorlInstantAccountAccess", "efEquity"},
                                                           {"CViewVorlAfterHoursEquity", "eFutMargin"},
                                                           {"CViewVorlWithdrawAccount", "eFutBankInfoII"}};
    for (const auto& [screen, service] : screens) {
        Open(screen);
        for (const CString& page : pages) {
            SCOPED_TRACE(CString(screen) + " " + std::to_string(page.size()));
            Broker().SetReply(service, page + CString(23, '-'));
            Query();
            EXPECT_THAT(TakeMessages(), IsEmpty());
            const CString shown = PageText();
            EXPECT_TRUE(shown.starts_with("開始") && shown.ends_with("結束")) << shown.substr(0, 40);
        }
    }
}

TEST_F(PageScreensTest, EquityIsNotQueriedWithoutACurrency)
{
    SetConfig(ConfigKey::List, "");
    for (const char* screen : {"CViewVorlAfterHoursEquity", "CViewVorlInstantAccountAccess"}) {
        Open(screen);
        Query();
        ExpectMessage(IDS_MSG_NO_CURRENCY_OFFERED);
    }
    EXPECT_THAT(RequestedServices(), IsEmpty());
}

TEST_F(PageScreensTest, TheSignCentreOpensOnceInTheBrowserAndStaysOutOfTheLog)
{
    AddAccount(MarketKind::FutOpt, "f901", "second");
    AddAccount(MarketKind::FutOpt, "F902", "third");
    Open("CViewVorlInstantAccountAccess");
    Broker().SetSilent("eSignCenterTrust");
    Click(IDC_OPEN_BROWSER);
    Click(IDC_OPEN_BROWSER);
    EXPECT_EQ(LastParams(), SignParams({"0", "", "2", "F901|F901-2468013,f901|second", "0", ""}, "36"));

    CQVLog log;
    log.storage(UserFile("log"), "TS", "Qv", true, true);
    GetLogMgr()->Init(&log);
    const CString address = "https://me:secret@sign.example/secret?key=secret";
    Broker().SetReply("eSignCenterTrust", RowOf(address));
    Broker().ReleaseHeldRequests();
    Settle();
    GetLogMgr()->Init(nullptr);

    EXPECT_THAT(BrowserAddresses(), ElementsAre(address));
    EXPECT_EQ(Page(), "");
    const QString file = QDir(ToQt(UserFile("log"))).entryInfoList(QDir::Files).value(0).filePath();
    EXPECT_THAT(ReadFileBytes(FromQt(file)).value_or(""),
                testing::AllOf(HasSubstr("[https://sign.example]"), testing::Not(HasSubstr("secret"))));
}

TEST_F(PageScreensTest, TheSignCentreReportsItsFailures)
{
    Open("CViewVorlInstantAccountAccess");
    Broker().SetReply("eSignCenterTrust", RowOf("file:///bin/sh"));
    Click(IDC_OPEN_BROWSER);
    ExpectMessage(IDS_NO_DATA);
    Broker().SetError("eSignCenterTrust", ResultCode::Busy);
    Click(IDC_OPEN_BROWSER);
    ExpectMessage(IDS_MSG_NO_ANSWER);
    Broker().SetRefused("eSignCenterTrust");
    Click(IDC_OPEN_BROWSER);
    ExpectMessage(IDS_MSG_NO_ANSWER);
    EXPECT_THAT(BrowserAddresses(), IsEmpty());

    Disconnect();
    EXPECT_FALSE(IsEnabled(IDC_OPEN_BROWSER));
}

TEST_F(PageScreensTest, TheTaxFormOpensInTheBrowserBesideItsNotes)
{
    Open("CViewVorlHKW8BEN");
    Query();
    Disconnect();
    Click(IDC_OPEN_BROWSER);
    EXPECT_THAT(BrowserAddresses(), ElementsAre(HasSubstr("/w8ben-form.html"), HasSubstr("/w8ben-specimen.html")));
    EXPECT_THAT(Page(), HasSubstr("/w8ben-notes.html"));
}

TEST_F(PageScreensTest, OnlyTheConfiguredPageIsGivenTheHostsParameter)
{
    QHttpServer server;
    server.route("/<arg>", [](const QString& page, const QHttpServerRequest& request) {
        return QString(page + ":" + request.body());
    });
    const CString site = "http://127.0.0.1:" + std::to_string(server.listen(QHostAddress::LocalHost));
    Settings().webParams[""] = "ticket=7";
    CQvcRegMgr("Pages").SetText("DefaultAddress", site + "/default");
    SetConfig(ConfigKey::PageAddress, site + "/configured");

    Open("CViewVorlAssetList");
    EXPECT_EQ(Page(), "");
    Query();
    EXPECT_EQ(PageText(), "configured:ticket=7");
    SetConfig(ConfigKey::PageAddress, "");
    Query();
    EXPECT_EQ(PageText(), "default:");
    EXPECT_THAT(RequestedServices(), IsEmpty());
}

TEST_F(PageScreensTest, CorporateActionsDecodeOnlyAngleBrackets)
{
    Broker().SetReply("eOTSCAInfo", RowOf("&lt;b&gt;A&amp;B&lt;/b&gt;"));
    RunCAInfo([&] { EXPECT_EQ(Page(), "<b>A&amp;B</b>"); });
    EXPECT_EQ(LastRequest().GetKind(), RequestKind::GenericHK);
    EXPECT_EQ(LastParams(), ITSParam{"0700"});
    EXPECT_THAT(LastAccounts(), ElementsAre(kHongKongAccount));
}

TEST_F(PageScreensTest, CorporateActionsStayBlankAfterAFailure)
{
    const auto expectBlank = [&] { EXPECT_EQ(Page(), ""); };
    Broker().SetReply("eOTSCAInfo", "<Row><![CDATA[<p>cut off on its way");
    RunCAInfo(expectBlank);
    Broker().SetSilent("eOTSCAInfo");
    RunCAInfo([&] {
        Advance(kQueryTimeoutMilliseconds - 1);
        EXPECT_TRUE(LastRequest().IsPending());
        Advance(1);
        EXPECT_FALSE(LastRequest().IsPending());
    });
    EXPECT_THAT(Messages(), IsEmpty());

    Broker().ClearReply();
    Broker().SetError("eOTSCAInfo", ResultCode::Busy);
    RunCAInfo(expectBlank);
    EXPECT_THAT(TakeMessages(), ElementsAre("主機忙碌中，請稍後再試"));
    Broker().SetError("eOTSCAInfo", 77, "暫停服務");
    RunCAInfo(expectBlank);
    EXPECT_THAT(TakeMessages(), ElementsAre("暫停服務 77"));
}

} // namespace
