// The account screens that are web pages of the broker.
#include "framework/pages/ConfiguredPageView.h"
#include "framework/pages/PageView.h"
#include "framework/view/ViewClass.h"
#include "resources/common/PageForms.h"
#include "resources/tw_account/Forms.h"

namespace {

const ViewClass<CConfiguredPageView> kPauseExtend{"CViewVorlStockPauseExtend", kAccountFamily, "停券與展延",
                                                  kConfiguredPageForm};

// Both pages share one view class and one form, and differ in name, title and page. StockGroupPage
// takes either a text or a SignFunction, and each entry uses one of these.
const ViewClass<CPageView> kGroupPages[] = {
    {"CViewVorlStockPurchase", kAccountFamily, "股票申購", kGroupPageForm, StockGroupPage("eAuthApply")},
    {"CViewVorlStockTransfer", kAccountFamily, "股票匯撥", kGroupPageForm, StockGroupPage(SignFunction::StockTransfer)},
};

} // namespace
