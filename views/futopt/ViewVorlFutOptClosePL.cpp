// The screen of a futures account's closed positions between two dates: each opening trade with the trade that closed
// it below, and the totals of each currency at the end.
#include "framework/controls/ComboChoices.h"
#include "framework/lists/ProfitColor.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/report/FigureItem.h"
#include "platform/ui/Palette.h"
#include "resources/futopt/Forms.h"
#include "resources/futopt/Strings.h"
#include "views/futopt/ClosedProfit.h"
#include "views/futopt/WithdrawalHistory.h"

namespace {

// Every cell maker below takes a ClosedRow and branches on this kind, since one row type serves
// all three. ParseReply makes an opening row and its closing row from the same ClosedPosition, the
// second as a child of the first, then one total row for each currency.
enum class RowKind
{
    Opening,
    Closing,
    Total
};

// A position's opening row, its closing row, or a currency's total.
struct ClosedRow
{
    RowKind kind = RowKind::Opening;
    // Left at its default in a total row, so a cell maker has to rule out Total before it reads
    // this.
    ClosedPosition position = {};
    // Counts from 1 in opening rows. The other kinds leave it at 0, and NumberCell does not show
    // it for them.
    int number = 0;
    ClosedProfitTotal total = {};

    // Asks the position, so the answer says nothing about a total row; the callers test for Total
    // first.
    bool Options() const { return IsOptionsGroup(position); }
};

// An item with empty text, so that a maker has an item to return for the rows that its column
// leaves blank.
CellItem Nothing()
{
    return TextItem({});
}

CellItem Number(const CString& text)
{
    return NumberItem(ToFigure(text));
}

// Four places for strikes, reference prices and trade prices alike: "%.4f" writes 17850.5 as
// 17850.5000.
CellItem Price(const CString& text)
{
    return NumberItem(ToFigure(text), "%.4f");
}

CellItem Colored(std::optional<double> value, COLORREF color)
{
    CellItem cell = NumberItem(value);
    cell->SetTextColor(color);
    return cell;
}

CellItem Colored(std::optional<double> value, PaletteColor color)
{
    return Colored(value, GetColor(color));
}

// A position's profit is coloured as a loss down to 0; a total of 0 is not coloured.
CellItem PositionProfit(const CString& text)
{
    const std::optional<double> profit = ToFigure(text);
    // An empty optional compares as less than 0, so a position without a figure takes the loss
    // branch too, as 0 does.
    return Colored(profit, profit > 0 ? kGainColor : kLossColor);
}

CellItem TotalProfit(const FigureSum& sum)
{
    const std::optional<double> total = sum.Value();
    // The test for a value comes first, since *total may be read only when there is one. Both
    // cases end in a plain, uncoloured cell.
    if (!total || *total == 0)
        return NumberItem(total);
    return Colored(total, ProfitColor(*total));
}

// The contracts of a row stand in the column of its side.
CellItem SideQuantity(const ClosedRow& row, const char* side)
{
    const bool opening = row.kind == RowKind::Opening;
    // Whatever is not Opening reads the closing fields, so totals must not come here; BoughtCell
    // and SoldCell answer for those themselves.
    const CString& rowSide = opening ? row.position.orgSide : row.position.side;
    // A position opened with "B" and closed with "S" shows orgQuantity in the bought column of its
    // opening row and quantity in the sold column of its closing row. A side that is neither
    // leaves both columns blank.
    if (rowSide != side)
        return Nothing();
    // Made a CString first, so that the text is compared and not two addresses.
    const bool bought = CString(side) == "B";
    return Colored(ToFigure(opening ? row.position.orgQuantity : row.position.quantity),
                   bought ? PaletteColor::BuyFrame : PaletteColor::SellFrame);
}

CellItem NumberCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return TextItem(LoadStringById(IDS_CLOSED_TOTAL));
    return row.kind == RowKind::Opening ? TextItem(Format("%d", row.number)) : Nothing();
}

CellItem DateCell(const ClosedRow& row)
{
    // There is no default label, so a compiler can warn when a kind is added and not handled here.
    // Total breaks out to the shared blank return.
    switch (row.kind) {
    case RowKind::Opening:
        // The opening trade's date, name, month, strike and call or put come through ContractOf,
        // while the closing trade's are fields of the position itself.
        return TextItem(SlashedDate(ContractOf(row.position).date));
    case RowKind::Closing:
        return TextItem(SlashedDate(row.position.tradeDate));
    case RowKind::Total:
        break;
    }
    return Nothing();
}

CellItem NameCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return Nothing();
    return TextItem(row.kind == RowKind::Opening ? ContractOf(row.position).name : row.position.name);
}

CellItem MonthCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return Nothing();
    return TextItem(
        SlashedMonth(row.kind == RowKind::Opening ? ContractOf(row.position).settleMonth : row.position.settleMonth));
}

// A future has no strike: it shows 0.
CellItem StrikeCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return Nothing();
    // Asked only after totals are gone, as Options() reads the position.
    if (!row.Options())
        return NumberItem(0.0);
    return Price(row.kind == RowKind::Opening ? ContractOf(row.position).strike : row.position.strike);
}

CellItem CallPutCell(const ClosedRow& row)
{
    // A future leaves this cell blank, where its strike and premium show 0.
    if (row.kind == RowKind::Total || !row.Options())
        return Nothing();
    return TextItem(row.kind == RowKind::Opening ? ContractOf(row.position).callPut : row.position.callPut);
}

CellItem ReferenceCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return Nothing();
    return Price(row.kind == RowKind::Opening ? row.position.orgReferencePrice : row.position.referencePrice);
}

CellItem BoughtCell(const ClosedRow& row)
{
    // A total can have contracts in both columns at once, so it takes its own sums and does not go
    // through SideQuantity.
    if (row.kind == RowKind::Total)
        return Colored(row.total.bought.Value(), PaletteColor::BuyFrame);
    return SideQuantity(row, "B");
}

CellItem SoldCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return Colored(row.total.sold.Value(), PaletteColor::SellFrame);
    return SideQuantity(row, "S");
}

CellItem PriceCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return Nothing();
    return Price(row.kind == RowKind::Opening ? row.position.orgPrice : row.position.averagePrice);
}

CellItem CurrencyCell(const ClosedRow& row)
{
    switch (row.kind) {
    case RowKind::Opening:
        return TextItem(row.position.orgCurrency);
    case RowKind::Closing:
        return TextItem(row.position.currency);
    case RowKind::Total:
        break;
    }
    return TextItem(row.total.currency);
}

// A future has no premium: it shows 0.
CellItem PremiumCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return Nothing();
    if (!row.Options())
        return NumberItem(0.0);
    return Number(row.kind == RowKind::Opening ? row.position.orgBillPrice : row.position.billPrice);
}

// The figure belongs to the position as a whole, so it stands once, on the opening row; the
// closing row stays blank.
CellItem OffsetGainCell(const ClosedRow& row)
{
    switch (row.kind) {
    case RowKind::Opening:
        return PositionProfit(row.position.offsetGain);
    case RowKind::Closing:
        break;
    case RowKind::Total:
        return TotalProfit(row.total.offsetGain);
    }
    return Nothing();
}

CellItem FeeCell(const ClosedRow& row)
{
    // Fee and tax totals share TotalProfit with the gains, so they are coloured by their sign and
    // plain at 0, while the fees and taxes of single rows are never coloured.
    if (row.kind == RowKind::Total)
        return TotalProfit(row.total.fee);
    return Number(row.kind == RowKind::Opening ? row.position.orgFee : row.position.fee);
}

CellItem TaxCell(const ClosedRow& row)
{
    if (row.kind == RowKind::Total)
        return TotalProfit(row.total.tax);
    return Number(row.kind == RowKind::Opening ? row.position.orgTax : row.position.tax);
}

CellItem GainCell(const ClosedRow& row)
{
    switch (row.kind) {
    case RowKind::Opening:
        return PositionProfit(row.position.gain);
    case RowKind::Closing:
        break;
    case RowKind::Total:
        return TotalProfit(row.total.gain);
    }
    return Nothing();
}

constexpr int kWidth = 70;

// Only the date and month columns, whose cells are slashed text, ask for export as text.
constexpr RecordColumn<ClosedRow> Column(UINT caption, ItemMaker<ClosedRow> cell, Align align = Align::Right,
                                         bool text = false)
{
    return {.caption = caption, .width = kWidth, .align = align, .exportAsText = text, .cell = cell};
}

// The place of a column here is its item number. The options-only items are looked up by cell
// maker, so a column can be moved without renumbering them.
constexpr RecordColumn<ClosedRow> kColumns[] = {
    Column(IDS_COL_CLOSED_NUMBER, &NumberCell, Align::Left),
    Column(IDS_COL_CLOSED_DATE, &DateCell, Align::Left, true),
    Column(IDS_COL_CLOSED_NAME, &NameCell, Align::Left),
    Column(IDS_COL_CLOSED_MONTH, &MonthCell, Align::Left, true),
    Column(IDS_COL_CLOSED_STRIKE, &StrikeCell),
    Column(IDS_COL_CLOSED_CALL_PUT, &CallPutCell, Align::Left),
    Column(IDS_COL_CLOSED_REFERENCE, &ReferenceCell),
    Column(IDS_COL_CLOSED_BOUGHT, &BoughtCell),
    Column(IDS_COL_CLOSED_SOLD, &SoldCell),
    Column(IDS_COL_CLOSED_PRICE, &PriceCell),
    Column(IDS_COL_CLOSED_CURRENCY, &CurrencyCell, Align::Left),
    Column(IDS_COL_CLOSED_PREMIUM, &PremiumCell),
    Column(IDS_COL_CLOSED_OFFSET_GAIN, &OffsetGainCell),
    Column(IDS_COL_CLOSED_FEE, &FeeCell),
    Column(IDS_COL_CLOSED_TAX, &TaxCell),
    Column(IDS_COL_CLOSED_GAIN, &GainCell),
};

// What the futures filter hides: the columns that only options fill.
constexpr int kOptionsOnlyItems[] = {ItemOf(kColumns, &StrikeCell), ItemOf(kColumns, &CallPutCell),
                                     ItemOf(kColumns, &PremiumCell)};

constexpr Choice<ProductGroup> kGroups[] = {{IDS_CLOSED_ALL, ProductGroup::All},
                                            {IDS_CLOSED_FUTURES, ProductGroup::Futures},
                                            {IDS_CLOSED_OPTIONS, ProductGroup::Options}};

constexpr ViewTraits kTraits{.accounts = IsFutOptAccount,
                             .rememberedAccount = false,
                             .cache = CachePolicy::StoreAndReplay,
                             .dateCheck = DateCheck::RangeAndSpan};

// Opening, closing and total records are all built over the same kColumns, which have static
// storage and so outlive them.
class CVorlFutOptClosePL : public CTableRecord<ClosedRow>
{
public:
    explicit CVorlFutOptClosePL(const ClosedRow& row) : CTableRecord(kColumns, row) {}
};

// The product kind is applied in ParseReply and never sent with the query, so one reply can serve
// all three choices.
class CViewVorlFutOptClosePL : public CViewTitleReport
{
public:
    CViewVorlFutOptClosePL() : CViewTitleReport(kClosedProfitForm, kTraits, kColumns)
    {
        // A change of product kind sends no query from here: the columns are set for the new kind,
        // then the reply already held is shown through the new filter.
        OnCommand(IDC_PRODUCT_KIND, [this] {
            ApplyColumnVisibility();
            ShowKeptReply();
        });
    }

private:
    // The month so far, unless a cached reply brings its own dates.
    void SetUpView() override
    {
        FillCombo<ProductGroup>(m_group, kGroups);
        constexpr int kDayPlaces = 100; // yyyymmdd over this is yyyymm
        // On 20240517 this gives 202405, and 202405 * 100 + 1 below gives 20240501, the first of
        // the month.
        const int month = Clock::Now().GetDateNumber() / kDayPlaces;
        if (const std::optional<CTime> first = CTime::FromNumbers(month * kDayPlaces + 1))
            m_dateFrom.SetTime(*first);
    }

    // Any past dates may be asked for.
    void SetDateRanges() override {}

    // The kept reply is shown again, filtered, only for the account that it was asked for.
    void OnAccountChanged() override { ShowKeptReply(); }

    // Names the three columns whatever the group is, so going back from futures to all or options
    // makes them visible again.
    std::vector<ColumnVisibility> GetColumnVisibility() const override
    {
        const bool futures = Group() == ProductGroup::Futures;
        std::vector<ColumnVisibility> columns;
        for (const int item : kOptionsOnlyItems)
            columns.push_back({item, !futures});
        return columns;
    }

    // With nothing selected in the combo, every position counts as wanted.
    ProductGroup Group() const { return m_group.GetSelectedData<ProductGroup>().value_or(ProductGroup::All); }

    bool MakeRequest() override
    {
        return SendQuery("efClosedPosition", {0, GetQueryDateInt(m_dateFrom), GetQueryDateInt(m_dateTo)});
    }

    bool ParseReply(const CString& text) override
    {
        // Done before parsing, so the rows of an earlier reply are gone even when this one cannot
        // be read.
        ResetView();
        const std::optional<std::vector<ClosedPosition>> positions = ParseClosedPositions(text);
        // False is for a reply that could not be read; one with no positions goes on and ends in
        // true.
        if (!positions)
            return false;
        // Points into *positions, which stays unchanged until this method returns; the totals are
        // taken within that time.
        std::vector<const ClosedPosition*> shown;
        for (const ClosedPosition& position : *positions) {
            if (!IsInGroup(position, Group()))
                continue;
            // Pushed before the record is built, since the new size is the row's number. If the
            // second of three positions is filtered out, the third gets number 2.
            shown.push_back(&position);
            auto opening = std::make_unique<CVorlFutOptClosePL>(
                ClosedRow{.kind = RowKind::Opening, .position = position, .number = static_cast<int>(shown.size())});
            // The child has to be attached before the opening record is moved into the report, as
            // the pointer is empty afterwards.
            opening->AddChild(
                std::make_unique<CVorlFutOptClosePL>(ClosedRow{.kind = RowKind::Closing, .position = position}));
            m_report.AddRecord(std::move(opening));
        }
        // Summed over the shown positions alone, so the totals agree with the rows above them.
        for (const ClosedProfitTotal& total : TotalClosedProfit(shown)) {
            auto& record = m_report.AddRecord(
                std::make_unique<CVorlFutOptClosePL>(ClosedRow{.kind = RowKind::Total, .total = total}));
            record.KeepAtBottom();
        }
        ShowRecords();
        // The count is of positions left by the filter, so a reply that holds only futures counts
        // as 0 under options.
        if (IsUserQueryActive())
            ShowNoData(shown.size());
        return true;
    }

    CComboBox m_group{this, IDC_PRODUCT_KIND};
};

// The view class sits in an unnamed namespace, so this object is its one tie to the rest of the
// program.
const ViewClass<CViewVorlFutOptClosePL> kClass{"CViewVorlFutOptClosePL", kFutOptFamily, "期貨平倉損益"};

} // namespace
