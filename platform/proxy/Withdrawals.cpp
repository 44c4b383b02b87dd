/*
 * Turns withdrawal applications and cancellations into typed requests, and reads or writes the one
 * outcome record that answers them all. The request functions only make the request; the caller
 * still adds the account and signer and sends it. Fields names the record's values for reading and
 * writing alike, so both sides of a reply agree.
 */
#include "platform/proxy/Withdrawals.h"

#include "platform/proxy/RecordXml.h"

namespace {

// A block of its own, because a reply may also carry the account's new state as its data.
constexpr const char* kOutcomeBlock = "Outcome";

} // namespace

void KXP_WITHDRAW_RESULT::Fields(CFieldVisitor& field)
{
    field("Status", status);
    field("Code", code);
    field("CodeMsg", message);
}

std::shared_ptr<ITSRequest> KXPRequest_TFXWithdraw(const std::shared_ptr<ITSObject>& object,
                                                   const KXP_TFX_WITHDRAW_INFO& info)
{
    // The info is copied into a std::any, so GetInfo finds it only when asked for exactly this
    // type.
    return KXPRequest_Typed(object, kServiceTFXWithdraw, info);
}

std::shared_ptr<ITSRequest> KXPRequest_TFXWithdrawCancel(const std::shared_ptr<ITSObject>& object,
                                                         const KXP_TFX_WITHDRAW_CANCEL_INFO& info)
{
    return KXPRequest_Typed(object, kServiceTFXWithdrawCancel, info);
}

std::shared_ptr<ITSRequest> KXPRequest_HKWithdraw(const std::shared_ptr<ITSObject>& object,
                                                  const KXP_HK_WITHDRAW_INFO& info)
{
    return KXPRequest_Typed(object, kServiceHKWithdraw, info);
}

std::shared_ptr<ITSRequest> KXPRequest_HKWithdrawCancel(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_HK_WITHDRAW_CANCEL_INFO& info)
{
    return KXPRequest_Typed(object, kServiceHKWithdrawCancel, info);
}

std::optional<KXP_WITHDRAW_RESULT> KXPResult_Withdraw(const ITSResult& result)
{
    const auto records = ReadRecords<KXP_WITHDRAW_RESULT>(result.GetReplyText(), kOutcomeBlock);
    // Only the first record counts; a reply without any gives nullopt, which is no acceptance.
    return records && !records->empty() ? std::optional(records->front()) : std::nullopt;
}

CString WriteWithdrawResult(const KXP_WITHDRAW_RESULT& outcome)
{
    return WriteResult(WriteBlock(kOutcomeBlock, std::vector{outcome}));
}
