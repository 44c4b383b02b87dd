// The Hong Kong good-till-date orders that stand now, newest first, each cancelled from its row.
#include "framework/orders/CellTexts.h"
#include "framework/query/SymbolFilter.h"
#include "framework/view/ViewClass.h"
#include "framework/view/ViewMessage.h"
#include "platform/base/Format.h"
#include "platform/proxy/HKQueries.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/OrderUtil.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKCells.h"
#include "views/hk/HKGoodTillDate.h"
#include "views/hk/HKMarkets.h"
#include "views/hk/ViewHKDayReport.h"
#include "views/hk/ViewHKHistory.h"

namespace {

constexpr const char* kService = "eHKQueryGTD";
constexpr int kAllMarkets = 99; // what the service takes for every market
constexpr const char* kDateTime = "%Y/%m/%d %H:%M:%S";
constexpr const char* kDate = "%Y/%m/%d";

struct GTDRow
{
    HKGoodTillDateRow record;
    COrder order;
    CString marketName;
    bool checked = false;
};

using Column = VirtualColumn<GTDRow, EntrySortKey>;

EntrySortKey TextKey(const CString& text)
{
    return {MakeTextKey(text), {}};
}

EntrySortKey NumberKey(double value)
{
    return {value, {}};
}

EntrySortKey VolumeKey(const GTDRow& row, std::int64_t volume)
{
    return {MakeCodeKey(volume / row.order.GetVolUnit()), {}};
}

bool AllowsCancel(const COrder& order)
{
    return order.Allows(OrderAllows::Cancel);
}

CellMetrics CheckCell(const GTDRow& row)
{
    return {.check = CellCheck{.checked = row.checked, .enabled = AllowsCancel(row.order)}};
}

CellMetrics CancelCell(const GTDRow& row)
{
    return {.buttons = {{.command = RowCommand::Cancel, .enabled = AllowsCancel(row.order)}}};
}

CellMetrics AccountCell(const GTDRow& row)
{
    return PlainCell(row.order.accountText);
}

CTime ExpiryOf(const GTDRow& row)
{
    return row.record.expiryDate == 0 ? CTime() : COrderUtil::ConvertTime(row.record.expiryDate, 0);
}

constexpr Column kColumns[] = {
    {.caption = IDS_COL_CHECK, .width = 36, .sortable = false, .fitToText = false, .cell = &CheckCell},
    {.caption = IDS_COL_ACTION, .width = 38, .sortable = false, .fitToText = false, .cell = &CancelCell},
    {.caption = IDS_COL_ACCOUNT,
     .width = 180,
     .cell = &AccountCell,
     .sortKey = [](const GTDRow& row) { return TextKey(row.order.accountText); }},
    {.caption = IDS_COL_ORDER_TIME,
     .width = 140,
     .cell = [](const GTDRow& row) { return PlainCell(FormatTimeCell(row.order.orderTime, kDateTime)); },
     .sortKey =
         [](const GTDRow& row) {
             return EntrySortKey{row.order.orderTime.GetTime(), {}};
         }},
    {.caption = IDS_COL_HK_EXPIRY_DATE,
     .width = 80,
     .cell = [](const GTDRow& row) { return PlainCell(FormatTimeCell(ExpiryOf(row), kDate)); },
     .sortKey =
         [](const GTDRow& row) {
             return EntrySortKey{ExpiryOf(row).GetTime(), {}};
         }},
    {.caption = IDS_COL_SIDE,
     .cell = [](const GTDRow& row) { return HKSideCell(row.order); },
     .sortKey =
         [](const GTDRow& row) {
             return TextKey(Format("%d_%d", static_cast<int>(row.order.priceKind), static_cast<int>(row.order.side)));
         }},
    {.caption = IDS_COL_MARKET,
     .cell = [](const GTDRow& row) { return PlainCell(row.marketName); },
     .sortKey = [](const GTDRow& row) { return TextKey(row.marketName); }},
    {.caption = IDS_COL_SYMBOL,
     .width = 140,
     .cell = [](const GTDRow& row) { return PlainCell(row.order.FormatSymbolString()); },
     .sortKey = [](const GTDRow& row) { return TextKey(row.order.symbol); }},
    {.caption = IDS_COL_HK_ORDER_TYPE,
     .cell = [](const GTDRow& row) { return PlainCell(row.record.orderTypeName); },
     .sortKey = [](const GTDRow& row) { return TextKey(row.record.orderTypeName); }},
    {.caption = IDS_COL_HK_TRIGGER_PRICE,
     .align = Align::Right,
     .cell = [](const GTDRow& row) { return PlainCell(HKPriceOrDash(row.order, row.record.triggerPrice)); },
     .sortKey = [](const GTDRow& row) { return NumberKey(row.record.triggerPrice); }},
    {.caption = IDS_COL_PRICE_ORDERED,
     .align = Align::Right,
     .cell = [](const GTDRow& row) { return PlainCell(HKPriceText(row.order, row.order.price)); },
     .sortKey = [](const GTDRow& row) { return NumberKey(row.order.price); }},
    {.caption = IDS_COL_HK_QUANTITY,
     .align = Align::Right,
     .cell = [](const GTDRow& row) { return PlainCell(HKVolumeText(row.order, row.order.volume)); },
     .sortKey = [](const GTDRow& row) { return VolumeKey(row, row.order.volume); }},
    {.caption = IDS_COL_ORDER_STATUS,
     .cell = [](const GTDRow& row) { return PlainCell(row.record.salesStatus); },
     .sortKey = [](const GTDRow& row) { return TextKey(row.record.salesStatus); }},
    {.caption = IDS_COL_HK_EXECUTED_VOLUME,
     .align = Align::Right,
     .cell = [](const GTDRow& row) { return PlainCell(HKVolumeText(row.order, row.order.matchedVolume, false)); },
     .sortKey = [](const GTDRow& row) { return VolumeKey(row, row.order.matchedVolume); }},
    {.caption = IDS_COL_HK_UNEXECUTED_VOLUME,
     .align = Align::Right,
     .cell = [](const GTDRow& row) { return PlainCell(HKVolumeText(row.order, row.order.unmatchedVolume, false)); },
     .sortKey = [](const GTDRow& row) { return VolumeKey(row, row.order.unmatchedVolume); }},
    {.caption = IDS_COL_HK_EXECUTION_STATUS,
     .cell = [](const GTDRow& row) { return PlainCell(row.record.status); },
     .sortKey = [](const GTDRow& row) { return TextKey(row.record.status); }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .cell = [](const GTDRow& row) { return PlainCell(HKSettlementText(row.record.settlement)); },
     .sortKey =
         [](const GTDRow& row) {
             return EntrySortKey{MakeCodeKey(row.record.settlement), {}};
         }},
    {.caption = IDS_COL_ORDER_NO,
     .cell = [](const GTDRow& row) { return PlainCell(row.order.orderNo); },
     .sortKey = [](const GTDRow& row) { return TextKey(row.order.orderNo); }},
    {.caption = IDS_COL_SOURCE,
     .cell = [](const GTDRow& row) { return PlainCell(row.record.channel); },
     .sortKey = [](const GTDRow& row) { return TextKey(row.record.channel); }},
    {.caption = IDS_ERROR_MESSAGE,
     .width = 140,
     .cell = [](const GTDRow& row) { return PlainCell(row.record.errorMessage); },
     .sortKey = [](const GTDRow& row) { return TextKey(row.record.errorMessage); }},
};

constexpr ViewTraits kTraits{.accounts = IsHKAccount, .allAccountsItem = true, .autoQuery = true};

class CViewVorlHKQueryGTD : public CViewHKDayReport
{
public:
    CViewVorlHKQueryGTD()
        : CViewHKDayReport(kHKOrderHistoryForm, kTraits, kColumns, IDC_HK_COMBO2, ItemOf(kColumns, &AccountCell))
    {
        OnCommand(IDC_HK_COMBO2, [this] { ApplyFilters(); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
    }

private:
    // The form is also that of the order history, whose dates and export this list has no use for.
    void SetUpView() override
    {
        m_market.Fill(CHKMarketCombo::AllItem::FromList);
        CViewDayReport::SetUpView();
        for (const ControlId unused :
             {IDC_HK_DATE_LABEL, IDC_DATE_FROM, IDC_HK_DATE_TO_LABEL, IDC_DATE_TO, IDC_EXPORT}) {
            if (CWnd* control = GetDlgItem<CWnd>(unused))
                control->ShowWindow(false);
        }
    }

    void ReadTypedFilters() override { m_symbolFound = m_symbol.SetQuerySymbol(ResolveHKSymbol(*this, m_symbol)); }
    bool AreTypedFiltersValid() const override { return m_symbolFound; }

    std::shared_ptr<ITSRequest> MakeGroupRequest(MarketKind) override
    {
        return KXPRequest_MIXHKQueryData(DealMgr()->GetTSObject(), kService,
                                         {kAllMarkets, "", m_symbol.GetQueryTradeId()});
    }

    bool StoreResult(const ITSResult& result, MarketKind) override
    {
        return StoreRecords(ParseHKGoodTillDates(result.GetReplyText()), m_store);
    }

    void ClearStore() override { m_store.clear(); }

    void ClearRecords() override
    {
        CViewHKDayReport::ClearRecords();
        m_rows.clear();
    }

    void RefreshRows() override
    {
        std::vector<HKGoodTillDateRow> shown;
        for (const HKGoodTillDateRow& record : m_store) {
            if (PassesHKMarket(m_market.GetMarkets(), m_market.GetChosenId(), record.market, true))
                shown.push_back(record);
        }
        ArrangeNewestFirst(shown);
        m_rows.clear();
        for (HKGoodTillDateRow& record : shown) {
            GTDRow row{.record = std::move(record)};
            row.order = MakeHKGoodTillDateOrder(row.record);
            if (!CompleteOrder(row.order))
                continue;
            row.marketName = HKMarketName(m_market.GetMarkets(), row.record.market);
            m_rows.push_back(std::move(row));
        }
        ShowEntries(m_rows.size());
    }

    CellMetrics GetCellValue(int entry, RowKind, int item) const override
    {
        return CellOf<GTDRow>(kColumns, item, m_rows[entry]);
    }

    EntrySortKey BuildSortKey(int entry, int item) const override
    {
        return SortKeyOf<GTDRow>(kColumns, item, m_rows[entry]);
    }

    COrder GetEntryOrder(int entry) const override { return m_rows[entry].order; }

    void OnRowButton(const ReportNotify& notify)
    {
        const Line* line = GetLine(notify.row);
        if (!line)
            return;
        GTDRow& row = m_rows[line->entry];
        if (notify.item == ItemOf(kColumns, &CheckCell)) {
            row.checked = !row.checked && AllowsCancel(row.order);
            m_report.RedrawControl();
        } else {
            ExecuteRowCommand(notify);
        }
    }

    bool IsRowChecked(int row) const override
    {
        const Line* line = GetLine(row);
        return line && m_rows[line->entry].checked;
    }

    int GetCheckColumn() const override { return ItemOf(kColumns, &CheckCell); }

    std::optional<RowCommand> GetPendingCommand() const override { return RowCommand::Cancel; }

    OrderOutcome CheckOrders(RowCommand command, std::vector<COrder>& orders) override
    {
        if (command != RowCommand::Cancel)
            return OrderOutcome::Refused;
        if (!orders.empty())
            return OrderOutcome::Checked;
        ShowViewMessageId(this, IDS_MSG_NOTHING_CHECKED);
        return OrderOutcome::NothingChecked;
    }

    PreparedOrders TradeSetOrder(RowCommand command, const std::vector<COrder>& orders) override
    {
        return command == RowCommand::Cancel ? PreparedOrders{orders, OrderOutcome::Prepared} : PreparedOrders{};
    }

    OrderOutcome TradeHandleResult(RowCommand, const std::vector<COrder>& orders, SendResult sent) override
    {
        if (orders.empty())
            return OrderOutcome::NothingToSend;
        if (sent.count == 0)
            return OrderOutcome::NotSent;
        PostRequery();
        return OrderOutcome::Sent;
    }

    CSymbolFilter m_symbol{this};
    bool m_symbolFound = true;
    std::vector<HKGoodTillDateRow> m_store; // every answered group's records, in arrival order
    std::vector<GTDRow> m_rows;
};

const ViewClass<CViewVorlHKQueryGTD> kClass{"CViewVorlHKQueryGTD", kHKFamily, "港股長效單查詢"};

} // namespace
