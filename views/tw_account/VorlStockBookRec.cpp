#include "views/tw_account/VorlStockBookRec.h"

#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/trade/OrderUtil.h"
#include "platform/ui/Palette.h"
#include "resources/tw_account/Strings.h"

#include <cmath>

namespace {
constexpr const char* kWhole = "%.0f";
} // namespace

std::span<const ColumnLook> CVorlStockBookRec::Columns()
{
    static constexpr ColumnLook kColumns[] = {
        {.item = AccountItem, .caption = IDS_COL_STATEMENT_ACCOUNT},
        {.item = DateItem, .caption = IDS_COL_STATEMENT_DATE},
        {.item = OrderNoItem, .caption = IDS_COL_STATEMENT_ORDER_NO},
        {.item = MarketItem, .caption = IDS_COL_STATEMENT_MARKET},
        {.item = TypeItem, .caption = IDS_COL_STATEMENT_TYPE},
        {.item = SymbolItem, .caption = IDS_COL_STATEMENT_SYMBOL},
        {.item = QuantityItem, .caption = IDS_COL_STATEMENT_QUANTITY},
        {.item = PriceItem, .caption = IDS_COL_STATEMENT_PRICE},
        {.item = CurrencyItem, .caption = IDS_COL_CURRENCY},
        {.item = CurrencyCodeItem, .caption = IDS_COL_CURRENCY, .visible = false},
        {.item = AmountItem, .caption = IDS_COL_STATEMENT_AMOUNT},
        {.item = FeeItem, .caption = IDS_COL_STATEMENT_FEE},
        {.item = TaxItem, .caption = IDS_COL_STATEMENT_TAX},
        {.item = InsuranceFeeItem, .caption = IDS_COL_STATEMENT_INSURANCE_FEE},
        {.item = OwnFundsItem, .caption = IDS_COL_STATEMENT_OWN_FUNDS},
        {.item = LoanItem, .caption = IDS_COL_STATEMENT_LOAN_OR_COLLATERAL},
        {.item = InterestItem, .caption = IDS_COL_STATEMENT_INTEREST},
        {.item = BondInterestItem, .caption = IDS_COL_STATEMENT_BOND_INTEREST},
        {.item = ShortFeeItem, .caption = IDS_COL_STATEMENT_SHORT_FEE},
        {.item = ProfitItem, .caption = IDS_COL_STATEMENT_PROFIT},
        {.item = NetAmountItem, .caption = IDS_COL_STATEMENT_NET_AMOUNT},
    };
    return kColumns;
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
    AddText(accountText);
    AddItem<CXTPReportRecordItemDateTime>(COrderUtil::ConvertTime(row.tradeDate), "%Y/%m/%d");
    AddText(row.orderNo);
    AddText(row.market);
    CXTPReportRecordItem& type = AddText(row.typeName);
    if (row.side != Side::None)
        type.SetTextColor(GetColor(row.side == Side::Buy ? PaletteColor::BuyFrame : PaletteColor::SellFrame));
    AddItem<CReportRecordItemProdID>(COrderUtil::FormatSymbolString(row.stock, row.stockName), row.stock);
    AddNumber(static_cast<double>(row.quantity));
    AddItem<CXTPReportRecordItemNumber>(row.price, "%.2f");
    AddText(Format("%s %s", row.currency, row.currencyName));
    AddText(row.currency);
    for (const double amount : {row.amount, row.fee, row.tax})
        AddNumber(amount, kWhole);
    AddNumber(row.insuranceFee);
    AddNumber(static_cast<double>(row.ownFunds));
    AddNumber(static_cast<double>(row.loanOrCollateral));
    AddNumber(std::trunc(row.interest));
    AddNumber(static_cast<double>(row.bondInterest));
    AddNumber(std::trunc(row.shortFee));
    AddNumber(static_cast<double>(row.profit));
    AddNumber(row.netAmount, kWhole);
}

CVorlStockBookRec::CVorlStockBookRec(const StatementCurrencyTotal& subtotal, const StatementCurrency& currency)
{
    AddText(LoadStringById(IDS_SUBTOTAL));
    AddBlanksBefore(CurrencyItem);
    AddText(currency.Text());
    AddText(currency.code);
    for (const double sum : {subtotal.amount, subtotal.fee, subtotal.tax, subtotal.insuranceFee})
        AddNumber(sum, kWhole).SetBold(true);
    AddBlanksBefore(NetAmountItem);
    AddNumber(subtotal.netAmount, kWhole).SetBold(true);
}

void CVorlStockBookRec::AddBlanksBefore(Item item)
{
    while (GetItemCount() < item)
        AddText();
}
