// A row of the holding screen, and the columns that show it.
#pragma once

#include "framework/report/ViewTitleReport.h"
#include "platform/proxy/HoldingQuery.h"

class CVorlStockHoldingRec : public CStockTradeRec
{
public:
    // The button only brings the holding into the trade bar, where it stands as a sale.
    static constexpr RowCommand kRowButton = RowCommand::Buy;

    explicit CVorlStockHoldingRec(const COrder& order);

    static std::span<const ColumnLook> Columns();
    static std::span<const TreeReportHeaderField> ColumnGroups();
    // Nothing for a column whose caption is that of the table.
    static std::optional<CString> TwoLineCaption(int item);
    // The columns of rare figures show only while one of the holdings has such a figure.
    static std::vector<ColumnVisibility> OptionalColumns(const std::vector<const COrder*>& holdings);

private:
    struct BlockLinks
    {
        bool yesterday = false;
        bool bought = false;
        bool sold = false;
    };

    void AddBlock(const PositionBlock& block, BlockLinks links);
    void AddCreditBlock(PositionBlock block, BlockLinks links, const CreditChanges& changes);
    void AddQuantity(std::int64_t quantity, bool link = false);
    void AddLots(double lots);
};
