// The rows and columns of the statement's grid.
#pragma once

#include "platform/report/Column.h"
#include "platform/report/Record.h"
#include "views/tw_account/Statement.h"

// Shows the first row of a group. The further rows are its children, followed by a subtotal for each currency.
class CVorlStockBookRec : public CStockTradeRec
{
public:
    enum Item
    {
        AccountItem,
        DateItem,
        OrderNoItem,
        MarketItem,
        TypeItem,
        SymbolItem,
        QuantityItem,
        PriceItem,
        CurrencyItem,
        CurrencyCodeItem,
        AmountItem,
        FeeItem,
        TaxItem,
        InsuranceFeeItem,
        OwnFundsItem,
        LoanItem,
        InterestItem,
        BondInterestItem,
        ShortFeeItem,
        ProfitItem,
        NetAmountItem
    };

    static std::span<const ColumnLook> Columns();

    // The group has at least one row.
    CVorlStockBookRec(StockBookGroup group, const CString& accountText);
    // One row alone, without a subtotal.
    CVorlStockBookRec(const StatementRow& row, const CString& accountText);
    CVorlStockBookRec(const StatementCurrencyTotal& subtotal, const StatementCurrency& currency);

private:
    void AddBlanksBefore(Item item);
};
