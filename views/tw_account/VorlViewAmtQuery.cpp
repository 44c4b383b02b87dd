// The screen of an account's trading limits.
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "resources/tw_account/Forms.h"
#include "resources/tw_account/Strings.h"
#include "views/tw_account/TradingLimits.h"

namespace {

enum Item
{
    NameItem,
    GrantedItem,
    UsedItem,
    AvailableItem,
    DayTradeExtraItem
};

constexpr QvqFieldReport kColumns[] = {
    {.item = NameItem, .caption = IDS_COL_LIMIT_KIND},
    {.item = GrantedItem, .caption = IDS_COL_LIMIT_GRANTED},
    {.item = UsedItem, .caption = IDS_COL_LIMIT_USED},
    {.item = AvailableItem, .caption = IDS_COL_LIMIT_AVAILABLE},
    {.item = DayTradeExtraItem, .caption = IDS_COL_LIMIT_DAY_TRADE_EXTRA},
};

constexpr ViewTraits kTraits{.accounts = IsStockAccount, .rememberedAccount = false, .lockAccount = true};

class CVorlViewAmtQueryRec : public CStockTradeRec
{
public:
    explicit CVorlViewAmtQueryRec(const TradingLimit& limit)
    {
        AddText(LoadStringById(limit.name));
        for (const CString& amount : {limit.granted, limit.used, limit.available, limit.dayTradeExtra})
            AddNumber(amount);
    }
};

class CVorlViewAmtQuery : public CViewTitleReport
{
public:
    CVorlViewAmtQuery() : CViewTitleReport(kAmountQueryForm, kTraits, kColumns)
    {
        OnMessage(WM_HOST_ORDER, [this](HostOrderCommand, const std::vector<COrder>& orders) {
            if (SelectLinkedAccount(orders))
                ContinueQuery();
        });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        ResetView();
    }

private:
    void OnAccountChanged() override { ResetView(); }
    void OnContinueQuery() override { OnQuery(); }
    void OnRequery() override { PostCommand(IDC_QUERY); }

    bool MakeRequest() override { return SendQuery("eCusfundedVoucherAmount", {"S"}); }

    bool ParseReply(const CString& text) override
    {
        ResetView();
        const std::optional<std::vector<TradingLimit>> limits = ParseTradingLimits(text);
        if (!limits)
            return false;
        for (const TradingLimit& limit : *limits)
            m_report.AddRecord(std::make_unique<CVorlViewAmtQueryRec>(limit));
        ShowRecords();
        return true;
    }
};

const ViewClass<CVorlViewAmtQuery> kClass{"CVorlViewAmtQuery", kAccountFamily, "額度查詢"};

} // namespace
