#include "views/tw_holdings/PositionSummary.h"

#include "framework/lists/ProfitColor.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/CurrencyCaptions.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr ListColumn kLabel{.align = Align::Left, .width = 140};
constexpr ListColumn kValue{.align = Align::Right, .width = 115};
constexpr ListColumn kTwdColumns[] = {kLabel, kValue, kLabel, kValue, kLabel, kValue, kLabel, kValue};
constexpr ListColumn kForeignColumns[] = {kLabel, kValue, kLabel, kValue};
constexpr ListColumn kRateColumns[] = {kLabel, kValue};
// What the rate shows for an account without margin, as a cash position's rate cell does.
constexpr const char* kNoRate = "--";

// Empty for a sum without a value; at the unit that the currency settles in.
CString AmountText(std::optional<double> amount, std::string_view currency)
{
    return amount ? COrderUtil::ConvertNumber(Format(MoneyFormatOf(currency), *amount)) : CString();
}

// For a list that starts with the profit; its further cells have the usual look.
ListStyles ProfitStyles(std::optional<double> profit)
{
    return {
        {{CListCtrlItemInfo::kLeft, GetColor(PaletteColor::SummaryLabelText), GetColor(PaletteColor::SummaryLabelFill)},
         {CListCtrlItemInfo::kRight, ProfitColor(profit.value_or(0)), kWhite}}};
}

} // namespace

CPositionSummary::CPositionSummary(CFormWnd* view)
    : m_twd(view, IDC_SUMMARY, kTwdColumns), m_foreign(view, IDC_CNY_SUMMARY, kForeignColumns),
      m_rate(view, IDC_RATE_SUMMARY, kRateColumns)
{}

void CPositionSummary::Show(const CurrencyTotals<PositionAmounts>& totals, bool oneAccount)
{
    const CString rateLabel = oneAccount ? LoadStringById(IDS_COL_MAINTENANCE_RATE) : CString();
    const std::optional<double> percent = AccountMaintenancePercent(totals.twd);
    const bool noMargin = !percent && totals.twd.cover && totals.twd.debt;
    const CString rate = !oneAccount ? CString()
                         : percent   ? Format("%.2f%%", *percent)
                         : noMargin  ? CString(kNoRate)
                                     : CString();

    // Each list shows the currencies that have positions, and none that has none.
    if (totals.IsHeld("TWD"))
        m_twd.SetRows(
            {{LoadStringById(IDS_TOTAL_TWD_UNREALIZED_PROFIT), AmountText(totals.twd.profit, kHomeCurrency),
              LoadStringById(IDS_TOTAL_TWD_NET_VALUE), AmountText(totals.twd.netValue, kHomeCurrency), rateLabel, rate,
              LoadStringById(IDS_COL_OWN_FUNDS), AmountText(totals.twd.ownFunds, kHomeCurrency)}},
            ProfitStyles(totals.twd.profit));
    else
        m_twd.Clear();
    // Each row's profit in its own colour.
    CSummaryList::Rows rows;
    ListStyles styles{.perRow = true};
    totals.ForEachHeld(kForeignCurrencyCaptions, [&](const CurrencyCaptions& currency, const PositionAmounts& total) {
        rows.push_back({LoadStringById(currency.unrealizedProfit), AmountText(total.profit, currency.code),
                        LoadStringById(currency.netValue), AmountText(total.netValue, currency.code)});
        std::ranges::copy(ProfitStyles(total.profit).entries, std::back_inserter(styles.entries));
    });
    m_foreign.SetRows(rows, styles);
    if (oneAccount)
        m_rate.SetRows({{rateLabel, COrderUtil::ConvertNumber(rate)}});
    else
        m_rate.Clear();
}

void CPositionSummary::Clear()
{
    for (CSummaryList* list : {&m_twd, &m_foreign, &m_rate})
        list->Clear();
}
