// The screen of a stock account's closed trades between two dates with their realised profit, the subtotals of each
// currency, the trades behind each row, and the costs that the customer sets for them.
#include "framework/controls/ViewMessage.h"
#include "framework/host/ReportConfig.h"
#include "framework/lists/ProfitColor.h"
#include "framework/query/SymbolFilter.h"
#include "framework/query/TypedSymbol.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/ReplyReading.h"
#include "platform/report/EditItems.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"
#include "views/tw_profit/RealizedProfit.h"
#include "views/tw_profit/RealizedProfitDlg.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// The host's option that lets the customer set the costs of closed trades.
constexpr int kCustomCostOption = 1;

// Empty for a figure without a value; at the unit that the line's currency settles in.
CString Amount(std::optional<double> value, const CString& currency)
{
    return value ? COrderUtil::ConvertNumber(Format(MoneyFormatOf(currency), *value)) : CString();
}

CellItem SignedText(const CString& text, double sign)
{
    CellItem cell = NumberItem(text);
    cell->SetTextColor(ProfitColor(sign));
    return cell;
}

// The rate of a row from the server, else from its profit and cost; a cost of 0 gives an empty cell.
CellItem RateCell(const RealizedLine& line)
{
    const std::optional<double> rate = LineRate(line);
    return SignedText(rate ? Format("%.1f%%", *rate) : CString(), rate.value_or(0));
}

CellItem EnteredCostCell(const RealizedLine& line)
{
    if (line.subtotal)
        return TextItem({});
    auto cell = std::make_unique<CQvtRecItemEdit>();
    cell->SetDP(0);
    return cell;
}

CellItem CustomCostCell(const RealizedLine& line)
{
    const std::optional<double> cost = CustomCostOf(line);
    return NumberItem(cost ? COrderUtil::ConvertNumber(Format("%.0f", *cost)) : CString());
}

CellItem DetailButton(const RealizedLine& line)
{
    if (line.subtotal)
        return TextItem({});
    return std::make_unique<CQvtRecItemButton>(
        CellButton{.command = RowCommand::Detail, .text = LoadStringById(IDS_DETAIL)});
}

using Column = RecordColumn<RealizedLine>;

constexpr Column kEnteredCostColumn{.caption = IDS_COL_RP_ENTERED_COST, .align = Align::Right, .cell = EnteredCostCell};
constexpr Column kCustomCostColumn{.caption = IDS_COL_RP_CUSTOM_COST, .align = Align::Right, .cell = CustomCostCell};

const Column kColumns[] = {
    {.caption = IDS_COL_SYMBOL,
     .exportAsText = true,
     .cell = [](const RealizedLine& line) -> CellItem {
         if (line.subtotal)
             return TextItem({});
         return std::make_unique<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(line.stock, line.name),
                                                          line.stock);
     }},
    {.caption = IDS_COL_MATCH_DATE,
     .exportAsText = true,
     .cell = [](const RealizedLine& line) { return TextItem(ShownDayNumber(ReadReplyDate(line.tradeDate))); }},
    {.caption = IDS_COL_TRANSACTION_KIND,
     .exportAsText = true,
     .cell = [](const RealizedLine& line) { return TextItem(line.typeName); }},
    {.caption = IDS_COL_SHARES,
     .align = Align::Right,
     .cell =
         [](const RealizedLine& line) {
             return NumberItem(
                 line.quantity && *line.quantity > 0 ? COrderUtil::ConvertNumber(Format("%lld", *line.quantity)) : "");
         }},
    // A subtotal is named here, in place of a price.
    {.caption = IDS_COL_MATCH_PRICE,
     .align = Align::Right,
     .cell =
         [](const RealizedLine& line) {
             if (line.subtotal)
                 return TextItem(LoadStringById(IDS_TOTAL));
             return NumberItem(line.price ? Format("%.2f", *line.price) : CString());
         }},
    {.caption = IDS_COL_NET_VALUE,
     .align = Align::Right,
     .cell = [](const RealizedLine& line) { return NumberItem(Amount(line.netAmount, line.currency)); }},
    {.caption = IDS_COL_COST,
     .align = Align::Right,
     .cell = [](const RealizedLine& line) { return NumberItem(Amount(line.cost, line.currency)); }},
    {.caption = IDS_COL_PROFIT_AND_LOSS,
     .align = Align::Right,
     .cell =
         [](const RealizedLine& line) {
             return SignedText(Amount(line.profit, line.currency), line.profit.value_or(0));
         }},
    {.caption = IDS_COL_PROFIT_RATE, .align = Align::Right, .cell = RateCell},
    {.caption = IDS_COL_CURRENCY, .cell = [](const RealizedLine& line) { return TextItem(line.currencyName); }},
    {.caption = IDS_COL_CURRENCY,
     .visible = false,
     .cell = [](const RealizedLine& line) { return TextItem(line.currency); }},
    ButtonColumn(IDS_DETAIL, &DetailButton),
    kEnteredCostColumn,
    kCustomCostColumn,
};

using CLineRec = CTableRecord<RealizedLine>;

class CRealizedSubtotalRec : public CLineRec
{
public:
    explicit CRealizedSubtotalRec(const RealizedLine& line) : CLineRec(kColumns, line) { KeepAtBottom(); }
};

constexpr ViewTraits kTraits{.accounts = IsStockAccount,
                             .rememberedAccount = false,
                             .lockAccount = true,
                             .queryOnOpen = true,
                             .cache = CachePolicy::StoreAndReplay,
                             .dateCheck = DateCheck::RangeAndSpan,
                             .emptyOnConnect = true,
                             .emptyBeforeParse = true,
                             .requeryByButton = true};

class CViewVorlStockRealizedGainLoss : public CViewTitleReport
{
public:
    CViewVorlStockRealizedGainLoss() : CViewTitleReport(kRealizedProfitForm, kTraits, kColumns), m_symbol(this)
    {
        OnCommand(IDC_RESTORE_COSTS, [this] { SendCosts(CostSource::Server); });
        OnCommand(IDC_APPLY_COSTS, [this] { SendCosts(CostSource::Entered); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        if (!connected)
            ResetDates();
    }

private:
    // What the request on its way asks for.
    enum class Mode
    {
        Range,  // the closed trades between the dates
        Detail, // the trades behind one row
        Costs   // the costs that the customer sets, after which the range is asked for again
    };

    enum class CostSource
    {
        Server, // every row goes back to the cost that the server worked out
        Entered // the rows whose cost the customer has typed
    };

    // A month of sales is what one usually looks back on.
    void ResetDates()
    {
        m_dateFrom.SetTime(Clock::Now().AddMonths(-1));
        m_dateTo.SetTime(Clock::Now());
    }

    bool CustomCosts() const { return GetConfigInt(ConfigKey::ViewOption) == kCustomCostOption; }

    void SetUpView() override
    {
        ResetDates();
        m_restoreCosts.ShowWindow(CustomCosts());
        m_applyCosts.ShowWindow(CustomCosts());
        ApplyColumnVisibility();
    }

    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        return {{ItemOf(kColumns, kEnteredCostColumn.cell), CustomCosts()},
                {ItemOf(kColumns, kCustomCostColumn.cell), CustomCosts()}};
    }

    // The rows name their account in the band; another account shows its own last answer, and asks nothing.
    void OnAccountChanged() override
    {
        m_mode = Mode::Range;
        ShowKeptReply();
    }

    // Whatever was asked on the side, the next query is of the range, unless a command says otherwise.
    void OnQueryStopped() override
    {
        m_mode = Mode::Range;
        m_detail.reset();
    }
    void OnQueryError() override
    {
        m_mode = Mode::Range;
        m_detail.reset();
    }

    bool IsListQuery() const override { return m_mode == Mode::Range; }

    bool RestoreCachedResult() override
    {
        m_mode = Mode::Range;
        return CViewTitleReport::RestoreCachedResult();
    }
    void SaveCacheChoices(CQvtCacheItem& item) const override { item.symbol = m_symbol.GetReplySymbol(); }
    void RestoreCacheChoices(const CQvtCacheItem& item) override { m_symbol.RestoreSymbol(item.symbol); }

    bool PrepareQuery() override
    {
        // A refused range or code changes nothing that the last query left.
        if (!CViewTitleReport::PrepareQuery() || !m_symbol.SetQuerySymbol(ResolveTypedSymbol(m_symbol)))
            return false;
        m_mode = Mode::Range;
        m_stock = FirstWord(m_symbol.GetWindowText());
        return true;
    }

    bool MakeRequest() override
    {
        switch (m_mode) {
        case Mode::Range:
            return SendQuery("eRealizedProfitLoss",
                             {"D", GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo), m_stock});
        case Mode::Detail:
            return SendQuery("eRealizedProfitLossDetail",
                             {m_detailOf.kind, m_detailOf.stock, m_detailOf.tradeDate, m_detailOf.termSeqNo});
        case Mode::Costs: {
            ITSParam params;
            for (std::size_t place = 0; place + 1 < m_costParams.size(); ++place)
                params.SetTextAt(place, m_costParams[place]);
            params.SetIntAt(m_costParams.size() - 1, ToInt(m_costParams.back()));
            return SendQuery("eRealizedProfitLossCustomInventory", params);
        }
        }
        return false;
    }

    bool MakeResult(const ITSResult& result) override
    {
        switch (m_mode) {
        case Mode::Range:
            m_symbol.OnReply();
            return CViewTitleReport::MakeResult(result);
        case Mode::Detail:
            return ShowDetail(result.GetReplyText());
        case Mode::Costs:
            // The costs are the server's now: the rows are asked for again to show them.
            m_mode = Mode::Range;
            PostCommand(IDC_QUERY);
            return true;
        }
        return false;
    }

    bool ParseReply(const CString& text) override
    {
        const std::optional<std::vector<RealizedLine>> lines = ParseRealizedLines(text);
        if (!lines)
            return false;
        std::size_t trades = 0;
        for (const RealizedLine& line : BuildRealizedReport(*lines, m_symbol.GetReplySymbol())) {
            if (line.subtotal) {
                m_report.AddRecord(std::make_unique<CRealizedSubtotalRec>(line));
            } else {
                m_report.AddRecord(std::make_unique<CLineRec>(kColumns, line));
                ++trades;
            }
        }
        ShowRecords();
        if (IsUserQueryActive())
            ShowNoData(trades);
        return true;
    }

    void OnRowButton(const ReportNotify& notify)
    {
        const auto* record = dynamic_cast<const CLineRec*>(notify.record);
        if (!record || record->GetRow().subtotal || notify.command != RowCommand::Detail || !IsQueryEnabled())
            return;
        m_detailOf = record->GetRow();
        m_mode = Mode::Detail;
        if (!DoQuery())
            m_mode = Mode::Range;
    }

    // The trades are kept while the reply is read; the dialog opens once the reading has ended.
    bool ShowDetail(const CString& text)
    {
        m_mode = Mode::Range;
        m_detail = ParseRealizedTrades(text);
        return m_detail.has_value();
    }

    void AfterQueryResult() override
    {
        std::optional<std::vector<RealizedTrade>> trades = std::exchange(m_detail, std::nullopt);
        if (!trades)
            return;
        CStockRealizedGainLossDlg dialog(this, std::move(*trades), m_detailOf.profit, m_detailOf.replyRate,
                                         m_detailOf.currencyName, m_detailOf.currency);
        dialog.DoModal();
    }

    // The costs go to the server in the order of the rows as the reply had them.
    void SendCosts(CostSource source)
    {
        if (!CustomCosts() || !IsQueryEnabled())
            return;
        const int enteredItem = ItemOf(kColumns, kEnteredCostColumn.cell);
        std::vector<CostToSend> rows;
        for (const CLineRec* record : GetRecordsOf<CLineRec>()) {
            const RealizedLine& line = record->GetRow();
            if (line.subtotal)
                continue;
            // A row whose server cost has no value has none to restore.
            if (source == CostSource::Server) {
                if (line.replyCost)
                    rows.push_back({&line, *line.replyCost});
            } else if (const auto* cell = record->GetItem<CQvtRecItemEdit>(enteredItem); cell && !cell->IsEmpty()) {
                rows.push_back({&line, cell->GetValue()});
            }
        }
        std::optional<std::vector<CString>> params = BuildCostParams(rows);
        if (!params) {
            ShowViewMessageId(this, source == CostSource::Server ? IDS_RP_NO_COST_TO_RESTORE : IDS_RP_NO_COST_ENTERED,
                              MessageIcon::Exclamation);
            return;
        }
        m_costParams = std::move(*params);
        m_mode = Mode::Costs;
        if (!DoQuery())
            m_mode = Mode::Range;
    }

    Mode m_mode = Mode::Range;
    CString m_stock; // the code that the range is narrowed to, as typed
    RealizedLine m_detailOf;
    std::optional<std::vector<RealizedTrade>> m_detail; // of the row m_detailOf, read and not yet shown
    std::vector<CString> m_costParams;

    CSymbolFilter m_symbol;
    CButton m_restoreCosts{this, IDC_RESTORE_COSTS};
    CButton m_applyCosts{this, IDC_APPLY_COSTS};
};

const ViewClass<CViewVorlStockRealizedGainLoss> kClass{"CViewVorlStockRealizedGainLoss", kProfitFamily, "已實現損益"};

} // namespace
