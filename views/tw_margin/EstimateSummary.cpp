/*
 * Builds one row of seven cells for a currency: a caption that names the currency, then three
 * pairs of caption and sum. Each cell's text is pushed together with its style, so the two
 * sequences stay in step, and the cells must follow the order of the column table, which aligns
 * the sums to the right.
 */
#include "views/tw_margin/EstimateSummary.h"

#include "framework/lists/ProfitColor.h"
#include "framework/lists/StockCurrency.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_margin/Strings.h"

#include <string_view>

namespace {

constexpr ListColumn kSummaryColumns[] = {
    {}, {}, {.align = Align::Right}, {}, {.align = Align::Right}, {}, {.align = Align::Right}};

} // namespace

std::span<const ListColumn> EstimateSummaryColumns()
{
    return kSummaryColumns;
}

void ShowEstimateSummary(CSummaryList& list, const EstimateTotals& totals)
{
    const std::vector<CString> captions = Split(LoadStringById(IDS_ESTIMATE_SUMMARY), ';');
    // Parts 0 to 3 are read below, so a text that splits into any other number leaves the list as
    // it was.
    if (captions.size() != 4)
        return;
    CSummaryList::Rows rows;
    ListStyles styles{.perRow = true};
    const COLORREF textColor = GetColor(PaletteColor::SummaryLabelText);
    for (const char* currency : kStockCurrencyCodes) {
        // The totals must hold an entry for every code of the list, as the result is used without
        // a test.
        const EstimateSums& sums = *totals.currencies.Find(currency);
        if (std::string_view(currency) != kTaiwanDollar && sums.estimates == 0)
            continue;
        std::vector<CString>& cells = rows.emplace_back();
        const auto caption = [&](const CString& text) {
            cells.push_back(text);
            styles.entries.emplace_back(CListCtrlItemInfo::kCenter, textColor,
                                        GetColor(PaletteColor::SummaryLabelFill));
        };
        const auto sum = [&](double value) {
            // Without a value the sum is blank instead of 0, but its cell is still added, or the
            // later cells would move one column left.
            cells.push_back(sums.HasValue() ? COrderUtil::ConvertNumber(Format("%.0f", value)) : CString());
            styles.entries.emplace_back(CListCtrlItemInfo::kRight, ProfitColor(value), kWhite);
        };
        caption(CurrencyCaption(captions[0], currency));
        caption(captions[1]);
        sum(sums.gains);
        caption(captions[2]);
        sum(sums.profits);
        caption(captions[3]);
        sum(sums.gains + sums.profits);
    }
    list.SetRows(rows, std::move(styles));
}
