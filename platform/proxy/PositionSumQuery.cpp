#include "platform/proxy/PositionSumQuery.h"

#include "platform/base/Big5.h"
#include "platform/proxy/RecordXml.h"

namespace {

template <class Count>
void QuantityFields(CFieldVisitor& field, const CString& prefix, BuySellCounts<Count>& quantities)
{
    field((prefix + "Buy").c_str(), quantities.buy);
    field((prefix + "Sell").c_str(), quantities.sell);
}

template <class Record>
std::optional<std::vector<Record>> ReadCutToSize(const CString& reply)
{
    std::optional<std::vector<Record>> records = ReadRecords<Record>(reply);
    if (records) {
        for (Record& record : *records) {
            for (CString* symbol : {&record.symbol, &record.symbol2})
                *symbol = LeftBig5(*symbol, kSummedSymbolBytes);
            for (CString* name : {&record.name, &record.name2})
                *name = LeftBig5(*name, kSummedNameBytes);
            record.currency = LeftBig5(record.currency, kSummedCurrencyBytes);
        }
    }
    return records;
}

} // namespace

template <class Count, class Figure>
void PositionSum<Count, Figure>::Fields(CFieldVisitor& field)
{
    field("Kind", kind);
    field("Symbol", symbol);
    field("Name", name);
    QuantityFields(field, "Carried", carried);
    QuantityFields(field, "Ordered", ordered);
    QuantityFields(field, "Filled", filled);
    QuantityFields(field, "Position", position);
    field("AvgLong", averageLong);
    field("AvgShort", averageShort);
    field("Amount", amount);
    field("Symbol2", symbol2);
    field("Name2", name2);
    field("BS2", side2);
    field("Qty2", quantity2);
    field("Avg2", average2);
    field("Currency", currency);
    field("RefPrice", referencePrice);
    field("RefPrice2", referencePrice2);
}

template struct PositionSum<int, double>;
template struct PositionSum<std::optional<int>, std::optional<double>>;

std::shared_ptr<ITSRequest> KXPRequest_TFXPositionSum(const std::shared_ptr<ITSObject>& object,
                                                      const KXP_TFX_POSITIONSUM_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXPositionSum, info);
}

std::optional<std::vector<KXP_TFX_POSITIONSUM_REC>> KXPResult_TFXPositionSum(const ITSResult& result)
{
    return ReadPositionSums(result.GetReplyText());
}

std::optional<std::vector<KXP_TFX_POSITIONSUM_REC>> ReadPositionSums(const CString& reply)
{
    return ReadCutToSize<KXP_TFX_POSITIONSUM_REC>(reply);
}

std::optional<std::vector<PositionSumFigures>> ReadPositionSumFigures(const CString& reply)
{
    return ReadCutToSize<PositionSumFigures>(reply);
}
