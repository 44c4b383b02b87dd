#include "framework/view/ViewTitleBase.h"

#include "framework/controls/CurrencyName.h"
#include "framework/controls/ViewMessage.h"
#include "framework/orders/TradeTypeChoices.h"
#include "framework/query/QueryTime.h"
#include "framework/query/TypedSymbol.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "platform/ui/Palette.h"
#include "resources/common/Forms.h"
#include "resources/common/Strings.h"

#include <utility>

namespace {

const ViewClass<CViewTitleBase> kClass{"CViewTitleBase"};

} // namespace

CViewTitleBase::CViewTitleBase() : CViewTitleBase(Form{IDD_VIEW_BASE, AccountBand{}}, {}) {}

CViewTitleBase::CViewTitleBase(const Form& form, const ViewTraits& traits)
    : CViewBaseFooter(form.WithTop(TitleBand{Label{IDC_TITLE}, Label{IDC_ACCOUNT_TEXT}}), traits.autoQuery),
      m_accounts(this, IDC_ACCOUNT), m_queryButton(this, IDC_QUERY), m_dateFrom(this, IDC_DATE_FROM),
      m_dateTo(this, IDC_DATE_TO), m_traits(traits),
      m_titleLabel(this, IDC_TITLE, kFontBold20, GetColor(PaletteColor::TitleText)),
      m_accountLabel(this, IDC_ACCOUNT_TEXT, kFontBold18, GetColor(PaletteColor::AccountText)),
      m_timeLabel(this, IDC_QUERY_TIME, kFontBold12, GetColor(PaletteColor::TimeText)),
      m_cycle(*this, kViewCycle,
              {.onAnswer = [this](const RequestAnswer& answer) { OnAnswer(answer); },
               // A stopped query still ends, unless another has begun.
               .onDropped =
                   [this](RequestIds ids) {
                       if (!m_cycle.IsBusy())
                           FinishRequest(ids);
                   },
               .onTimeout = [this] { StopQuery(); }})
{
    OnCommand(IDC_QUERY, [this] { OnQuery(); });
    OnMessage(WM_ASK_AGAIN, [this] {
        m_askingAgain = true;
        SendCommand(IDC_QUERY);
        m_askingAgain = false;
    });
    OnCommand(IDC_ACCOUNT, [this] { OnAccountComboChange(); });
    OnMessage(WM_CONTINUE_RESULT, [this](bool userQuery, unsigned queryNumber) {
        if (!m_cycle.IsCurrent(queryNumber))
            return;
        SetUserQueryActive(userQuery);
        OnContinueQuery();
    });
    for (CDateTimeCtrl* picker : {&m_dateFrom, &m_dateTo})
        picker->OnDropDown([this] { SetDateRanges(); });
}

CViewTitleBase::~CViewTitleBase()
{
    StockMgr()->RemoveNotifyWnd(m_notifyWindow);
}

void CViewTitleBase::OnCreate()
{
    CViewBaseFooter::OnCreate();
    m_queryButton.SetPrimary();
    SetTitle(m_traits.title);
    // A screen without a title of its own goes by the name that the host lists it under.
    if (const CRuntimeClass* listed = CRuntimeClass::FromName(GetClassName()); listed && m_traits.title == 0)
        m_titleLabel.SetWindowText(listed->GetTitle());
}

void CViewTitleBase::OnInitialUpdate()
{
    if (IsInitialUpdated() && !(m_traits.queryOnOpen && IsAutoQueryOnOpen()))
        return;

    CViewBaseFooter::OnInitialUpdate();
    ShowTitleBand(HasIndicator());
    SetDateRanges();
    SetTimer(kHousekeepingTimer, kHousekeepingMilliseconds, [this] { OnHousekeepingTick(); });
    SetUpView();

    if (m_traits.cache == CachePolicy::StoreAndReplay && !std::exchange(m_cacheReplayed, true))
        RestoreCachedResult();
    if (m_traits.queryOnOpen && IsAutoQueryOnOpen())
        OnQuery();
}

void CViewTitleBase::OnDestroy()
{
    StopQuery();
    StockMgr()->RemoveNotifyWnd(m_notifyWindow);
}

void CViewTitleBase::SetTitle(UINT stringId)
{
    m_traits.title = stringId;
    m_titleLabel.SetWindowText(LoadStringById(stringId));
}

void CViewTitleBase::ShowTitleBand(bool show)
{
    m_titleLabel.ShowWindow(show);
    m_accountLabel.ShowWindow(show);
}

void CViewTitleBase::ShowQueryTime(const CString& serverTime)
{
    m_queryTimeText = FormatQueryTime(serverTime);
    m_timeLabel.SetWindowText(m_queryTimeText);
}

bool CViewTitleBase::ShowNoData(size_t count)
{
    if (count > 0)
        return false;
    if (IsWindowShown())
        ShowViewMessageId(this, IDS_NO_DATA);
    else
        SayInBand(LoadStringById(IDS_NO_DATA));
    return true;
}

void CViewTitleBase::SayOfQuery(const CString& text, MessageIcon icon)
{
    if (IsUserQueryActive())
        ShowViewMessage(this, text, icon);
    else
        SayInBand(text);
}

void CViewTitleBase::ClearQueryTime()
{
    m_queryTimeText.clear();
    m_timeLabel.SetWindowText({});
}

void CViewTitleBase::SayInBand(const CString& text)
{
    // The band is one line: a message of two lines is read there as one.
    m_timeLabel.SetWindowText(Trim(m_queryTimeText + " " + ReplaceAll(text, "\n", " ")));
}

void CViewTitleBase::FillOrderKindCombo(CComboBox& combo, bool stock, bool alternativeNames)
{
    if (stock)
        FillStockKindCombo(combo);
    else
        FillFutOptKindCombo(combo, alternativeNames);
    PostCommand(combo.GetDlgCtrlID());
}

std::optional<ResolvedSymbol> CViewTitleBase::ResolveTypedSymbol(CEdit& edit, SymbolMarket market)
{
    const CString code = FirstWord(edit.GetWindowText());
    if (code.empty())
        return ResolvedSymbol{};
    const CString typed = market == SymbolMarket::Any ? GuessStockSymbol(code)
                          : SymbolCode(code) == code  ? MakeSymbolId(code, market)
                                                      : code;
    if (!IsUserQueryActive()) {
        if (const std::optional<SymbolInfo> info = LookUpSymbol(typed))
            return ResolvedSymbol{info->id, info->name};
        SayOfQuery(Format(LoadStringById(IDS_MSG_NO_SUCH_SYMBOL), typed), MessageIcon::Exclamation);
        return std::nullopt;
    }
    if (!GetQvtViewFace())
        return std::nullopt;
    return GetQvtViewFace()->ResolveSymbol(edit, *this, typed);
}

CString CViewTitleBase::GetCurrencyName(const CString& id)
{
    return CurrencyName(id);
}
