// The screen of a futures account's positions summed by contract, a combination with its second leg below it, and
// the long and short contracts and the profit of each currency under the grid.
#include "framework/lists/SummaryList.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/PositionSum.h"

namespace {

// A summed position, or the second leg of a combination on a row of its own.
struct SumRow
{
    PositionSumRecord record;
    CString currencyName;
    // Picks which leg's figures the cells read from the record. Both rows of a combination hold
    // the full record, and the default of false is what ParseReply relies on for the first row.
    bool secondLeg = false;
};

// Widens the number for the cell and keeps a missing quantity missing, instead of turning it into
// 0.
CellItem Quantity(std::optional<int> quantity)
{
    return NumberItem(quantity ? std::optional<double>(*quantity) : std::nullopt);
}

// A price that is not there still sorts as 0.
CellItem Price(std::optional<double> price)
{
    auto cell = std::make_unique<CReportRecordItemNumber>(price.value_or(0.0), "%.4f");
    // Replaces only the text; the value stays 0.0, and without this the cell would read 0.0000.
    if (!price)
        cell->SetCaption(" ");
    return cell;
}

// An empty text with no number behind it, unlike Price without a value, which still counts as 0 in
// a sort.
CellItem Nothing()
{
    return TextItem({});
}

// Makes a price of zero or less a missing one: 0.0 comes back without a value, 15.5 unchanged.
std::optional<double> Positive(std::optional<double> price)
{
    return price.value_or(0) > 0 ? price : std::nullopt;
}

// The second leg's quantity and prices stand in the column of its side.
template <class Figure>
std::optional<Figure> OnSide(const SumRow& row, KXP_BSType side, std::optional<Figure> value)
{
    // With side2 Sell and a quantity2 of 3, the call for Sell gives 3 and the call for Buy gives
    // nothing, so the figure shows in one of the two columns.
    return row.record.side2 == side ? value : std::nullopt;
}

CellItem ContractCell(const SumRow& row)
{
    const PositionSumRecord& record = row.record;
    const CString& symbol = row.secondLeg ? record.symbol2 : record.symbol;
    const CString& name = row.secondLeg ? record.name2 : record.name;
    // The combination's kind is used for either leg. The converted symbol and name may each come
    // back empty, and each falls back by itself to the record's own text.
    const SymbolAndName contract = COrderUtil::ConvertSymbol(symbol, COrderUtil::Convert(record.kind));
    const CString text = COrderUtil::FormatSymbolString(contract.symbol.empty() ? symbol : contract.symbol,
                                                        contract.name.empty() ? name : contract.name, false);
    // The cell takes the record's symbol beside the displayed text, since the text may show a
    // converted one.
    return std::make_unique<CReportRecordItemProdID>(text, symbol);
}

// The day's quantities belong to the combination's first row.
CellItem DayQuantity(const SumRow& row, std::optional<int> quantity)
{
    return row.secondLeg ? Nothing() : Quantity(quantity);
}

// This and the other paired cells are named functions, because kGroups finds a column by its cell
// function. A function used for two columns would make that look-up ambiguous.
CellItem CarriedBuyCell(const SumRow& row)
{
    return DayQuantity(row, row.record.carried.buy);
}
CellItem CarriedSellCell(const SumRow& row)
{
    return DayQuantity(row, row.record.carried.sell);
}
CellItem OrderedBuyCell(const SumRow& row)
{
    return DayQuantity(row, row.record.ordered.buy);
}
CellItem OrderedSellCell(const SumRow& row)
{
    return DayQuantity(row, row.record.ordered.sell);
}
CellItem FilledBuyCell(const SumRow& row)
{
    return DayQuantity(row, row.record.filled.buy);
}
CellItem FilledSellCell(const SumRow& row)
{
    return DayQuantity(row, row.record.filled.sell);
}
CellItem OffsetCell(const SumRow& row)
{
    return DayQuantity(row, OffsetQuantity(row.record));
}

// The first row reads its buy and sell quantities separately and may show both. The second leg has
// one quantity and one side, so its other column is blank.
CellItem PositionCell(const SumRow& row, KXP_BSType side)
{
    if (!row.secondLeg)
        return Quantity(side == KXP_BSType::Buy ? row.record.position.buy : row.record.position.sell);
    const std::optional<int> quantity = OnSide(row, side, row.record.quantity2);
    // As in Price, a missing quantity keeps 0 as its value beneath a blank caption, so the column
    // still sorts by number.
    auto cell = std::make_unique<CReportRecordItemNumber>(quantity.value_or(0));
    if (!quantity)
        cell->SetCaption(" ");
    return cell;
}
CellItem LongCell(const SumRow& row)
{
    return PositionCell(row, KXP_BSType::Buy);
}
CellItem ShortCell(const SumRow& row)
{
    return PositionCell(row, KXP_BSType::Sell);
}

// The reference price belongs to the contract and not to a side, so OnSide is not needed. Positive
// is not applied either: a reference price of 0 shows as 0.0000, where an average of 0 shows
// blank.
CellItem ReferenceCell(const SumRow& row)
{
    return Price(row.secondLeg ? row.record.referencePrice2 : row.record.referencePrice);
}

CellItem AverageCell(const SumRow& row, KXP_BSType side)
{
    const PositionSumRecord& record = row.record;
    if (!row.secondLeg)
        return Price(Positive(side == KXP_BSType::Buy ? record.averageLong : record.averageShort));
    // The side is settled first, then the price: an average2 of 0 on the buy side leaves both
    // columns of the second leg blank.
    return Price(Positive(OnSide(row, side, record.average2)));
}
CellItem AverageLongCell(const SumRow& row)
{
    return AverageCell(row, KXP_BSType::Buy);
}
CellItem AverageShortCell(const SumRow& row)
{
    return AverageCell(row, KXP_BSType::Sell);
}

// Each cell figures its own side only.
CellItem LongDifferenceCell(const SumRow& row)
{
    const PositionSumRecord& record = row.record;
    // The side is not passed here: SecondLegDifference takes the whole record and returns both
    // halves, of which this column reads buy and ShortDifferenceCell reads sell.
    if (row.secondLeg)
        return Price(SecondLegDifference(record).buy);
    return Price(PriceDifference(KXP_BSType::Buy, record.position.buy, record.referencePrice, record.averageLong).buy);
}
CellItem ShortDifferenceCell(const SumRow& row)
{
    const PositionSumRecord& record = row.record;
    if (row.secondLeg)
        return Price(SecondLegDifference(record).sell);
    return Price(
        PriceDifference(KXP_BSType::Sell, record.position.sell, record.referencePrice, record.averageShort).sell);
}

CellItem AmountCell(const SumRow& row)
{
    // The amount is the combination's as a whole; on the second row it would look like a further
    // amount to add.
    return row.secondLeg ? Nothing() : NumberItem(row.record.amount);
}

CellItem CurrencyCell(const SumRow& row)
{
    return TextItem(row.currencyName);
}

constexpr int kWidth = 96;

constexpr RecordColumn<SumRow> Column(UINT caption, ItemMaker<SumRow> cell)
{
    return {.caption = caption, .width = kWidth, .align = Align::Right, .cell = cell};
}

// The buy and sell captions each occur six times, so a caption does not identify a column; the
// band from kGroups above it does. The two columns of a band stand side by side.
constexpr RecordColumn<SumRow> kColumns[] = {
    {.caption = IDS_COL_PRODUCT, .width = kWidth, .align = Align::Left, .cell = &ContractCell},
    Column(IDS_COL_SUM_BUY, &CarriedBuyCell),
    Column(IDS_COL_SUM_SELL, &CarriedSellCell),
    Column(IDS_COL_SUM_BUY, &OrderedBuyCell),
    Column(IDS_COL_SUM_SELL, &OrderedSellCell),
    Column(IDS_COL_SUM_BUY, &FilledBuyCell),
    Column(IDS_COL_SUM_SELL, &FilledSellCell),
    Column(IDS_COL_SUM_OFFSET, &OffsetCell),
    Column(IDS_COL_SUM_BUY, &LongCell),
    Column(IDS_COL_SUM_SELL, &ShortCell),
    Column(IDS_COL_SUM_REFERENCE, &ReferenceCell),
    Column(IDS_COL_SUM_BUY, &AverageLongCell),
    Column(IDS_COL_SUM_SELL, &AverageShortCell),
    Column(IDS_COL_SUM_BUY, &LongDifferenceCell),
    Column(IDS_COL_SUM_SELL, &ShortDifferenceCell),
    Column(IDS_COL_SUM_AMOUNT, &AmountCell),
    {.caption = IDS_COL_CURRENCY, .width = kWidth, .cell = &CurrencyCell},
};

// The bands are found by cell function and not by a written index, so they follow when a column is
// inserted or moved in kColumns.
constexpr TreeReportHeaderField kGroups[] = {
    {IDS_COL_SUM_CARRIED, ItemOf(kColumns, &CarriedBuyCell), ItemOf(kColumns, &CarriedSellCell)},
    {IDS_COL_SUM_ORDERED, ItemOf(kColumns, &OrderedBuyCell), ItemOf(kColumns, &OrderedSellCell)},
    {IDS_COL_SUM_FILLED, ItemOf(kColumns, &FilledBuyCell), ItemOf(kColumns, &FilledSellCell)},
    {IDS_COL_SUM_POSITION, ItemOf(kColumns, &LongCell), ItemOf(kColumns, &ShortCell)},
    {IDS_COL_AVERAGE_PRICE, ItemOf(kColumns, &AverageLongCell), ItemOf(kColumns, &AverageShortCell)},
    {IDS_COL_SPREAD, ItemOf(kColumns, &LongDifferenceCell), ItemOf(kColumns, &ShortDifferenceCell)},
};

// Labels in the first column and before each value; the list has room for four currencies.
constexpr ListColumn kLabel{.align = Align::Left, .width = 80};
constexpr ListColumn kValue{.align = Align::Right, .width = 80};
constexpr ListColumn kTotalsColumns[] = {kLabel, kLabel, kValue, kLabel, kValue, kLabel, kValue, kLabel, kValue};
// Tied to the table above, which has one leading label and then a label and a value for each
// currency: 1 + 2 * 4 = 9 columns. Raising this number alone would make FillTotals write past the
// end of a row.
constexpr size_t kShownCurrencies = 4;

ListStyles TotalsStyles()
{
    ListStyles styles;
    for (const ListColumn& column : kTotalsColumns) {
        // The alignment doubles as the mark of a label column, so a right-aligned label would lose
        // its label colours. The loop makes one style for each column.
        const bool label = column.align == Align::Left;
        styles.entries.push_back(label ? CListCtrlItemInfo(CListCtrlItemInfo::kLeft,
                                                           GetColor(PaletteColor::SummaryLabelText),
                                                           GetColor(PaletteColor::SummaryLabelFill))
                                       : CListCtrlItemInfo(CListCtrlItemInfo::kRight, kBlack, kWhite));
    }
    return styles;
}

// Empty for a total without a value.
CString CountText(std::optional<std::int64_t> count)
{
    // The cast matches %lld, as int64_t need not be long long on every platform. A count of 0 is a
    // value and is printed, unlike a missing one.
    return count ? Format("%lld ", static_cast<long long>(*count)) : CString();
}

// The rows go with the account: another account shows none of them until its own are asked for, or until the account
// that they were asked for is picked again.
constexpr ViewTraits kTraits{.accounts = IsFutOptAccount, .autoQuery = true, .emptyOnConnect = true};

// Takes the row by value and moves it on, so ParseReply can give up a record without a copy.
class CVorlTfxPositionSumReportRec : public CTableRecord<SumRow>
{
public:
    explicit CVorlTfxPositionSumReportRec(SumRow row) : CTableRecord(kColumns, std::move(row)) {}
};

// The grid and the totals list show the same reply and have to change together: ResetView empties
// both, and ParseReply fills both from one set of records.
class CViewVorlTfxPositionSum : public CViewTitleReport
{
public:
    CViewVorlTfxPositionSum() : CViewTitleReport(kPositionSumForm, kTraits, kColumns, kGroups)
    {
        // With these two, order events and refreshes can lead to a new query without the user;
        // MakeRequest marks a query as automatic when no user query is active.
        WatchTradeEvents(kEveryOrderCategory);
        WatchRequery(RefreshKind::FutOpt);
    }

    void ResetView() override
    {
        CViewTitleReport::ResetView();
        // The totals list is a control apart from the grid; without this the old sums would
        // outlive their rows.
        m_totals.Clear();
    }

private:
    void OnAccountChanged() override { ShowKeptReply(); }

    bool MakeRequest() override
    {
        return SendQuery(KXPRequest_TFXPositionSum(DealMgr()->GetTSObject(), {.automatic = !IsUserQueryActive()}));
    }

    bool MakeResult(const ITSResult& result) override
    {
        // The base class handles the result first, so a failed one returns here and tells no one
        // to refresh.
        if (!CViewTitleReport::MakeResult(result))
            return false;
        // This view itself watches the refresh that it posts. Posting after automatic answers too
        // could make one refresh set off the next without end.
        if (IsUserQueryActive())
            PostRefreshToStockMgr(RefreshKind::FutOpt);
        return true;
    }

    bool ParseReply(const CString& text) override
    {
        // Parsed before ResetView, so on unreadable text this method returns with the former rows
        // and totals untouched.
        std::optional<std::vector<PositionSumRecord>> records = ReadPositionSumFigures(text);
        if (!records)
            return false;
        ResetView();
        // Sorts in place; the loop below adds the rows in this order.
        SortByTradeType(*records);
        // Summed before the records move into their rows.
        const PositionSumTotals totals = TotalPositionSums(*records);
        for (PositionSumRecord& record : *records) {
            // Read while the record is still whole, as the first row moves it away further down.
            CString currencyName = GetCurrencyName(record.currency);
            // The second leg's row holds a copy; the first row takes the record itself.
            std::unique_ptr<CVorlTfxPositionSumReportRec> secondLeg;
            // The second leg has to be made before the parent, which moves both the record and the
            // currency name; made later, it would copy emptied strings.
            if (IsTwoLeg(record.kind))
                secondLeg = std::make_unique<CVorlTfxPositionSumReportRec>(SumRow{record, currencyName, true});
            auto parent =
                std::make_unique<CVorlTfxPositionSumReportRec>(SumRow{std::move(record), std::move(currencyName)});
            // Attached before the parent is moved into the report, after which the local pointer
            // is empty.
            if (secondLeg)
                parent->AddChild(std::move(secondLeg));
            m_report.AddRecord(std::move(parent));
        }
        ShowRecords();
        // Moving the records out of the vector does not change its size. A combination counts once
        // here, although it takes two rows.
        if (IsUserQueryActive())
            ShowNoData(records->size());
        // Has to follow ResetView, which clears the list that this fills.
        FillTotals(totals);
        return true;
    }

    void FillTotals(const PositionSumTotals& totals)
    {
        // Cells that are not written below stay empty: with two currencies the second row fills
        // columns 0 to 4 and leaves 5 to 8 blank.
        CSummaryList::Rows rows(2, std::vector<CString>(std::size(kTotalsColumns)));
        rows[0][0] = LoadStringById(IDS_OI_OPEN_CONTRACTS);
        rows[0][1] = " " + LoadStringById(IDS_OI_BUY);
        rows[0][2] = CountText(totals.longContracts);
        rows[0][3] = " " + LoadStringById(IDS_OI_SELL);
        rows[0][4] = CountText(totals.shortContracts);
        rows[1][0] = LoadStringById(IDS_OI_PROFIT);
        // Currencies beyond the fourth are not shown. A fifth would have index 4 and write to
        // columns 9 and 10, while the last column is 8.
        for (size_t index = 0; index < std::min(totals.amounts.size(), kShownCurrencies); ++index) {
            const auto& [currency, amount] = totals.amounts[index];
            rows[1][2 * index + 1] = " " + GetCurrencyName(currency);
            // Rounded to whole units before ConvertNumber gets the text, so 1234.6 goes in as
            // 1235. A currency without an amount keeps its label beside a blank value.
            rows[1][2 * index + 2] = amount ? COrderUtil::ConvertNumber(Format("%.0f", *amount)) + " " : CString();
        }
        m_totals.SetRows(rows, TotalsStyles());
    }

    // The 2 matches the two rows that FillTotals builds, contracts and profit.
    CSummaryList m_totals{this, IDC_SUMMARY, kTotalsColumns, 2};
};

const ViewClass<CViewVorlTfxPositionSum> kClass{"CViewVorlTfxPositionSum", kFutOptFamily, "部位彙總"};

} // namespace
