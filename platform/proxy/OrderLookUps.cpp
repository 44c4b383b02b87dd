#include "platform/proxy/OrderLookUps.h"

#include "platform/proxy/RecordXml.h"

namespace {

constexpr const char* kFillBlock = "Data1";

template <class Record>
std::optional<Record> ReadOrder(const std::shared_ptr<ITSResult>& result)
{
    auto records = result ? ReadRecords<Record>(result->GetReplyText()) : std::nullopt;
    if (!records || records->empty())
        return std::nullopt;
    return std::move(records->front());
}

std::optional<StockOrderMatch> ReadStockOrder(const std::shared_ptr<ITSResult>& result)
{
    auto order = ReadOrder<KXP_QUERYORDER_RECORD>(result);
    auto fills = order ? ReadRecords<KXP_QUERYMATCH_RECORD>(result->GetReplyText(), kFillBlock) : std::nullopt;
    if (!fills)
        return std::nullopt;
    return StockOrderMatch{result->GetServerTime(), std::move(*order), std::move(*fills)};
}

std::optional<FutOptOrderMatch> ReadFutOptOrder(const std::shared_ptr<ITSResult>& result)
{
    auto order = ReadOrder<KXP_TFX_QUERYORDER_RECORD>(result);
    auto fills = order ? ReadRecords<KXP_TFX_QUERYMATCH_RECORD>(result->GetReplyText(), kFillBlock) : std::nullopt;
    if (!fills)
        return std::nullopt;
    return FutOptOrderMatch{result->GetServerTime(), std::move(*order), std::move(*fills)};
}

} // namespace

CString WriteOrderMatch(const KXP_QUERYORDER_RECORD& order, const std::vector<KXP_QUERYMATCH_RECORD>& fills)
{
    return WriteResult(WriteBlock(kDataBlock, std::vector{order}) + WriteBlock(kFillBlock, fills));
}

CString WriteOrderMatch(const KXP_TFX_QUERYORDER_RECORD& order, const std::vector<KXP_TFX_QUERYMATCH_RECORD>& fills)
{
    return WriteResult(WriteBlock(kDataBlock, std::vector{order}) + WriteBlock(kFillBlock, fills));
}

std::optional<StockOrderMatch> KXPGet_QueryOrderMatch(const std::shared_ptr<ITSObject>& object,
                                                      const KXP_ACCOUNT_INFO& account, const KXP_QUERYOID_INFO& info)
{
    return ReadStockOrder(KXPGet_Typed(object, account, kServiceQueryOrderMatch, info));
}

std::optional<StockOrderMatch> KXPGet_QueryOrderMatch2(const std::shared_ptr<ITSObject>& object,
                                                       const KXP_ACCOUNT_INFO& account,
                                                       const KXP_QUERYORDERNO_INFO& info)
{
    return ReadStockOrder(KXPGet_Typed(object, account, kServiceQueryOrderMatch2, info));
}

std::optional<FutOptOrderMatch> KXPGet_TFXQueryOrderMatch(const std::shared_ptr<ITSObject>& object,
                                                          const KXP_ACCOUNT_INFO& account,
                                                          const KXP_TFX_QUERYOID_INFO& info)
{
    return ReadFutOptOrder(KXPGet_Typed(object, account, kServiceTFXQueryOrderMatch, info));
}

std::optional<FutOptOrderMatch> KXPGet_TFXQueryOrderMatch2(const std::shared_ptr<ITSObject>& object,
                                                           const KXP_ACCOUNT_INFO& account,
                                                           const KXP_TFX_QUERYORDERNO_INFO& info)
{
    return ReadFutOptOrder(KXPGet_Typed(object, account, kServiceTFXQueryOrderMatch2, info));
}
