// The screens that are nothing but a page of one of the broker's services.
#include "framework/pages/ConfiguredPageView.h"
#include "framework/pages/PageView.h"
#include "framework/view/ViewClass.h"
#include "resources/web/Forms.h"

namespace {

constexpr PageTraits HongKongPage(const char* service)
{
    return {.service = service, .groupsOf = MarketKind::HongKong, .emptiedByConnection = true, .userQuery = true};
}

struct GroupPage : ViewClass<CPageView>
{
    GroupPage(const char* name, Caption title, const PageTraits& traits)
        : ViewClass(name, kWebFamily, title, kGroupPageForm, traits)
    {}
};

const GroupPage kGroupPages[] = {
    {"CViewVorlAuctionTrust", "競價拍賣", StockGroupPage("eAuctionTrust")},
    {"CViewVorlBankBalance", "銀行餘額", StockGroupPage("eAuthBankBalance", /*emptiedByConnection=*/false)},
    {"CViewVorlETFTransfer", "ETF 轉換", StockGroupPage("eETFTransferTrust")},
    {"CViewVorlStockAdvanceCollection", "預收股票", StockGroupPage("eAuthSTKAdvanceCollection")},
    {"CViewVorlStockApplyPrePayment", "預收款項", StockGroupPage("eAdvancesReceiveTrust")},

    {"CViewVorlDRsReceiveTransfer", "存託憑證撥轉", StockGroupPage(SignFunction::ReceiptTransfer)},
    {"CViewVorlRemitBorrowBalance", "借券餘額匯撥", StockGroupPage(SignFunction::BorrowBalanceRemit)},
    {"CViewVorlRemitControllStockDRs", "控管股票匯撥", StockGroupPage(SignFunction::ControlledStockRemit)},
    {"CViewVorlStockBargainRemit", "議價交易匯撥", StockGroupPage(SignFunction::BargainRemit)},

    {"CViewVorlHKRealizedGainLoss", "港股已實現損益", HongKongPage("eHKQueryHisProfitTrust")},
    {"CViewVorlHKRTtrans", "港股即時交易明細", HongKongPage("eHKRtTransExTrust")},
    {"CViewVorlHKSumOverseasIncome", "海外所得彙總", HongKongPage("eHKSummaryOfOverseasIncomeTrust")},
};

constexpr PageTraits kInternetBank{.service = "eAuthInternetBanking", .userQuery = true, .queryOnOpen = true};

constexpr PageTraits kWithdrawAccount{.service = "eFutBankInfoII",
                                      .accounts = IsFutOptAccount,
                                      .reply = PageReply::HtmlText,
                                      .envelopeBytes = kLongEnvelopeBytes};

const ViewClass<CPageView> kAccountPages[] = {
    {"CViewVorlInternetBank", kWebFamily, "網路銀行", kAccountPageForm, kInternetBank},
    {"CViewVorlWithdrawAccount", kWebFamily, "期貨出入金帳戶", kAccountPageForm, kWithdrawAccount},
};

const ViewClass<CConfiguredPageView> kAssetList{"CViewVorlAssetList", kWebFamily, "資產總覽", kAssetListForm};

} // namespace
