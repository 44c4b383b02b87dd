#include "platform/proxy/HoldingQuery.h"

#include "platform/proxy/RecordXml.h"

namespace {

// The fields of a part that a record has several of; their names start with that of the part.
class CPartFields
{
public:
    CPartFields(CFieldVisitor& field, const char* part) : m_field(field), m_part(part) {}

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
    template <class Value>
    void Visit(const char* name, Value& value) const
    {
        m_field((m_part + name).c_str(), value);
    }

    CFieldVisitor& m_field;
    CString m_part;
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

    const CPartFields cashFields(field, "Cash");
    cashFields(cash);
    cashFields(cashToClose);
    const CPartFields marginFields(field, "Margin");
    marginFields(margin);
    marginFields(marginToClose);
    marginFields(marginChanges);
    const CPartFields shortFields(field, "Short");
    shortFields(shortSale);
    shortFields(shortToClose);
    shortFields(shortChanges);
    const CPartFields oddLotFields(field, "Odd");
    oddLotFields(oddLot);

    field("Transferred", transferred);
    field("Earmarked", earmarked);
    field("BorrowedSellable", borrowedSellable);
    field("SellFirstSellable", sellFirstSellable);
    field("BorrowedPrev", borrowedYesterday);
    field("BorrowedNow", borrowedToday);
    field("LentBalance", lentBalance);
    field("LentPrev", lentYesterday);
    field("LentNow", lentToday);
    field("CreditDayTrade", creditDayTrade);
    field("DayTrade", dayTrade);

    field("Price", price);
    field("Value", marketValue);
    field("Profit", profit);
    field("CashCost", cashCostPrice);
    field("MarginCost", marginCostPrice);
    field("ShortCost", shortCostPrice);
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
