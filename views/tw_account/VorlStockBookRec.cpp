#include "views/tw_account/VorlStockBookRec.h"

#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/report/FigureItem.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeUtility.h"
#include "platform/ui/Palette.h"
#include "resources/tw_account/Strings.h"

#include <cmath>

namespace {

constexpr const char* kWhole = "%.0f";

using Line = StockBookLine;

CellItem WholeItem(std::optional<double> value, bool bold = false)
{
    CellItem item = NumberItem(value, kWhole);
    item->SetBold(bold);
    return item;
}

// A cell that only a row of the statement has; a subtotal leaves it empty.
template <CellItem (*Make)(const StatementRow&)>
CellItem RowCell(const Line& line)
{
    return line.row ? Make(*line.row) : TextItem({});
}

// A sum that a subtotal shows in bold, at the precision of its currency.
template <std::optional<double> StatementRow::*Value, std::optional<double> StatementCurrencyTotal::*Sum>
CellItem SumCell(const Line& line)
{
    if (line.row)
        return NumberItem(line.row->*Value, MoneyFormatOf(line.row->currency));
    CellItem item = NumberItem(line.subtotal->*Sum, MoneyFormatOf(line.currency->code));
    item->SetBold(true);
    return item;
}

CellItem WholeFigureItem(std::optional<std::int64_t> value)
{
    return NumberItem(value ? std::optional(static_cast<double>(*value)) : std::nullopt);
}

std::optional<double> DollarsOf(std::optional<double> amount)
{
    return amount ? std::optional(CutToDollar(*amount)) : std::nullopt;
}

CellItem DateItem(const StatementRow& row)
{
    return std::make_unique<CXTPReportRecordItemDateTime>(COrderUtil::ConvertTime(row.tradeDate), TimeWriting::Day);
}

CellItem OrderNoItem(const StatementRow& row)
{
    return TextItem(row.orderNo);
}

CellItem MarketItem(const StatementRow& row)
{
    return TextItem(row.market);
}

CellItem TypeItem(const StatementRow& row)
{
    CellItem type = TextItem(row.typeName);
    if (row.side != Side::None)
        type->SetTextColor(GetColor(row.side == Side::Buy ? PaletteColor::BuyFrame : PaletteColor::SellFrame));
    return type;
}

CellItem SymbolItem(const StatementRow& row)
{
    return std::make_unique<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(row.stock, row.stockName),
                                                     row.stock);
}

CellItem PriceItem(const StatementRow& row)
{
    if (!row.price)
        return TextItem({});
    return std::make_unique<CXTPReportRecordItemNumber>(*row.price, "%.2f");
}

constexpr RecordColumn<Line> kColumns[] = {
    {.caption = IDS_COL_STATEMENT_ACCOUNT,
     .exportAsText = true,
     .cell = [](const Line& line) { return TextItem(line.row ? line.accountText : LoadStringById(IDS_SUBTOTAL)); }},
    {.caption = IDS_COL_STATEMENT_DATE, .exportAsText = true, .cell = RowCell<DateItem>},
    {.caption = IDS_COL_STATEMENT_ORDER_NO, .exportAsText = true, .cell = RowCell<OrderNoItem>},
    {.caption = IDS_COL_STATEMENT_MARKET, .exportAsText = true, .cell = RowCell<MarketItem>},
    {.caption = IDS_COL_STATEMENT_TYPE, .exportAsText = true, .cell = RowCell<TypeItem>},
    {.caption = IDS_COL_STATEMENT_SYMBOL, .exportAsText = true, .cell = RowCell<SymbolItem>},
    {.caption = IDS_COL_STATEMENT_QUANTITY,
     .cell = RowCell<[](const StatementRow& row) { return WholeFigureItem(row.quantity); }>},
    {.caption = IDS_COL_STATEMENT_PRICE, .cell = RowCell<PriceItem>},
    {.caption = IDS_COL_CURRENCY,
     .cell =
         [](const Line& line) {
             return TextItem(line.row ? Format("%s %s", line.row->currency, line.row->currencyName)
                                      : line.currency->Text());
         }},
    {.caption = IDS_COL_CURRENCY,
     .visible = false,
     .cell = [](const Line& line) { return TextItem(line.row ? line.row->currency : CString(line.currency->code)); }},
    {.caption = IDS_COL_STATEMENT_AMOUNT, .cell = SumCell<&StatementRow::amount, &StatementCurrencyTotal::amount>},
    {.caption = IDS_COL_STATEMENT_FEE, .cell = SumCell<&StatementRow::fee, &StatementCurrencyTotal::fee>},
    {.caption = IDS_COL_STATEMENT_TAX, .cell = SumCell<&StatementRow::tax, &StatementCurrencyTotal::tax>},
    {.caption = IDS_COL_STATEMENT_INSURANCE_FEE,
     .cell =
         [](const Line& line) {
             return line.row ? NumberItem(line.row->insuranceFee) : WholeItem(line.subtotal->insuranceFee, true);
         }},
    {.caption = IDS_COL_STATEMENT_OWN_FUNDS,
     .cell = RowCell<[](const StatementRow& row) { return WholeFigureItem(row.ownFunds); }>},
    {.caption = IDS_COL_STATEMENT_LOAN_OR_COLLATERAL,
     .cell = RowCell<[](const StatementRow& row) { return WholeFigureItem(row.loanOrCollateral); }>},
    {.caption = IDS_COL_STATEMENT_INTEREST,
     .cell = RowCell<[](const StatementRow& row) { return NumberItem(DollarsOf(row.interest)); }>},
    {.caption = IDS_COL_STATEMENT_BOND_INTEREST,
     .cell = RowCell<[](const StatementRow& row) { return WholeFigureItem(row.bondInterest); }>},
    {.caption = IDS_COL_STATEMENT_SHORT_FEE,
     .cell = RowCell<[](const StatementRow& row) { return NumberItem(DollarsOf(row.shortFee)); }>},
    {.caption = IDS_COL_STATEMENT_PROFIT,
     .cell = RowCell<[](const StatementRow& row) { return WholeFigureItem(row.profit); }>},
    {.caption = IDS_COL_STATEMENT_NET_AMOUNT,
     .cell = SumCell<&StatementRow::netAmount, &StatementCurrencyTotal::netAmount>},
};

} // namespace

ColumnLooks CVorlStockBookRec::Columns()
{
    return kColumns;
}

bool CVorlStockBookRec::SortsRows(int item)
{
    return item == ItemOf(kColumns, &RowCell<DateItem>) || item == ItemOf(kColumns, &RowCell<OrderNoItem>) ||
           item == ItemOf(kColumns, &RowCell<MarketItem>);
}

CVorlStockBookRec::CVorlStockBookRec(StockBookGroup group, const CString& accountText)
    : CVorlStockBookRec(group.front(), accountText)
{
    for (const StatementRow& row : group.subspan(1))
        AddChild(std::make_unique<CVorlStockBookRec>(row, accountText));
    for (const StatementCurrency& currency : kStatementCurrencies) {
        if (const StatementCurrencyTotal subtotal = TotalOf(group, currency); subtotal.hasRows)
            AddChild(std::make_unique<CVorlStockBookRec>(subtotal, currency));
    }
}

CVorlStockBookRec::CVorlStockBookRec(const StatementRow& row, const CString& accountText)
{
    AddCells(*this, kColumns, Line{.row = &row, .accountText = accountText});
}

CVorlStockBookRec::CVorlStockBookRec(const StatementCurrencyTotal& subtotal, const StatementCurrency& currency)
{
    AddCells(*this, kColumns, Line{.subtotal = &subtotal, .currency = &currency});
}
