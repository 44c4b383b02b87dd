// The screen of one stock account's trades of today in detail: each trade, the day trades in pairs, the totals of each
// currency under each grid, and the net amount, profit, gains and losses of the currency chosen below them.
#include "framework/lists/ProfitColor.h"
#include "framework/lists/SummaryList.h"
#include "framework/report/ViewTwoGridReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "platform/ui/Palette.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"
#include "views/tw_profit/RealTimeTrades.h"
#include "views/tw_profit/TradeDetail.h"
#include "views/tw_profit/TradeReportDlg.h"

namespace {

struct CurrencyChoice
{
    const char* code;
    const char* name;
};
constexpr CurrencyChoice kCurrencies[] = {{"TWD", "台幣"}, {"CNY", "人民幣"}, {"USD", "美元"}};

// A row of a grid: one of the reply's, or the total of a currency.
template <class Row>
struct DetailLine
{
    Row row;
    std::optional<DetailTotal> total;
    CString currency; // of the total
    CString currencyName;

    CString TotalText(int slot) const { return AmountText(currency, total->values[slot].Value()); }
    // The sign that colours the figure: the row's, or its total's.
    double SignOf(int slot, std::optional<double> value) const
    {
        return (total ? total->values[slot].Value() : value).value_or(0);
    }
};

using TradeLine = DetailLine<DetailTrade>;
using DayTradeLine = DetailLine<DetailDayTrade>;

CellItem Signed(CellItem cell, double sign)
{
    cell->SetTextColor(ProfitColor(sign));
    return cell;
}

CellItem Bold(CellItem cell)
{
    cell->SetBold(true);
    return cell;
}

CellItem TotalCaption(const CString& currencyName)
{
    return Bold(TextItem(Format("%s %s", currencyName, LoadStringById(IDS_TOTAL))));
}

CellItem SymbolText(const CString& stock, const CString& name)
{
    return TextItem(Format("%s(%s)", name, stock));
}

CellItem DetailButton()
{
    return std::make_unique<CQvtRecItemButton>(
        CellButton{.command = RowCommand::Detail, .text = LoadStringById(IDS_COL_TD_ROW_DETAIL)});
}

// A figure of a trade, or its currency's total in the slot given.
template <int Slot>
CellItem TradeFigure(const TradeLine& line, std::optional<double> value)
{
    if (line.total)
        return Bold(NumberItem(line.TotalText(Slot)));
    return NumberItem(value, MoneyFormatOf(line.row.currency));
}

// A figure in whole units, or its currency's total as it was summed.
CellItem WholeFigure(const TradeLine& line, int slot, std::optional<std::int64_t> value)
{
    if (line.total)
        return Bold(NumberItem(line.total->values[slot].Value()));
    return NumberItem(value);
}

using TradeColumn = RecordColumn<TradeLine>;

const TradeColumn kTradeColumns[] = {
    {.caption = IDS_COL_TD_SEQ,
     .cell = [](const TradeLine& l) { return l.total ? TotalCaption(l.currencyName) : TextItem(l.row.seq); }},
    {.caption = IDS_COL_TD_SYMBOL,
     .cell = [](const TradeLine& l) { return l.total ? TextItem({}) : SymbolText(l.row.stock, l.row.name); }},
    {.caption = IDS_COL_TD_TYPE,
     .cell = [](const TradeLine& l) -> CellItem {
         if (l.total)
             return TextItem({});
         CellItem cell = TextItem(l.row.typeName);
         cell->SetTextColor(GetColor(l.row.side == "B" ? PaletteColor::BuyFrame : PaletteColor::SellFrame));
         return cell;
     }},
    {.caption = IDS_COL_TD_TERM_SEQ,
     .cell = [](const TradeLine& l) { return TextItem(l.total ? CString() : l.row.termSeqNo); }},
    {.caption = IDS_COL_TD_QUANTITY,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return l.total ? TextItem({}) : NumberItem(l.row.quantity); }},
    {.caption = IDS_COL_TD_PRICE,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return l.total ? TextItem({}) : NumberItem(l.row.price, "%.2f"); }},
    {.caption = IDS_COL_RT_AMOUNT_OF_TRADE,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return TradeFigure<TradeAmount>(l, l.row.amount); }},
    {.caption = IDS_COL_TD_FEE,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return TradeFigure<TradeFee>(l, l.row.fee); }},
    {.caption = IDS_COL_TD_TAX,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return TradeFigure<TradeTax>(l, l.row.tax); }},
    {.caption = IDS_COL_TD_BORROWING_FEE,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return WholeFigure(l, TradeBorrowingFee, l.row.borrowingFee); }},
    {.caption = IDS_COL_TD_OWN_FUNDS,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return l.total ? TextItem({}) : NumberItem(l.row.ownFunds); }},
    {.caption = IDS_COL_TD_LOAN,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return l.total ? TextItem({}) : NumberItem(l.row.loan); }},
    {.caption = IDS_COL_TD_INTEREST,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return WholeFigure(l, TradeInterest, l.row.interest); }},
    {.caption = IDS_COL_TD_BOND_INTEREST,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return WholeFigure(l, TradeBondInterest, l.row.bondInterest); }},
    {.caption = IDS_COL_TD_LENDING_FEE,
     .align = Align::Right,
     .cell = [](const TradeLine& l) { return TradeFigure<TradeLendingFee>(l, l.row.lendingFee); }},
    {.caption = IDS_COL_TD_NET_AMOUNT,
     .align = Align::Right,
     .cell =
         [](const TradeLine& l) {
             return Signed(TradeFigure<TradeNetAmount>(l, l.row.netAmount), l.SignOf(TradeNetAmount, l.row.netAmount));
         }},
    {.caption = IDS_COL_TD_NET_PROFIT,
     .align = Align::Right,
     .cell =
         [](const TradeLine& l) {
             return Signed(TradeFigure<TradeNetProfit>(l, l.row.netProfit), l.SignOf(TradeNetProfit, l.row.netProfit));
         }},
    {.caption = IDS_COL_CURRENCY,
     .cell = [](const TradeLine& l) { return TextItem(l.total ? l.currencyName : l.row.currencyName); }},
    {.caption = IDS_COL_CURRENCY,
     .visible = false,
     .cell = [](const TradeLine& l) { return TextItem(l.total ? l.currency : l.row.currency); }},
    ButtonColumn(
        IDS_COL_TD_ROW_DETAIL,
        +[](const TradeLine& l) -> CellItem {
            return !l.total && OpensSettlementDetail(l.row) ? DetailButton() : TextItem({});
        }),
};

// A figure of a day trade, or its currency's total in the slot given.
template <int Slot>
CellItem DayTradeFigure(const DayTradeLine& line, std::optional<double> value)
{
    if (line.total)
        return Bold(NumberItem(line.TotalText(Slot)));
    return NumberItem(value, MoneyFormatOf(line.row.currency));
}

CellItem PriceOrEmpty(const DayTradeLine& line, std::optional<double> price)
{
    return line.total || !price || *price == 0 ? TextItem({}) : NumberItem(*price, "%.2f");
}

using DayTradeColumn = RecordColumn<DayTradeLine>;

const DayTradeColumn kDayTradeColumns[] = {
    {.caption = IDS_COL_DT_SEQ,
     .cell = [](const DayTradeLine& l) { return l.total ? TotalCaption(l.currencyName) : TextItem(l.row.seq); }},
    {.caption = IDS_COL_DT_SYMBOL,
     .cell = [](const DayTradeLine& l) { return l.total ? TextItem({}) : SymbolText(l.row.stock, l.row.name); }},
    {.caption = IDS_COL_TD_TYPE,
     .cell = [](const DayTradeLine& l) { return TextItem(l.total ? CString() : DayTradeKindText(l.row.kind)); }},
    {.caption = IDS_COL_DT_QUANTITY,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return l.total ? TextItem({}) : NumberItem(l.row.quantity); }},
    {.caption = IDS_COL_BUY_AVERAGE,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return PriceOrEmpty(l, l.row.buyPrice); }},
    {.caption = IDS_COL_DT_BUY_AMOUNT,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<BuyAmount>(l, l.row.buyAmount); }},
    {.caption = IDS_COL_BUY_FEE,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<BuyFee>(l, l.row.buyFee); }},
    {.caption = IDS_COL_DT_BUY_SUM,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<BuySum>(l, l.row.buySum); }},
    {.caption = IDS_COL_SELL_AVERAGE,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return PriceOrEmpty(l, l.row.sellPrice); }},
    {.caption = IDS_COL_SELL_AMOUNT,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<SellAmount>(l, l.row.sellAmount); }},
    {.caption = IDS_COL_SELL_FEE,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<SellFee>(l, l.row.sellFee); }},
    {.caption = IDS_COL_TRANSACTION_TAX,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<SellTax>(l, l.row.sellTax); }},
    {.caption = IDS_COL_LENDING_FEE,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<SellLendingFee>(l, l.row.sellLendingFee); }},
    {.caption = IDS_COL_DT_SELL_SUM,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<SellSum>(l, l.row.sellSum); }},
    {.caption = IDS_COL_DT_BORROWING_FEE,
     .align = Align::Right,
     .cell = [](const DayTradeLine& l) { return DayTradeFigure<DayTradeBorrowingFee>(l, l.row.borrowingFee); }},
    {.caption = IDS_COL_DT_PROFIT,
     .align = Align::Right,
     .cell =
         [](const DayTradeLine& l) {
             return Signed(DayTradeFigure<DayTradeProfit>(l, l.row.profit), l.SignOf(DayTradeProfit, l.row.profit));
         }},
    {.caption = IDS_COL_CURRENCY,
     .cell = [](const DayTradeLine& l) { return TextItem(l.total ? l.currencyName : l.row.currencyName); }},
    {.caption = IDS_COL_CURRENCY,
     .visible = false,
     .cell = [](const DayTradeLine& l) { return TextItem(l.total ? l.currency : l.row.currency); }},
    ButtonColumn(
        IDS_COL_TD_ROW_DETAIL,
        +[](const DayTradeLine& l) -> CellItem { return l.total ? TextItem({}) : DetailButton(); }),
};

// The rows, then the total of each currency that has any; the Taiwan dollar's whenever there is a row.
template <class Row>
void FillGrid(CQvtReportCtrl& grid, std::span<const RecordColumn<DetailLine<Row>>> columns,
              const std::vector<Row>& rows, DetailTotals totals)
{
    for (const Row& row : rows)
        grid.AddRecord(std::make_unique<CTableRecord<DetailLine<Row>>>(columns, DetailLine<Row>{.row = row}));
    if (rows.empty())
        return;
    for (const CurrencyChoice& currency : kCurrencies) {
        const DetailTotal& total = *totals.Find(currency.code);
        if (!total.hasData)
            continue;
        auto record = std::make_unique<CTableRecord<DetailLine<Row>>>(
            columns, DetailLine<Row>{.total = total, .currency = currency.code, .currencyName = currency.name});
        record->KeepAtBottom();
        grid.AddRecord(std::move(record));
    }
}

constexpr ListColumn kLabelColumn{.align = Align::Center, .width = 120};
constexpr ListColumn kValueColumn{.align = Align::Right, .width = 85};
constexpr ListColumn kSummaryColumns[] = {kLabelColumn, kValueColumn, kLabelColumn, kValueColumn,
                                          kLabelColumn, kValueColumn, kLabelColumn, kValueColumn};

class CVorlViewStockRtTransDetail : public CViewTwoGridReport
{
public:
    CVorlViewStockRtTransDetail()
        : CViewTwoGridReport(kTradeDetailForm, kStockDetailTraits, kTradeColumns, kDayTradeColumns, IDC_DAY_TRADES,
                             "eRtTransEX1000"),
          m_summary(this, IDC_SUMMARY, kSummaryColumns)
    {
        OnCommand(IDC_CURRENCY, [this] { OnCurrencyChanged(); });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
    }

    void ResetView() override
    {
        CViewTwoGridReport::ResetView();
        m_summaryTotals = {};
        m_summary.Clear();
    }

private:
    void SetUpView() override
    {
        m_currency.ResetContent();
        for (const CurrencyChoice& currency : kCurrencies)
            m_currency.AddString(Format("%s %s", currency.code, currency.name));
        m_currency.SetCurSel(0);
    }

    bool MakeRequest() override { return SendQuery("eRtTransEX1000", {GetQueryCode(), "D"}); }

    bool ParseReply(const CString& text) override
    {
        ResetView();
        const std::optional<TradeDetail> detail = ParseTradeDetail(text);
        if (!detail)
            return false;
        FillGrid<DetailTrade>(m_report, kTradeColumns, detail->trades, SumTrades(detail->trades));
        FillGrid<DetailDayTrade>(m_report2, kDayTradeColumns, detail->dayTrades, SumDayTrades(detail->dayTrades));
        ShowGridRecords(m_report);
        ShowGridRecords(m_report2);
        m_summaryTotals = SummarizeDetail(*detail);
        OnCurrencyChanged();
        return true;
    }

    // The four figures of the chosen currency, zeros for one without any, empty for a figure without a value.
    void OnCurrencyChanged()
    {
        const int choice = m_currency.GetCurSel();
        const DetailSummary* summary = choice >= 0 && choice < static_cast<int>(std::size(kCurrencies))
                                           ? m_summaryTotals.Find(kCurrencies[choice].code)
                                           : nullptr;
        const DetailSummary shown = summary ? *summary : DetailSummary{};
        // At the precision of the currency, as its rows and totals are written.
        const CString currency = choice >= 0 && choice < static_cast<int>(std::size(kCurrencies))
                                     ? CString(kCurrencies[choice].code)
                                     : CString(kHomeCurrency);
        constexpr int kCents = 2; // the finest that an amount is shown to
        const auto figure = [&](UINT caption, std::optional<double> value) {
            const std::optional<double> amount = ShownAmount(currency, value);
            return SummaryFigure{LoadStringById(caption), COrderUtil::ConvertNumber(AmountText(currency, value)),
                                 ShownProfitColor(amount, kCents)};
        };
        const std::optional<GainLoss>& split = shown.split;
        ShowFigures(m_summary,
                    {figure(IDS_SUMMARY_TD_NET_AMOUNT, shown.netAmount),
                     figure(IDS_SUMMARY_TD_NET_PROFIT, shown.netProfit),
                     figure(IDS_SUMMARY_TD_GAIN, split ? std::optional<double>(split->gain) : std::nullopt),
                     figure(IDS_SUMMARY_TD_LOSS, split ? std::optional<double>(split->loss) : std::nullopt)});
    }

    // The trades behind a row, asked for the account whose answer the grids show and for no other.
    void OnRowButton(const ReportNotify& notify)
    {
        const TradeAccountRec* account = GetKeptAccount();
        if (!account)
            return;
        if (const auto* trade = dynamic_cast<const CTableRecord<TradeLine>*>(notify.record);
            trade && !trade->GetRow().total) {
            CStockRtTransSubReportDlg dialog(this, account, trade->GetRow().row.termSeqNo);
            dialog.DoModal();
        } else if (const auto* pair = dynamic_cast<const CTableRecord<DayTradeLine>*>(notify.record);
                   pair && !pair->GetRow().total) {
            CStockRtTransDayTradeDlg dialog(this, account, pair->GetRow().row.stock, pair->GetRow().row.kind);
            dialog.DoModal();
        }
    }

    CurrencyTotals<DetailSummary> m_summaryTotals;
    CComboBox m_currency{this, IDC_CURRENCY};
    CSummaryList m_summary;
    CColorLabel m_tradesLabel{this, IDC_TRADES_LABEL, kFont15, GetColor(PaletteColor::SummaryLabelText)};
    CColorLabel m_dayTradesLabel{this, IDC_DAY_TRADES_LABEL, kFont15, GetColor(PaletteColor::SummaryLabelText)};
};

const ViewClass<CVorlViewStockRtTransDetail> kClass{"CVorlViewStockRtTransDetail", kProfitFamily, "即時交易明細"};

} // namespace
