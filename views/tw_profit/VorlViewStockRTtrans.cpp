// The screen of today's trades of one stock account or of all, account by account with the subtotals of each
// currency, and the net amounts of all the accounts queried.
#include "framework/lists/ProfitColor.h"
#include "framework/lists/SummaryList.h"
#include "framework/query/QueryChain.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/FollowScreenLink.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_profit/Forms.h"
#include "resources/tw_profit/Strings.h"
#include "views/tw_profit/RealTimeTrades.h"

namespace {

// The host's group of screens and the screen in it that shows an account's trades one by one.
constexpr int kLinkGroup = 5;
constexpr int kTradeDetailLink = 7;

constexpr UINT kBuyTypeNames[] = {IDS_TYPE_CASH_BUY, IDS_TYPE_MARGIN_BUY, IDS_TYPE_SHORT_COVER};

bool IsBuyTypeName(const CString& typeName)
{
    return std::ranges::any_of(kBuyTypeNames, [&](UINT id) { return typeName == LoadStringById(id); });
}

// A row of the grid: an account's first trade, which heads its group, a further trade, or a subtotal.
struct TradeLine
{
    enum class Kind
    {
        Account,
        Trade,
        Subtotal
    };

    Kind kind = Kind::Trade;
    CString accountText;
    RealTimeTrade trade;
    TradeSubtotal subtotal;
};

CellItem NetAmountCell(const CString& text, double value)
{
    CellItem cell = NumberItem(text);
    if (value < 0)
        cell->SetTextColor(GetColor(PaletteColor::BuyFrame));
    return cell;
}

CellItem TypeCell(const TradeLine& line)
{
    if (line.kind == TradeLine::Kind::Subtotal)
        return TextItem({});
    CellItem cell = TextItem(line.trade.typeName);
    cell->SetTextColor(GetColor(IsBuyTypeName(line.trade.typeName) ? PaletteColor::BuyFrame : PaletteColor::SellFrame));
    return cell;
}

using Column = RecordColumn<TradeLine>;

const Column kColumns[] = {
    {.caption = IDS_COL_TRADE_ACCOUNT,
     .cell =
         [](const TradeLine& line) {
             return TextItem(line.kind == TradeLine::Kind::Account ? line.accountText : CString());
         }},
    {.caption = IDS_COL_SYMBOL,
     .cell = [](const TradeLine& line) -> CellItem {
         if (line.kind == TradeLine::Kind::Subtotal)
             return TextItem(LoadStringById(IDS_TOTAL));
         return std::make_unique<CReportRecordItemProdID>(
             COrderUtil::FormatSymbolString(line.trade.stock, line.trade.name), line.trade.stock);
     }},
    {.caption = IDS_COL_CURRENCY,
     .cell =
         [](const TradeLine& line) {
             return TextItem(line.kind == TradeLine::Kind::Subtotal ? line.subtotal.currencyName
                                                                    : line.trade.currencyName);
         }},
    {.caption = IDS_COL_CURRENCY,
     .visible = false,
     .cell =
         [](const TradeLine& line) {
             return TextItem(line.kind == TradeLine::Kind::Subtotal ? line.subtotal.currency : line.trade.currency);
         }},
    {.caption = IDS_COL_RT_TYPE, .cell = TypeCell},
    {.caption = IDS_COL_RT_QUANTITY,
     .align = Align::Right,
     .cell =
         [](const TradeLine& line) {
             if (line.kind == TradeLine::Kind::Subtotal)
                 return NumberItem(line.subtotal.sums.quantity.Value());
             const std::optional<std::int64_t> quantity = line.trade.quantity;
             return NumberItem(quantity ? std::optional<double>(static_cast<double>(*quantity)) : std::nullopt);
         }},
    {.caption = IDS_COL_RT_AMOUNT_OF_TRADE,
     .align = Align::Right,
     .cell =
         [](const TradeLine& line) {
             if (line.kind == TradeLine::Kind::Subtotal)
                 return NumberItem(AmountText(line.subtotal.currency, line.subtotal.sums.amount.Value()));
             return NumberItem(line.trade.amount, MoneyFormatOf(line.trade.currency));
         }},
    {.caption = IDS_COL_NET_AMOUNT,
     .align = Align::Right,
     .cell =
         [](const TradeLine& line) {
             if (line.kind == TradeLine::Kind::Subtotal)
                 return NetAmountCell(AmountText(line.subtotal.currency, line.subtotal.sums.netAmount.Value()),
                                      line.subtotal.sums.netAmount.Value().value_or(0));
             const std::optional<double> net = line.trade.netAmount;
             return NetAmountCell(net ? Format(MoneyFormatOf(line.trade.currency), *net) : CString(), net.value_or(0));
         }},
    ButtonColumn(
        IDS_DETAIL,
        +[](const TradeLine& line) -> CellItem {
            if (line.kind != TradeLine::Kind::Account)
                return TextItem({});
            return std::make_unique<CQvtRecItemButton>(
                CellButton{.command = RowCommand::Detail, .text = LoadStringById(IDS_DETAIL)});
        }),
};

using CLineRec = CTableRecord<TradeLine>;

// The first trade of an account, with the account's other trades and its subtotals below it.
std::unique_ptr<CLineRec> MakeAccountRecord(const AccountTrades& account)
{
    auto record = std::make_unique<CLineRec>(kColumns, TradeLine{.kind = TradeLine::Kind::Account,
                                                                 .accountText = account.accountText,
                                                                 .trade = account.trades.front()});
    for (const RealTimeTrade& trade : std::span(account.trades).subspan(1))
        record->AddChild(std::make_unique<CLineRec>(kColumns, TradeLine{.trade = trade}));
    for (const TradeSubtotal& subtotal : account.subtotals)
        record->AddChild(
            std::make_unique<CLineRec>(kColumns, TradeLine{.kind = TradeLine::Kind::Subtotal, .subtotal = subtotal}));
    return record;
}

constexpr ListColumn kLabelColumn{.align = Align::Center, .width = 120};
constexpr ListColumn kValueColumn{.align = Align::Right, .width = 120};
constexpr ListColumn kSummaryColumns[] = {kLabelColumn, kValueColumn, kLabelColumn,
                                          kValueColumn, kLabelColumn, kValueColumn};

constexpr ViewTraits kTraits{.accounts = IsStockAccount,
                             .allAccountsItem = true,
                             .rememberedAccount = false,
                             .lockAccount = true,
                             .queryOnOpen = true,
                             .cache = CachePolicy::Store};

class CVorlViewStockRTtrans : public CViewTitleReport
{
public:
    CVorlViewStockRTtrans()
        : CViewTitleReport(kTradesOfTodayForm, kTraits, kColumns), m_summary(this, IDC_SUMMARY, kSummaryColumns)
    {
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) {
            const auto* record = dynamic_cast<const CLineRec*>(notify.record);
            if (record && record->GetRow().kind == TradeLine::Kind::Account)
                FollowScreenLink(*this, {kLinkGroup, kTradeDetailLink, record->GetRow().accountText});
        });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        m_toAsk.Clear();
        ResetView();
    }

    void ResetView() override
    {
        CViewTitleReport::ResetView();
        m_totals = {};
        m_accountsWithTrades = 0;
        m_summary.Clear();
    }

private:
    // Picking an account asks for it at once.
    void OnAccountChanged() override { OnQuery(); }

    // Only a query of all accounts that stopped part-way goes on where it stopped; any other query starts afresh, so
    // that a part of the accounts never passes for all of them.
    bool PrepareQuery() override
    {
        const bool all = m_accounts.IsAllAccountsSelected();
        if (all && m_askingAll && m_toAsk.GetCurrent())
            return true;
        std::vector<CString> accounts;
        const CString selected = m_accounts.GetSelectedAccountId();
        for (const TradeAccountRec& account : m_accounts.GetAccounts()) {
            if (all || account.accountId == selected)
                accounts.push_back(account.accountId);
        }
        ResetView();
        m_toAsk.Start(accounts);
        m_askingAll = all;
        return true;
    }

    bool MakeRequest() override
    {
        const CString* accountId = m_toAsk.GetCurrent();
        const std::optional<KXP_ACCOUNT_INFO> account =
            accountId ? m_accounts.BuildAccInfoFor(*accountId) : std::nullopt;
        return account && SendQuery("eRtTransEX1000", {"", "M"}, {*account});
    }

    bool MakeResult(const ITSResult& result) override
    {
        ShowQueryTime(result.GetServerTime());
        std::optional<std::vector<RealTimeTrade>> trades = ParseRealTimeTrades(result.GetReplyText());
        const CString* accountId = m_toAsk.GetCurrent();
        if (!trades || !accountId)
            return false;
        if (!trades->empty()) {
            const TradeAccountRec* account = m_accounts.FindAccountById(*accountId);
            const AccountTrades group =
                GroupAccountTrades(account ? account->displayText : CString(), std::move(*trades));
            AddSubtotals(m_totals, group);
            m_report.AddRecord(MakeAccountRecord(group));
            ++m_accountsWithTrades;
        }
        FillSummary();
        if (m_toAsk.Advance()) {
            ContinueQuery();
            return true;
        }
        ShowRecords();
        m_report.ExpandAll();
        if (IsUserQueryActive())
            ShowNoData(m_accountsWithTrades);
        return true;
    }

    // The Taiwan dollar cut to the dollar, the others rounded to the cent. The Taiwan dollar and the renminbi are
    // always there; the US dollar once some account has traded in it. No line adds two currencies.
    void FillSummary()
    {
        // Each fill sets the colour anew: a net amount paid in the loss's colour, one received in the gain's, as the
        // statement colours them.
        // A currency without a net amount shows none.
        const auto figure = [](UINT caption, const CString& code, const FigureSum& sum) {
            const double amount = ShownAmount(code, sum.Value()).value_or(0);
            const COLORREF color = amount == 0 ? GetColor(PaletteColor::SummaryLabelText) : ProfitColor(amount);
            return SummaryFigure{LoadStringById(caption), COrderUtil::ConvertNumber(AmountText(code, sum.Value())),
                                 color};
        };
        std::vector<SummaryFigure> figures{figure(IDS_SUMMARY_TWD_NET, "TWD", m_totals.twd.netAmount),
                                           figure(IDS_SUMMARY_CNY_NET, "CNY", m_totals.cny.netAmount)};
        if (m_totals.usd.hasData)
            figures.push_back(figure(IDS_SUMMARY_USD_NET, "USD", m_totals.usd.netAmount));
        ShowFigures(m_summary, figures);
    }

    CSummaryList m_summary;
    CQueryChain<CString> m_toAsk; // account ids
    bool m_askingAll = false;     // the chain is that of all accounts
    TradeTotals m_totals;
    std::size_t m_accountsWithTrades = 0;
};

const ViewClass<CVorlViewStockRTtrans> kClass{"CVorlViewStockRTtrans", kProfitFamily, "即時交易彙總"};

} // namespace
