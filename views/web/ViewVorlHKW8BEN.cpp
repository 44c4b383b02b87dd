// The screen of the W-8BEN tax form. It shows the notes; the form and its specimen open in the system's browser.
#include "framework/pages/PageView.h"
#include "framework/view/ViewClass.h"
#include "platform/ui/StandardDialogs.h"
#include "resources/web/Forms.h"

namespace {

constexpr DWORD kSpecimenConfigId = 90107;
constexpr DWORD kNotesConfigId = 90108;

constexpr PageTraits kTraits{.service = "eW8BenWriteNote",
                             .accounts = IsHKAccount,
                             .reply = PageReply::AddressInBrowser,
                             .envelopeBytes = kLongEnvelopeBytes};

class CViewVorlHKW8BEN : public CPageView
{
public:
    CViewVorlHKW8BEN() : CPageView(kW8BenForm, kTraits)
    {
        OnCommand(IDC_OPEN_BROWSER, [this] { OnOpenPageButton(); });
    }

private:
    void SetUpView() override { m_wndPage.SetHtmlUrl(GetConfigTextOf(kNotesConfigId, ConfigKey::PageAddress)); }

    void OnOpenPageButton()
    {
        const CString address = GetConfigTextOf(kSpecimenConfigId, ConfigKey::PageAddress);
        if (!address.empty() && !OpenInSystemBrowser(address))
            ShowNoData(0);
    }
};

const ViewClass<CViewVorlHKW8BEN> kClass{"CViewVorlHKW8BEN", kWebFamily, "W-8BEN 表格"};

} // namespace
