// The screens of a futures account's equity in one currency: after the close, and at this moment.
#include "framework/Library.h"
#include "framework/controls/CurrencyCombo.h"
#include "framework/controls/ViewMessage.h"
#include "framework/pages/PageView.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/base/Url.h"
#include "platform/trade/TradeCenter.h"
#include "resources/web/Forms.h"
#include "resources/web/Strings.h"

namespace {

class CEquityView : public CPageView
{
public:
    CEquityView(const Form& form, const char* service)
        : CPageView(form, {.service = service,
                           .accounts = IsFutOptAccount,
                           .reply = PageReply::HtmlText,
                           .envelopeBytes = kLongEnvelopeBytes})
    {}

protected:
    virtual CString GetOfferedCurrencies() const { return GetConfigText(ConfigKey::List); }
    const CString& GetCurrencyCode() const { return m_cbCurrency.GetCurrency()->id; }

private:
    void SetUpView() override { m_cbCurrency.Fill(GetOfferedCurrencies(), CCurrencyCombo::Listed::AreOffered); }

    bool PrepareQuery() override
    {
        if (m_cbCurrency.GetCurrency())
            return true;
        ShowViewMessageId(this, IDS_MSG_NO_CURRENCY_OFFERED);
        return false;
    }

    ITSParam MakeParams() const override { return {GetCurrencyCode()}; }

    CCurrencyCombo m_cbCurrency{this, IDC_SERVICE_CURRENCY};
};

// Its second button opens the sign centre in the system's browser, whatever becomes of the view's own query.
class CViewVorlInstantAccountAccess : public CEquityView
{
public:
    CViewVorlInstantAccountAccess() : CEquityView(kInstantEquityForm, "efEquity")
    {
        OnCommand(IDC_OPEN_BROWSER, [this] { OnTrustButton(); });
        OnMessage(WM_GEN_API_RESULT,
                  [this](GenApiStatus status, const GenApiAnswer& answer) { OnTrustResult(status, answer); });
    }

private:
    CString GetOfferedCurrencies() const override
    {
        constexpr DWORD kCurrenciesConfigId = 5205;
        return GetConfigTextOf(kCurrenciesConfigId, ConfigKey::List);
    }

    ITSParam MakeParams() const override { return {GetQueryDateInt(m_dateFrom), GetCurrencyCode()}; }

    void EnableQueryUI(bool enable) override
    {
        CEquityView::EnableQueryUI(enable);
        m_btnTrust.EnableWindow(IsQueryEnabled());
    }

    void OnTrustButton()
    {
        const TradeAccountRec selected = GetSelectedAccount() ? *GetSelectedAccount() : TradeAccountRec{};
        std::vector<TradeAccountRec> group = m_accounts.GetAccounts();
        std::erase_if(group, [&](const TradeAccountRec& account) {
            return !EqualsNoCase(account.filterText, selected.filterText);
        });

        if (m_nTrustRequest)
            TradeCenter()->CancelRequest(*m_nTrustRequest);
        const ITSParam params = MakeSignCenterParams(SignFunction::FuturesAgreements, MarketKind::FutOpt, group);
        m_nTrustRequest = TradeCenter()->QueryGenAPI(GetSafeHwnd(), kSignCenterService, params, MarketKind::FutOpt,
                                                     selected.filterText, selected.accountId);
    }

    void OnTrustResult(GenApiStatus status, const GenApiAnswer& answer)
    {
        if (status == GenApiStatus::Ended) {
            m_nTrustRequest.reset();
            ShowViewMessageId(this, IDS_MSG_NO_ANSWER);
        } else if (answer.requestId == m_nTrustRequest) {
            m_nTrustRequest.reset();
            if (!EqualsNoCase(answer.service, kSignCenterService) || IsBareEnvelope(answer.text, kShortEnvelopeBytes))
                return;
            if (!OpenTrustPage(answer.text))
                ShowNoData(0);
        }
    }

    static bool OpenTrustPage(const CString& reply)
    {
        const std::optional<CString> address = CutPageAddress(reply);
        if (!address)
            return false;
        GetLogMgr()->WriteLog("CViewVorlInstantAccountAccess", "OnTrustResult",
                              Format("[%s]", SchemeAndHost(*address)));
        return OpenInSystemBrowser(*address);
    }

    CButton m_btnTrust{this, IDC_OPEN_BROWSER};
    std::optional<int> m_nTrustRequest;
};

const ViewClass<CEquityView> kAfterHours{"CViewVorlAfterHoursEquity", kWebFamily, "期貨盤後權益", kAfterHoursEquityForm,
                                         "eFutMargin"};
const ViewClass<CViewVorlInstantAccountAccess> kInstant{"CViewVorlInstantAccountAccess", kWebFamily, "期貨即時權益"};

} // namespace
