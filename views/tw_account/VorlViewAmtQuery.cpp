// The screen of an account's trading limits.
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/StringTable.h"
#include "resources/tw_account/Forms.h"
#include "resources/tw_account/Strings.h"
#include "views/tw_account/TradingLimits.h"

namespace {

constexpr RecordColumn<TradingLimit> kColumns[] = {
    {.caption = IDS_COL_LIMIT_KIND,
     .cell = [](const TradingLimit& limit) { return TextItem(LoadStringById(limit.name)); }},
    {.caption = IDS_COL_LIMIT_GRANTED, .cell = [](const TradingLimit& limit) { return NumberItem(limit.granted); }},
    {.caption = IDS_COL_LIMIT_USED, .cell = [](const TradingLimit& limit) { return NumberItem(limit.used); }},
    {.caption = IDS_COL_LIMIT_AVAILABLE, .cell = [](const TradingLimit& limit) { return NumberItem(limit.available); }},
    {.caption = IDS_COL_LIMIT_DAY_TRADE_EXTRA,
     .cell = [](const TradingLimit& limit) { return NumberItem(limit.dayTradeExtra); }},
};

constexpr ViewTraits kTraits{.accounts = IsStockAccount,
                             .rememberedAccount = false,
                             .lockAccount = true,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true,
                             .emptyBeforeParse = true,
                             .requeryByButton = true,
                             .continueAlways = true};

class CVorlViewAmtQueryRec : public CTableRecord<TradingLimit>
{
public:
    explicit CVorlViewAmtQueryRec(const TradingLimit& limit) : CTableRecord(kColumns, limit) {}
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

private:
    bool MakeRequest() override { return SendQuery("eCusfundedVoucherAmount", {"S"}); }

    bool ParseReply(const CString& text) override
    {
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
