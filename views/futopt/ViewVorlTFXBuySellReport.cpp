// The screen of a futures account's buy and sell report: a page that the trade server prepares for the account.
#include "framework/pages/PageView.h"
#include "framework/view/ViewClass.h"
#include "resources/common/PageForms.h"
#include "resources/futopt/Forms.h"

namespace {

// The query button asks for the page without logging it as the user's query, and the page stays until another comes.
constexpr PageTraits kBuySellReport{.service = "efTransTrust", .accounts = IsFutOptAccount};

const ViewClass<CPageView> kClass{"CViewVorlTFXBuySellReport", kFutOptFamily, "買賣報告書", kAccountPageForm,
                                  kBuySellReport};

} // namespace
