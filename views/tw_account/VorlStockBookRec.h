// The rows and columns of the statement's grid.
#pragma once

#include "platform/report/ColumnTable.h"
#include "views/tw_account/Statement.h"

// A line of the grid: a row of the statement, or a group's subtotal in one currency.
struct StockBookLine
{
    const StatementRow* row = nullptr; // null for a subtotal
    const StatementCurrencyTotal* subtotal = nullptr;
    const StatementCurrency* currency = nullptr;
    CString accountText;
};

// Shows the first row of a group. The further rows are its children, followed by a subtotal for each currency.
class CVorlStockBookRec : public CStockTradeRec
{
public:
    static ColumnLooks Columns();
    // Of the headers, only these sort the rows; the others only move the view on to its next form.
    static bool SortsRows(int item);

    // The group has at least one row.
    CVorlStockBookRec(StockBookGroup group, const CString& accountText);
    // One row alone, without a subtotal.
    CVorlStockBookRec(const StatementRow& row, const CString& accountText);
    CVorlStockBookRec(const StatementCurrencyTotal& subtotal, const StatementCurrency& currency);
};
