// A screen that asks a service of the trade server for a web page, and shows it.
//
//   const ViewClass<CPageView> kClass{"CViewReport", kFamily, "報告書", kAccountPageForm,
//                                     PageTraits{.service = "eReport", .accounts = IsFutOptAccount}};
#pragma once

#include "framework/pages/PageReplies.h"
#include "framework/pages/SignCenter.h"
#include "framework/view/ViewTitleBase.h"

// What a service answers, and where that is shown.
enum class PageReply
{
    AddressInView,
    AddressInBrowser,
    HtmlText
};

struct PageTraits
{
    const char* service = "";
    std::optional<SignFunction> signFunction = {}; // for the sign centre; other services take no parameters
    AccountTest accounts = IsAnyAccount;
    // With a market the user picks a group of its accounts in IDC_ACCOUNT_GROUP, in place of the account combo.
    std::optional<MarketKind> groupsOf = {};
    bool wholeGroup = false; // otherwise a group's first account stands for it
    PageReply reply = PageReply::AddressInView;
    size_t envelopeBytes = kShortEnvelopeBytes;
    bool emptiedByConnection = false; // a change of connection takes the page away
    bool userQuery = false;           // the log follows each press of the query button
    bool queryOnOpen = false;
};

// A page for all the Taiwan stock accounts of a group, on kGroupPageForm.
constexpr PageTraits StockGroupPage(const char* service, bool emptiedByConnection = true)
{
    return {.service = service,
            .groupsOf = MarketKind::Stock,
            .wholeGroup = true,
            .emptiedByConnection = emptiedByConnection,
            .userQuery = true};
}

constexpr PageTraits StockGroupPage(SignFunction function)
{
    PageTraits traits = StockGroupPage(kSignCenterService);
    traits.signFunction = function;
    return traits;
}

class CPageView : public CViewTitleBase
{
public:
    CPageView(const Form& form, const PageTraits& traits);

    void EnableDeal(const CString& tsid, bool connected) override;
    using CViewTitleBase::SetQueryData;
    bool SetQueryData(const CString& account, bool query) override;

protected:
    void SetUpView() override;
    void EnableQueryUI(bool enable) override;
    virtual ITSParam MakeParams() const;

    // For what is configured under an id other than the view's own.
    CString GetConfigTextOf(DWORD configId, ConfigKey key) const;

    CHtmlMessageWnd m_wndPage;

private:
    bool AcceptAccount(const TradeAccountRec& account) const override;
    bool HasAllAccountsItem() const override { return m_page.wholeGroup; }
    bool HasGroups() const { return m_cbTrustAccount.GetCount() > 0; }
    void FillTrustAccounts();
    void OnTrustAccountChange();
    std::vector<TradeAccountRec> GetGroupAccounts() const;
    std::vector<TradeAccountRec> GetListedAccounts() const;

    void OnQuery() override;
    bool MakeRequest() override;
    bool ParseReply(const CString& text) override;
    // False when the reply holds nothing to show.
    bool ShowReply(const CString& reply);

    PageTraits m_page;
    CComboBox m_cbTrustAccount;
    bool m_connected = false;
};
