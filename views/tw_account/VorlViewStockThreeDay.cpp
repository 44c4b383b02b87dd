// The screen of an account's settlement amounts over three days.
#include "framework/report/ViewTitleReport.h"
#include "framework/view/FollowScreenLink.h"
#include "framework/view/ViewClass.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_account/HistoryForms.h"
#include "resources/tw_account/Strings.h"
#include "views/tw_account/Settlement.h"

namespace {

constexpr TimeWriting kDayWriting = TimeWriting::Day;

CellItem DateItem(int date)
{
    return std::make_unique<CXTPReportRecordItemDateTime>(COrderUtil::ConvertTime(date), kDayWriting);
}

constexpr int kWidth = 160;

constexpr RecordColumn<Settlement> kColumns[] = {
    {.caption = IDS_COL_SETTLEMENT_DATE,
     .width = kWidth,
     .cell = [](const Settlement& row) { return DateItem(row.settlementDate); }},
    {.caption = IDS_COL_TRADE_DATE,
     .width = kWidth,
     .cell = [](const Settlement& row) { return DateItem(row.tradeDate); }},
    {.caption = IDS_COL_CURRENCY,
     .width = kWidth,
     .cell = [](const Settlement& row) { return TextItem(row.currencyName); }},
    {.caption = IDS_COL_CURRENCY,
     .width = kWidth,
     .visible = false,
     .cell = [](const Settlement& row) { return TextItem(row.currency); }},
    {.caption = IDS_COL_SETTLEMENT_STATUS,
     .width = kWidth,
     .cell =
         [](const Settlement& row) { return TextItem(LoadStringById(row.settled ? IDS_SETTLED : IDS_NOT_SETTLED)); }},
    {.caption = IDS_COL_SETTLEMENT_AMOUNT,
     .width = kWidth,
     .align = Align::Right,
     .cell = [](const Settlement& row) { return NumberItem(row.amount, MoneyFormatOf(row.currency)); }},
    {.caption = IDS_COL_PREPAID,
     .width = kWidth,
     .align = Align::Right,
     .cell = [](const Settlement& row) { return NumberItem(row.prepaid, MoneyFormatOf(row.currency)); }},
    {.caption = IDS_COL_ACTUAL_AMOUNT,
     .width = kWidth,
     .align = Align::Right,
     .cell = [](const Settlement& row) { return NumberItem(row.actualAmount, MoneyFormatOf(row.currency)); }},
    ButtonColumn(
        IDS_DETAIL,
        +[](const Settlement&) -> CellItem {
            return std::make_unique<CQvtRecItemButtonText>(RowCommand::Detail, LoadStringById(IDS_DETAIL));
        }),
    {.caption = IDS_COL_SETTLEMENT_REMARK, .width = kButtonColumnWidth, .sortable = false}, // the server sends none
};

constexpr ViewTraits kTraits{.accounts = IsStockAccount,
                             .rememberedAccount = false,
                             .lockAccount = true,
                             .autoQuery = true,
                             .cache = CachePolicy::Store,
                             .emptyOnConnect = true,
                             .continueAlways = true};

class CVorlStockThreeDayRec : public CTableRecord<Settlement>
{
public:
    explicit CVorlStockThreeDayRec(const Settlement& settlement) : CTableRecord(kColumns, settlement) {}

    // To the trades that are settled on this row's day.
    ScreenLink GetDetailLink() const
    {
        constexpr int kSettlementGroup = 1;
        constexpr int kSettlementDetail = 5;
        const CTime date = COrderUtil::ConvertTime(GetRow().settlementDate);
        return {kSettlementGroup, kSettlementDetail, date.IsSet() ? date.Text(kDayWriting) : CString()};
    }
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
