// The screen of an account's settlement amounts over three days.
#include "framework/host/ScreenLink.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_account/HistoryForms.h"
#include "resources/tw_account/Strings.h"
#include "views/tw_account/Settlement.h"

namespace {

enum Item
{
    SettlementDateItem,
    TradeDateItem,
    CurrencyNameItem,
    CurrencyCodeItem, // has no column
    StatusItem,
    AmountItem,
    PrepaidItem,
    ActualAmountItem,
    DetailItem,
    RemarkItem // has no cell
};

constexpr ColumnLook kColumns[] = {
    {.item = SettlementDateItem, .caption = IDS_COL_SETTLEMENT_DATE, .width = 160},
    {.item = TradeDateItem, .caption = IDS_COL_TRADE_DATE, .width = 160},
    {.item = CurrencyNameItem, .caption = IDS_COL_CURRENCY, .width = 160},
    {.item = StatusItem, .caption = IDS_COL_SETTLEMENT_STATUS, .width = 160},
    {.item = AmountItem, .caption = IDS_COL_SETTLEMENT_AMOUNT, .width = 160, .align = Align::Right},
    {.item = PrepaidItem, .caption = IDS_COL_PREPAID, .width = 160, .align = Align::Right},
    {.item = ActualAmountItem, .caption = IDS_COL_ACTUAL_AMOUNT, .width = 160, .align = Align::Right},
    {.item = DetailItem, .caption = IDS_DETAIL, .width = 38, .sortable = false},
    {.item = RemarkItem, .caption = IDS_COL_SETTLEMENT_REMARK, .width = 38, .sortable = false},
};

constexpr ViewTraits kTraits{.accounts = IsStockAccount,
                             .rememberedAccount = false,
                             .lockAccount = true,
                             .autoQuery = true,
                             .cache = CachePolicy::Store};

constexpr const char* kDateFormat = "%Y/%m/%d";

class CVorlStockThreeDayRec : public CStockTradeRec
{
public:
    explicit CVorlStockThreeDayRec(const Settlement& settlement)
        : m_date(COrderUtil::ConvertTime(settlement.settlementDate))
    {
        AddItem<CXTPReportRecordItemDateTime>(m_date, kDateFormat);
        AddItem<CXTPReportRecordItemDateTime>(COrderUtil::ConvertTime(settlement.tradeDate), kDateFormat);
        AddText(settlement.currencyName);
        AddText(settlement.currency);
        AddText(settlement.settled ? CString() : LoadStringById(IDS_NOT_SETTLED));
        for (const double amount : {settlement.amount, settlement.prepaid, settlement.actualAmount})
            AddNumber(amount, "%.2f");
        AddItem<CQvtRecItemButtonText>(RowCommand::Detail, LoadStringById(IDS_DETAIL));
    }

    // To the trades that are settled on this row's day.
    ScreenLink GetDetailLink() const
    {
        constexpr int kSettlementGroup = 1;
        constexpr int kSettlementDetail = 5;
        return {kSettlementGroup, kSettlementDetail, m_date.IsSet() ? m_date.Format(kDateFormat) : CString()};
    }

private:
    CTime m_date;
};

class CVorlViewStockThreeDay : public CViewTitleReport
{
public:
    CVorlViewStockThreeDay()
        : CViewTitleReport(kThreeDayForm, kTraits, kColumns), m_showTradeBook(this, IDC_SHOW_TRADE_BOOK)
    {
        OnCommand(IDC_SHOW_TRADE_BOOK, [this] { DealMgr()->SetShowTradeBook(m_showTradeBook.GetCheck()); });
        OnCommand(IDC_TRADE_SETTINGS, [this] { OnHostCommandButton(); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) {
            if (const auto* record = dynamic_cast<const CVorlStockThreeDayRec*>(notify.record))
                FollowScreenLink(*this, record->GetDetailLink());
        });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        ResetView();
    }

private:
    void SetUpView() override
    {
        m_showTradeBook.SetCheck(DealMgr()->GetShowTradeBook());
        SelectAccount(DealMgr()->GetAccountName("S"), false);
        OnQuery();
    }

    void OnHostCommandButton()
    {
        if (CWnd* host = GetQvtViewFace() ? GetQvtViewFace()->GetHostWnd(*this) : nullptr)
            host->PostCommand(ID_HOST_TRADE_SETTINGS);
    }

    void OnAccountChanged() override { OnQuery(); }
    void OnContinueQuery() override { OnQuery(); }

    bool PrepareQuery() override
    {
        ResetView();
        return true;
    }

    bool MakeRequest() override { return SendQuery("eSettleAmountBythreeDays", {"PP"}); }

    bool ParseReply(const CString& text) override
    {
        const std::optional<Settlements> settlements = ParseSettlements(text);
        if (!settlements)
            return false;
        for (const Settlement& settlement : settlements->rows)
            m_report.AddRecord(std::make_unique<CVorlStockThreeDayRec>(settlement));
        ShowRecords();
        if (IsUserQueryActive())
            ShowNoData(settlements->currencyCount);
        return true;
    }

    CCheckButton m_showTradeBook;
};

const ViewClass<CVorlViewStockThreeDay> kClass{"CVorlViewStockThreeDay", kAccountFamily, "三日交割款"};

} // namespace
