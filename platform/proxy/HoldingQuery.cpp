#include "platform/proxy/HoldingQuery.h"

#include "platform/proxy/RecordXml.h"

namespace {

// A figure of the holding that the server may leave without a value: 0 then, and marked so in the holding.
template <class Figure>
void HoldingFigure(CFieldVisitor& field, StockHolding& holding, const char* name, Figure& value)
{
    std::optional<Figure> figure = holding.ValueOf(value);
    field(name, figure);
    value = figure.value_or(0);
    holding.SetHasValue(value, figure.has_value());
}

// The fields of a part that a record has several of; their names start with that of the part.
class CPartFields
{
public:
    CPartFields(CFieldVisitor& field, StockHolding& holding, const char* part)
        : m_field(field), m_holding(holding), m_part(part)
    {}

    void operator()(PositionBlock& block) const
    {
        Visit("Prev", block.yesterday);
        Visit("BuyOrder", block.buyOrdered);
        Visit("BuyMatch", block.bought);
        Visit("SellOrder", block.sellOrdered);
        Visit("SellMatch", block.sold);
        Visit("Closable", block.closable);
        Visit("Now", block.today);
        Visit("Orderable", block.orderable);
    }

    void operator()(ClosingQuantity& quantity) const
    {
        Visit("Shares", quantity.held);
        Visit("SharesUsed", quantity.used);
    }

    void operator()(CreditChanges& changes) const
    {
        Visit("Repaid", changes.repaidLots);
        Visit("Adjusted", changes.adjustedLots);
        Visit("RepaidShares", changes.repaidShares);
        Visit("AdjustedShares", changes.adjustedShares);
    }

private:
    // The full name is put together in one buffer that every field of the part reuses, so that a long reply's rows
    // make no text of their own for each of these names.
    template <class Value>
    void Visit(const char* name, Value& value) const
    {
        m_name.resize(m_part.size());
        m_name += name;
        HoldingFigure(m_field, m_holding, m_name.c_str(), value);
    }

    CFieldVisitor& m_field;
    StockHolding& m_holding;
    CString m_part;
    mutable CString m_name{m_part}; // the part's name, then that of the field visited last
};

} // namespace

void KXP_HOLDING::Fields(CFieldVisitor& field)
{
    field("TT", tradeType);
    field("AID", accountId);
    field("Symbol", symbol);
    field("Name", symbolName);
    field("BS", side);
    field("Unit", unitSize);
    field("Currency", currency);
    field("CurrencyName", currencyName);

    const CPartFields cashFields(field, *this, "Cash");
    cashFields(cash);
    cashFields(cashToClose);
    const CPartFields marginFields(field, *this, "Margin");
    marginFields(margin);
    marginFields(marginToClose);
    marginFields(marginChanges);
    const CPartFields shortFields(field, *this, "Short");
    shortFields(shortSale);
    shortFields(shortToClose);
    shortFields(shortChanges);
    const CPartFields oddLotFields(field, *this, "Odd");
    oddLotFields(oddLot);

    HoldingFigure(field, *this, "Transferred", transferred);
    HoldingFigure(field, *this, "Earmarked", earmarked);
    HoldingFigure(field, *this, "BorrowedSellable", borrowedSellable);
    HoldingFigure(field, *this, "SellFirstSellable", sellFirstSellable);
    HoldingFigure(field, *this, "BorrowedPrev", borrowedYesterday);
    HoldingFigure(field, *this, "BorrowedNow", borrowedToday);
    HoldingFigure(field, *this, "LentBalance", lentBalance);
    HoldingFigure(field, *this, "LentPrev", lentYesterday);
    HoldingFigure(field, *this, "LentNow", lentToday);
    HoldingFigure(field, *this, "CreditDayTrade", creditDayTrade);
    field("DayTrade", dayTrade);

    HoldingFigure(field, *this, "Price", price);
    HoldingFigure(field, *this, "Value", marketValue);
    HoldingFigure(field, *this, "Profit", profit);
    HoldingFigure(field, *this, "CashCost", cashCostPrice);
    HoldingFigure(field, *this, "MarginCost", marginCostPrice);
    HoldingFigure(field, *this, "ShortCost", shortCostPrice);
}

std::shared_ptr<ITSRequest> KXPRequest_QueryVorlHolding(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_QUERY_INFO2& info)
{
    return KXPRequest_Typed(object, kServiceQueryHolding, info);
}

std::optional<std::vector<KXP_HOLDING>> KXPResult_QueryVorlHolding(const ITSResult& result)
{
    return ReadRecords<KXP_HOLDING>(result.GetReplyText());
}
