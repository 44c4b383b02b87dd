// The screen of an account's margin positions with their maintenance rates, recomputed at prices that the user tries.
#include "framework/export/CsvFile.h"
#include "framework/query/TypedSymbol.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/report/EditItems.h"
#include "platform/report/FigureItem.h"
#include "platform/report/NumberText.h"
#include "platform/trade/TradeBar.h"
#include "resources/tw_margin/Forms.h"
#include "resources/tw_margin/Strings.h"
#include "views/tw_margin/MaintainRates.h"
#include "views/tw_margin/StockMaintainRateDlg.h"

namespace {

constexpr COLORREF kAdjustedPriceColor = RGB(255, 0, 0);
constexpr int kTrialPriceDecimals = 2;

// The modes of the combo: one row a trade, or one a stock.
enum class RateMode
{
    // These values are stored with the combo's entries, but GetMode goes by the position of the
    // chosen entry.
    Detail = 1,
    Summary = 2
};

// A trial price, which may be negative: the user tries what he likes.
class CTrialPriceItem : public CQvtRecItemEdit
{
public:
    bool EnterText(const CString& text) override
    {
        // An emptied cell has no number to parse, so the base class handles it.
        if (text.empty())
            return CQvtRecItemEdit::EnterText(text);
        // The number is parsed without its minus and the sign put back afterwards: -12.5 is read
        // as 12.5 and entered as -12.5.
        const bool negative = text.front() == '-';
        const std::optional<double> value = ParseTypedNumber(negative ? text.substr(1) : text, kTrialPriceDecimals);
        // A text that does not parse is refused before any value is entered.
        if (!value)
            return false;
        EnterValue(negative ? -*value : *value);
        return true;
    }
};

// A position of another kind gets an empty text, so its row still appears, with a blank kind.
CString KindText(const MaintainRatePosition& position)
{
    if (position.IsPurchase())
        return LoadStringById(IDS_KIND_MARGIN);
    if (position.IsShortSale())
        return LoadStringById(IDS_KIND_SHORT);
    return {};
}

// The item is given the bare code beside the shown text, which joins name and code.
CellItem NameCell(const MaintainRatePosition& position)
{
    return std::make_unique<CReportRecordItemProdID>(Format("%s(%s)", position.name, position.stock), position.stock);
}

CellItem ReferencePriceCell(const MaintainRatePosition& position)
{
    // The colour is the only sign in the grid that the price is the server's adjusted one and not
    // its reference price.
    CellItem cell = NumberItem(position.referencePrice, "%.2f");
    if (position.referenceAdjusted)
        cell->SetTextColor(kAdjustedPriceColor);
    return cell;
}

std::optional<double> AsFigure(std::optional<std::int64_t> whole)
{
    return whole ? std::optional(static_cast<double>(*whole)) : std::nullopt;
}

// A row of another kind has no amounts of either kind, but keeps its columns.
CellItem PurchaseLoanCell(const MaintainRatePosition& position)
{
    // Both branches become an optional double: a purchase without a loan figure passes on an empty
    // value, while a row of another kind passes a real 0.
    return NumberItem(position.IsPurchase() ? AsFigure(position.loan) : 0.0);
}

CellItem ShortCollateralCell(const MaintainRatePosition& position)
{
    return NumberItem(position.IsShortSale() ? AsFigure(position.loan) : 0.0);
}

CellItem ShortFundsCell(const MaintainRatePosition& position)
{
    return NumberItem(position.IsShortSale() ? AsFigure(position.shortFunds) : 0.0);
}

CellItem TrialPriceCell(const MaintainRatePosition&)
{
    return std::make_unique<CTrialPriceItem>();
}

CellItem TrialRateCell(const MaintainRatePosition&)
{
    // Starts empty; RecalcRates writes the text once the row has a trial price.
    return TextItem({});
}

CellItem RowButtonCell(const MaintainRatePosition&)
{
    // A press on this button arrives at OnRowButton through the report's row button message.
    return std::make_unique<CQvtRecItemButton>(CellButton{.command = RowCommand::Send, .text = "下單"});
}

using Column = RecordColumn<MaintainRatePosition>;

// The columns are named constants so that the two tables below can share them, and so that a
// column can be looked up again by its cell function.
constexpr Column kNumberColumn{.caption = IDS_COL_ROW_NUMBER, .cell = [](const MaintainRatePosition& position) {
                                   return TextItem(Format("%d", position.number));
                               }};
constexpr Column kKindColumn{.caption = IDS_COL_KIND,
                             .cell = [](const MaintainRatePosition& position) { return TextItem(KindText(position)); }};
constexpr Column kTermColumn{.caption = IDS_COL_TERM_SEQ_NO,
                             .cell = [](const MaintainRatePosition& position) { return TextItem(position.termSeqNo); }};
constexpr Column kNameColumn{.caption = IDS_COL_SYMBOL, .cell = NameCell};
constexpr Column kQuantityColumn{
    .caption = IDS_COL_SHARES, .align = Align::Right, .cell = [](const MaintainRatePosition& position) {
        return NumberItem(AsFigure(position.quantity));
    }};
// Both tables use this maker under different captions: the price of one trade in the detail, the
// average price of a stock in the summary.
constexpr auto kOriginalPrice = [](const MaintainRatePosition& position) {
    return NumberItem(position.originalPrice, "%.2f");
};
constexpr Column kReferenceColumn{
    .caption = IDS_COL_REFERENCE_PRICE, .align = Align::Right, .cell = ReferencePriceCell};
constexpr Column kAssetColumn{
    .caption = IDS_COL_RATE_MARKET_VALUE, .align = Align::Right, .cell = [](const MaintainRatePosition& position) {
        return NumberItem(AsFigure(position.asset));
    }};
constexpr Column kLoanColumn{.caption = IDS_COL_MARGIN_LOAN, .align = Align::Right, .cell = PurchaseLoanCell};
constexpr Column kCollateralColumn{
    .caption = IDS_COL_SHORT_COLLATERAL, .align = Align::Right, .cell = ShortCollateralCell};
constexpr Column kShortFundsColumn{.caption = IDS_COL_SHORT_DEPOSIT, .align = Align::Right, .cell = ShortFundsCell};
constexpr Column kCollateralValueColumn{
    .caption = IDS_COL_RATE_COLLATERAL, .align = Align::Right, .cell = [](const MaintainRatePosition& position) {
        return NumberItem(position.collateralValue);
    }};
constexpr Column kRateColumn{.caption = IDS_COL_MAINTAIN_RATE,
                             .align = Align::Right,
                             .cell = [](const MaintainRatePosition& position) { return NumberItem(position.rate); }};
constexpr Column kTrialPriceColumn{.caption = IDS_COL_TRIAL_PRICE, .align = Align::Right, .cell = TrialPriceCell};
constexpr Column kTrialRateColumn{.caption = IDS_COL_TRIAL_RATE, .align = Align::Right, .cell = TrialRateCell};
constexpr Column kButtonColumn{.caption = IDS_COL_ROW_ORDER,
                               .width = kButtonColumnWidth,
                               .sortable = false,
                               .fitToText = false,
                               .cell = RowButtonCell};

// One row a trade, with its number; and one a stock, without.
const Column kDetailColumns[] = {
    kNumberColumn,     kKindColumn,
    kTermColumn,       kNameColumn,
    kQuantityColumn,   {.caption = IDS_COL_MATCH_PRICE, .align = Align::Right, .cell = kOriginalPrice},
    kReferenceColumn,  kAssetColumn,
    kLoanColumn,       kCollateralColumn,
    kShortFundsColumn, kCollateralValueColumn,
    kRateColumn,       kTrialPriceColumn,
    kTrialRateColumn,  kButtonColumn,
};
// Without the term column, each column from the name on stands one item further left than in the
// detail table. Code that needs an item must therefore look it up for the mode, not use a fixed
// number.
const Column kSummaryColumns[] = {
    kNumberColumn,
    kKindColumn,
    kNameColumn,
    kQuantityColumn,
    {.caption = IDS_COL_AVERAGE_PRICE, .align = Align::Right, .cell = kOriginalPrice},
    kReferenceColumn,
    kAssetColumn,
    kLoanColumn,
    kCollateralColumn,
    kShortFundsColumn,
    kCollateralValueColumn,
    kRateColumn,
    kTrialPriceColumn,
    kTrialRateColumn,
    kButtonColumn,
};

// The spans point into tables that live as long as the program, so they may be kept.
std::span<const Column> ColumnsOf(RateMode mode)
{
    return mode == RateMode::Summary ? std::span<const Column>(kSummaryColumns)
                                     : std::span<const Column>(kDetailColumns);
}

// The trial price, for example, is item 13 in the detail table and item 12 in the summary.
int ItemOfCell(RateMode mode, ItemMaker<MaintainRatePosition> cell)
{
    return ItemOf(ColumnsOf(mode), cell);
}

using CPositionRec = CTableRecord<MaintainRatePosition>;

// Builds the last row by position, not from the column table: a change to the columns between the
// asset and the trial rate must be repeated here. It is a plain record and not a CPositionRec,
// which is how the other methods tell it from a position.
std::unique_ptr<CStockTradeRec> MakeTotalRecord(RateMode mode, const MaintainRateTotals& totals,
                                                std::optional<std::int64_t> accountRate)
{
    auto record = std::make_unique<CStockTradeRec>();
    record->KeepAtBottom();
    record->AddText(LoadStringById(IDS_TOTAL)).SetBold(true);
    const int assetItem = ItemOf(ColumnsOf(mode), kAssetColumn.cell);
    // Blanks fill the row up to the asset column. In the detail that is item 7, so six follow the
    // caption; in the summary it is item 6, so five do.
    while (record->GetItemCount() < assetItem)
        record->AddText();
    // The order is that of the columns from the asset to the rate; each sum lands under its
    // caption only by its place in this list.
    for (const std::optional<double> sum :
         {AsFigure(totals.asset), AsFigure(totals.purchaseLoan), AsFigure(totals.shortCollateral),
          AsFigure(totals.shortFunds), totals.collateralValue, AsFigure(accountRate)}) {
        // A missing sum still takes up a cell, or the sums after it would move one column left.
        if (sum)
            record->AddNumber(*sum).SetBold(true);
        else
            record->AddText();
    }
    // The total's own trial rate comes from the rows above it.
    record->AddText();
    // The second blank is the trial rate's cell, which RecalcRates fills. The row ends there,
    // without a button.
    record->AddText();
    return record;
}

// PrepareQuery settles the stock code, MakeRequest sends it with the chosen kind and mode, and
// ParseReply fills the grid. Each grid record keeps its position, so recalculating rates and
// preparing an order work from the records without asking the server again. Both depend on
// m_shownMode, the mode the records were built in.
class CViewVorlStockMaintainRate : public CViewTitleReport
{
public:
    CViewVorlStockMaintainRate() : CViewTitleReport(kMaintainRateForm, kStockStandingTraits, kDetailColumns)
    {
        m_symbolEdit.SetEnterCommand(IDC_QUERY);
        OnCommand(IDC_RECALCULATE, [this] { RecalcRates(); });
        OnCommand(IDC_MARGIN_CALL_TRIAL, [this] { OnMarginCallTrial(); });
        OnCommand(IDC_RATE_MODE, [this] {
            m_secondCacheSlot = true;
            QueryIfEnabled();
        });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { OnRowButton(notify); });
        OnMessage(WM_HOST_ORDER, [this](HostOrderCommand, const std::vector<COrder>& orders) {
            // The old account's answer must not come in after the choice, nor its rows stay under the new name.
            if (!SelectLinkedAccount(orders))
                return;
            StopQuery();
            // The code typed for the previous account is dropped, so it does not limit the query
            // for the new one.
            m_symbolEdit.SetWindowText({});
            ResetView();
            ContinueQuery();
        });
    }

private:
    void SetUpView() override
    {
        // Emptied first, so that setting up again does not double the entries.
        m_kinds.ResetContent();
        // The order of the entries matters: MakeRequest uses the position, not the stored value,
        // to find the kind's parameter.
        m_kinds.AddString(LoadStringById(IDS_FILTER_ALL), -1);
        m_kinds.AddString(LoadStringById(IDS_KIND_MARGIN), static_cast<int>(MarginKind::Purchase));
        m_kinds.AddString(LoadStringById(IDS_KIND_SHORT), static_cast<int>(MarginKind::ShortSale));
        m_kinds.SetCurSel(0);
        m_modes.ResetContent();
        // The detail must stay the first entry, since GetMode takes any later one for the summary.
        m_modes.AddString(LoadStringById(IDS_MODE_DETAIL), static_cast<int>(RateMode::Detail));
        m_modes.AddString(LoadStringById(IDS_MODE_RATE_SUMMARY), static_cast<int>(RateMode::Summary));
        m_modes.SetCurSel(0);
        if (!IsAutoQueryOnOpen())
            RestoreCachedResult();
        m_secondCacheSlot = true;
    }

    void OnRequery() override { PostCommand(IDC_QUERY); }

    void OnContinueQuery() override
    {
        m_secondCacheSlot = true;
        OnQuery();
    }

    // With nothing selected the position is not above 0, so the detail applies.
    RateMode GetMode() const { return m_modes.GetCurSel() > 0 ? RateMode::Summary : RateMode::Detail; }

    bool PrepareQuery() override
    {
        // A refused code changes nothing that the last query left.
        if (!ResolveTypedSymbol(m_symbolEdit))
            return false;
        // Only the first word of the box counts as the code, whatever stands after it.
        m_stock = FirstWord(m_symbolEdit.GetWindowText());
        return true;
    }

    bool MakeRequest() override
    {
        // Lined up with the entries of the kind combo: all, then the codes 3 and 4 of MarginKind
        // for purchases and short sales.
        static constexpr const char* kKindParams[] = {"", "3", "4"};
        const int kind = m_kinds.GetCurSel();
        ITSParam params{"1003", m_stock, "", ITSParam::Unset{}, GetMode() == RateMode::Summary ? "M" : "D"};
        // The parameter starts out unset and gets a text only for a valid choice. The first entry
        // sends an empty text, which is kept apart from not setting it at all.
        if (kind >= 0 && kind < static_cast<int>(std::size(kKindParams)))
            params.SetTextAt(3, kKindParams[kind]);
        return SendQuery("eUnrelidPrfitLoss", params);
    }

    bool ParseReply(const CString& text) override
    {
        const RateMode mode = GetMode();
        // The header is laid out before the reply is read, so it suits the chosen mode even when
        // the reply turns out malformed.
        m_report.InitHeader(ColumnLooks(ColumnsOf(mode)));
        // The combo can move on while these rows are still on screen, so later lookups go by the
        // mode noted here.
        m_shownMode = mode;
        const std::optional<MaintainRates> rates = ParseMaintainRates(text);
        if (!rates)
            return false;
        for (const MaintainRatePosition& position : rates->positions)
            m_report.AddRecord(std::make_unique<CPositionRec>(ColumnsOf(mode), position));
        // A reply without positions gets no total row, so the grid stays empty.
        if (!rates->positions.empty())
            m_report.AddRecord(MakeTotalRecord(mode, SumPositions(rates->positions), AccountRate(*rates)));
        ShowRecords();
        m_report.ExpandAll();
        return true;
    }

    CString GetCacheKey() const override
    {
        return Format("%d%s", m_accounts.GetCurSel(), m_secondCacheSlot ? "eRtTrans2:1003" : "eRtTrans:1003");
    }

    // The positions that the grid shows, whichever way it is sorted.
    std::vector<CPositionRec*> GetPositionRecords() const
    {
        // The pointers are borrowed from the grid and hold only until its records are replaced.
        // The cast leaves out the total row.
        std::vector<CPositionRec*> records;
        for (const auto& record : m_report.GetRecords()) {
            if (auto* position = dynamic_cast<CPositionRec*>(record.get()))
                records.push_back(position);
        }
        return records;
    }

    // Gives each position with a trial price its new rate, then writes the rate of those positions
    // together into the total row. Rows without a trial price, or without the figures the rate
    // needs, take no part in that total; if none takes part, it shows 0.
    void RecalcRates()
    {
        const std::vector<CPositionRec*> records = GetPositionRecords();
        if (records.empty())
            return;
        const int priceItem = ItemOfCell(m_shownMode, kTrialPriceColumn.cell);
        const int rateItem = ItemOfCell(m_shownMode, kTrialRateColumn.cell);
        RateTerms sums;
        for (CPositionRec* record : records) {
            const auto* priceCell = record->GetItem<CQvtRecItemEdit>(priceItem);
            const double price = priceCell ? priceCell->GetValue() : 0;
            // An empty cell, or one at 0, keeps the rate that it shows.
            if (price == 0)
                continue;
            const std::optional<RateTerms> terms = RateTermsAt(record->GetRow(), price);
            if (!terms)
                continue;
            // The terms are added, not the rates: 50,000 over 30,000 is 166 and 180,000 over
            // 100,000 is 180, but together 230,000 over 130,000 give 176, where the mean of the
            // two would be 173.
            sums.numerator = SaturatingAdd(sums.numerator, terms->numerator);
            sums.denominator = SaturatingAdd(sums.denominator, terms->denominator);
            if (auto* rateCell = record->GetItem<CXTPReportRecordItemText>(rateItem))
                rateCell->SetValue(Format("%d", RatePercent(*terms)));
        }
        const auto& all = m_report.GetRecords();
        // ParseReply adds the total after the positions, so the last record is taken for it. A
        // record added behind it would receive this text instead.
        if (auto* total = all.empty() ? nullptr : all.back()->GetItem<CXTPReportRecordItemText>(rateItem))
            total->SetValue(Format("%d", RatePercent(sums)));
        // The grid is filled again to show the changed texts, and its rows are then expanded as
        // they were after the query.
        m_report.Populate();
        m_report.ExpandAll();
    }

    void OnMarginCallTrial()
    {
        const TradeAccountRec* account = GetKeptAccount();
        if (!account || GetPositionRecords().empty())
            return;
        // The dialog takes the account by value and so works on its own copy for as long as it is
        // open.
        CStockMaintainRateDlg dialog(this, *account);
        dialog.DoModal();
    }

    // The order that closes the position of the row: a purchase is sold, a short sale bought back.
    void OnRowButton(const ReportNotify& notify)
    {
        // The cast fails for the total row, so no order can come from it.
        const auto* record = dynamic_cast<const CPositionRec*>(notify.record);
        CQvtViewInterface* host = GetQvtViewFace();
        const TradeAccountRec* account = GetKeptAccount();
        if (!record || !host || !account)
            return;
        const MaintainRatePosition& position = record->GetRow();
        // An order is prepared only from a quantity and a price that the reply gives, the price above 0.
        const std::optional<double> price =
            m_shownMode == RateMode::Summary ? position.referencePrice : position.originalPrice;
        // The last comparison turns away a negative price and a NaN as well as 0.
        if (!position.quantity || !price || !(*price > 0))
            return;
        COrder order;
        // Only a short sale is bought back. A position that is neither a purchase nor a short sale
        // is sold as a cash order.
        order.side = position.IsShortSale() ? Side::Buy : Side::Sell;
        order.orderType = position.IsPurchase()    ? OrderType::Margin
                          : position.IsShortSale() ? OrderType::Short
                                                   : OrderType::Cash;
        // This one lookup decides the deal kind, the trade type and the symbol, so the three
        // cannot disagree about the market.
        const std::optional<CString> emerging = KWGetVexaID(SymbolMarket::Emerging, position.stock);
        order.dealKind = emerging ? DealKind::Emerging : DealKind::Stock;
        order.tradeType = emerging ? TradeType::Emerging : TradeType::RoundLot;
        order.symbol = emerging ? *emerging : GuessStockSymbol(position.stock);
        order.price = *price;
        order.volume = *position.quantity;
        order.accountId = account->accountId;

        CTradeBar* bar = host->GetTradeBar();
        // The bar is switched to the order's deal kind before its active entry is fetched; fetched
        // earlier, the entry could be the one for another kind.
        if (!bar || !bar->ChangeTrade(order.dealKind, host->GetServiceName(*this)))
            return;
        // An entry that is absent or not ready is passed over, and the order is dropped without a
        // message.
        if (CTradeBarCtxInterface* entry = bar->GetActiveTradeDlgInterface(); entry && entry->IsReady())
            entry->SetOrder(order);
    }

    void OnExport() override
    {
        // The captions and the rows both run through this one list, so each value stands under its
        // own caption in the file.
        const std::vector<int> items = GetColumnItems();
        const CString path = ShowCsvSaveDialog(this);
        if (path.empty() || m_report.GetRecords().empty())
            return;
        CString text;
        // Captions are taken for the mode on screen, which the combo may no longer show.
        for (const int item : items)
            AppendCsvField(text, LoadStringById(ColumnsOf(m_shownMode)[item].caption), false);
        text += '\n';
        for (const auto& record : m_report.GetRecords()) {
            for (const int item : items) {
                const CXTPReportRecordItem* cell = record->GetItem(item);
                // The total row has no item for the button column; a line ends at the first item
                // that its record lacks.
                if (!cell)
                    break;
                AppendCsvField(text, cell->GetCaption(), false);
            }
            text += '\n';
        }
        WriteCsvFile(this, path, text);
    }

    CString m_stock; // the exchange code that the query is limited to, as typed
    bool m_secondCacheSlot = false;
    RateMode m_shownMode = RateMode::Detail;

    CComboBox m_modes{this, IDC_RATE_MODE};
    CComboBox m_kinds{this, IDC_RATE_KIND};
    CEdit m_symbolEdit{this, IDC_SYMBOL};
};

const ViewClass<CViewVorlStockMaintainRate> kClass{"CViewVorlStockMaintainRate", kMarginFamily, "融資融券維持率"};

} // namespace
