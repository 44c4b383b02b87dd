// A Hong Kong account's transactions between two dates, asked in two steps: its trades with their fees in the first
// grid, then its other entries in the second. One export writes both.
#include "framework/export/CsvFile.h"
#include "framework/export/GridCsv.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/ReplyReading.h"
#include "platform/proxy/TSRequest.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKTransactions.h"

namespace {

// A trade, and the name of its currency as the service gives it.
struct TradeLine
{
    HKTrade trade;
    CString currencyName;
};

CellItem DateCell(int date)
{
    return std::make_unique<CXTPReportRecordItemDateTime>(COrderUtil::ConvertTime(date, 0), TimeWriting::Day);
}

template <class Row>
CellItem AccountCell(const Row& row)
{
    return TextItem(row.accountId);
}

template <class Row>
CellItem AccountNameCell(const Row& row)
{
    return TextItem(row.accountName);
}

template <std::optional<double> HKTrade::*field, const char* format>
CellItem TradeNumber(const TradeLine& line)
{
    return NumberItem(line.trade.*field, format);
}

template <std::size_t fee>
CellItem FeeCell(const TradeLine& line)
{
    return NumberItem(line.trade.fees[fee], "%.2f");
}

CellItem SideCell(const TradeLine& line)
{
    CellItem cell = TextItem(COrderUtil::FormatBSString(line.trade.side));
    cell->SetTextColor(line.trade.side == Side::Buy ? kBuyColor : kSellColor);
    return cell;
}

constexpr char kAmountFormat[] = "%.2f";
constexpr char kPriceFormat[] = "%.3f";

constexpr RecordColumn<TradeLine> kTradeColumns[] = {
    {.caption = IDS_COL_HK_CUSTOMER_ACCOUNT, .cell = [](const TradeLine& line) { return AccountCell(line.trade); }},
    {.caption = IDS_COL_HK_CUSTOMER_NAME, .cell = [](const TradeLine& line) { return AccountNameCell(line.trade); }},
    {.caption = IDS_COL_HK_TRADE_DATE, .cell = [](const TradeLine& line) { return DateCell(line.trade.tradeDate); }},
    {.caption = IDS_COL_TRANSACTION_KIND, .cell = &SideCell},
    {.caption = IDS_COL_HK_STOCK,
     .cell = [](const TradeLine& line) -> CellItem {
         return std::make_unique<CReportRecordItemProdID>(
             COrderUtil::FormatSymbolString(line.trade.symbol, line.trade.symbolName), CString());
     }},
    {.caption = IDS_COL_HK_SETTLEMENT,
     .cell =
         [](const TradeLine& line) {
             return TextItem(
                 LoadStringById(line.trade.settledInTaiwanDollars ? IDS_CURRENCY_TWD : IDS_HK_ORIGINAL_CURRENCY));
         }},
    {.caption = IDS_COL_SETTLEMENT_AMOUNT,
     .align = Align::Right,
     .cell = &TradeNumber<&HKTrade::settlementAmount, kAmountFormat>},
    {.caption = IDS_COL_HK_TRADE_CURRENCY, .cell = [](const TradeLine& line) { return TextItem(line.currencyName); }},
    {.caption = IDS_COL_HK_TRADE_PRICE, .align = Align::Right, .cell = &TradeNumber<&HKTrade::price, kPriceFormat>},
    {.caption = IDS_COL_QUANTITY, .align = Align::Right, .cell = &TradeNumber<&HKTrade::quantity, kAmountFormat>},
    {.caption = IDS_COL_MATCH_AMOUNT, .align = Align::Right, .cell = &TradeNumber<&HKTrade::amount, kAmountFormat>},
    {.caption = IDS_COL_HK_BROKERAGE, .align = Align::Right, .cell = &FeeCell<0>},
    {.caption = IDS_COL_HK_LEVY, .align = Align::Right, .cell = &FeeCell<1>},
    {.caption = IDS_COL_TAX, .align = Align::Right, .cell = &FeeCell<2>},
    {.caption = IDS_COL_HK_EXCHANGE_FEE, .align = Align::Right, .cell = &FeeCell<3>},
    {.caption = IDS_COL_HK_CLEARING_FEE, .align = Align::Right, .cell = &FeeCell<4>},
    {.caption = IDS_COL_HK_OTHER_FEES, .align = Align::Right, .cell = &FeeCell<5>},
    {.caption = IDS_COL_HK_NOTES, .cell = [](const TradeLine& line) { return TextItem(line.trade.notes); }},
};

using Entry = HKTransactionEntry;

template <CString Entry::*field>
CellItem EntryText(const Entry& entry)
{
    return TextItem(entry.*field);
}

constexpr RecordColumn<Entry> kEntryColumns[] = {
    {.caption = IDS_COL_HK_CUSTOMER_ACCOUNT, .cell = &AccountCell<Entry>},
    {.caption = IDS_COL_HK_CUSTOMER_NAME, .cell = &AccountNameCell<Entry>},
    {.caption = IDS_COL_HK_TRADE_DATE, .cell = [](const Entry& entry) { return DateCell(entry.tradeDate); }},
    {.caption = IDS_COL_HK_SETTLE_DATE, .cell = [](const Entry& entry) { return DateCell(entry.settlementDate); }},
    {.caption = IDS_COL_TRANSACTION_KIND, .cell = &EntryText<&Entry::type>},
    {.caption = IDS_COL_HK_STOCK_NAME, .cell = &EntryText<&Entry::symbolName>},
    {.caption = IDS_COL_HK_STOCK_CODE, .cell = &EntryText<&Entry::symbol>},
    {.caption = IDS_COL_QUANTITY,
     .align = Align::Right,
     .cell = [](const Entry& entry) { return NumberItem(entry.quantity, "%.0f"); }},
    {.caption = IDS_COL_HK_ENTRY_AMOUNT,
     .align = Align::Right,
     .cell = [](const Entry& entry) { return NumberItem(entry.amount, kAmountFormat); }},
    {.caption = IDS_COL_HK_DESCRIPTION, .cell = &EntryText<&Entry::description>},
    {.caption = IDS_COL_HK_NOTES, .cell = &EntryText<&Entry::notes>},
};

// The two services, asked one after the other.
enum class Step
{
    Trades,
    Entries
};

constexpr const char* ServiceOf(Step step)
{
    return step == Step::Trades ? "eHKTrans" : "eHKTrans2";
}

// Each account's last two replies are kept, and come back when it is chosen again; another account shows its own or
// nothing.
constexpr ViewTraits kTraits{.title = IDS_TITLE_HK_TRANSACTIONS,
                             .accounts = IsHKAccount,
                             .rememberedAccount = false,
                             .cache = CachePolicy::StoreAndReplay,
                             .dateCheck = DateCheck::Order};

constexpr FontChange kGridCaptionFont{.height = 15};

class CViewVorlHKBSReport : public CViewTitleReport
{
public:
    CViewVorlHKBSReport() : CViewTitleReport(kHKTransactionsForm, kTraits, kTradeColumns)
    {
        m_entries.InitHeader(ColumnLooks(kEntryColumns));
    }

    bool DoActive(bool active) override
    {
        m_entries.AdjustColWidth();
        return CViewTitleReport::DoActive(active);
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        ResetView();
    }

private:
    void ClearRecords() override
    {
        CViewTitleReport::ClearRecords();
        m_entries.RemoveAllRecords();
        m_entries.DoSortReset();
        m_entries.Populate();
    }

    // Another account shows what was kept of it, without a query.
    void OnAccountChanged() override
    {
        ResetView();
        RestoreCachedResult();
    }

    // Whatever the last press came to, a press starts with the trades.
    bool PrepareQuery() override
    {
        m_step = Step::Trades;
        return CViewTitleReport::PrepareQuery();
    }

    // The entries follow the trades of the same press, for the same account and dates.
    void OnContinueQuery() override
    {
        m_step = Step::Entries;
        QueryIfEnabled();
    }

    bool MakeRequest() override
    {
        const TradeAccountRec* account = GetSelectedAccount();
        if (!account)
            return false;
        m_queriedAccount = account->accountId;
        return SendQuery(KXPRequest_MIXHKQueryData(DealMgr()->GetTSObject(), ServiceOf(m_step),
                                                   {GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo)}));
    }

    bool ParseReply(const CString& text) override
    {
        return m_step == Step::Trades ? ShowTrades(text) : ShowEntries(text);
    }

    bool ShowTrades(const CString& text)
    {
        ResetView();
        const std::optional<std::vector<HKTrade>> trades = ParseHKTrades(text);
        if (!trades)
            return false;
        for (const HKTrade& trade : *trades) {
            if (!IsAskedAccount(trade.accountId))
                continue;
            m_report.AddRecord(std::make_unique<CTableRecord<TradeLine>>(
                kTradeColumns, TradeLine{trade, GetCurrencyName(trade.currency)}));
        }
        ShowRecords();
        const CString asked = m_queriedAccount;
        if (IsUserQueryActive())
            ShowNoData(m_report.GetRecords().size());
        // Only a query asks for the second step, a replayed reply has its own; and none follows for an account that
        // was left under the message, nor on a reply that proves damaged.
        const TradeAccountRec* account = GetSelectedAccount();
        if (!m_replaying && account && account->accountId == asked && IsReplySoundSoFar())
            ContinueQuery();
        return true;
    }

    bool ShowEntries(const CString& text)
    {
        const std::optional<std::vector<Entry>> entries = ParseHKTransactionEntries(text);
        if (!entries)
            return false;
        for (const Entry& entry : *entries) {
            if (IsAskedAccount(entry.accountId))
                m_entries.AddRecord(std::make_unique<CTableRecord<Entry>>(kEntryColumns, entry));
        }
        m_entries.Populate();
        m_entries.ExpandAll();
        m_entries.AdjustColWidth();
        if (IsUserQueryActive())
            ShowNoData(m_entries.GetRecords().size());
        return true;
    }

    // A step's reply is kept under the account that it was asked for.
    CString GetCacheKey() const override
    {
        return Format("%s:%s:%s", GetClassName(), m_queriedAccount, ServiceOf(m_step));
    }

    // The selected account's trades and then its entries. The to-date stays as the user left it.
    bool RestoreCachedResult() override
    {
        const TradeAccountRec* account = GetSelectedAccount();
        if (!account)
            return false;
        const CTime to = m_dateTo.GetTime();
        m_queriedAccount = account->accountId;
        m_replaying = true;
        bool restored = true;
        for (const Step step : {Step::Trades, Step::Entries}) {
            m_step = step;
            if (!CViewTitleReport::RestoreCachedResult()) {
                restored = false;
                break;
            }
        }
        m_replaying = false;
        m_dateTo.SetTime(to);
        return restored;
    }

    void OnExport() override
    {
        if (const CString path = ShowCsvSaveDialog(this); !path.empty())
            WriteCsvFile(this, path, BuildGridCsv(m_report) + '\n' + BuildGridCsv(m_entries));
    }

    CColorLabel m_tradesLabel{this, IDC_HK_FIRST_GRID_LABEL, kGridCaptionFont,
                              GetColor(PaletteColor::SummaryLabelText)};
    CColorLabel m_entriesLabel{this, IDC_HK_SECOND_GRID_LABEL, kGridCaptionFont,
                               GetColor(PaletteColor::SummaryLabelText)};
    CQvtReportCtrl m_entries{this, IDC_HK_SECOND_GRID};
    CString m_queriedAccount;
    Step m_step = Step::Trades;
    bool m_replaying = false;
};

const ViewClass<CViewVorlHKBSReport> kClass{"CViewVorlHKBSReport", kHKFamily, IDS_TITLE_HK_TRANSACTIONS};

} // namespace
