/*
 * Builds the requests for Hong Kong holdings, held amounts and the release of a held amount, and
 * turns the replies into typed records. Each record lists its field names once, in its Fields
 * method, which ReadRecords goes through for a reply. The two currency requests first pass their
 * code through HKCurrencyCode.
 */
#include "platform/proxy/HKHoldings.h"

#include "platform/base/Big5.h"
#include "platform/proxy/RecordXml.h"

namespace {

constexpr const char* kOutcomeBlock = "Outcome";

} // namespace

CString HKCurrencyCode(const CString& code)
{
    // The limit counts bytes, not characters: "HKD" passes whole, while five letters followed by a
    // two-byte character make 7 bytes and are cut to the five letters.
    return LeftBig5(code, kHKCurrencyCodeBytes);
}

void KXP_HOLDING_HK::Fields(CFieldVisitor& field)
{
    field("Market", market);
    field("AID", accountId);
    field("Symbol", symbol);
    field("Name", symbolName);
    field("Currency", currency);
    field("CurrencyName", currencyName);
    field("OT", orderType);
    field("Unit", unitSize);
    // Where a figure has a flag in given, both are passed together, so that a 0 from the server
    // stays distinct from no value. Settled has no such flag.
    GivenField(field, "Held", held, given.held);
    field("Settled", settled);
    GivenField(field, "Prev", yesterday, given.yesterday);
    GivenField(field, "SellMatch", soldToday, given.soldToday);
    GivenField(field, "BuyMatch", boughtToday, given.boughtToday);
    GivenField(field, "SellOrder", sellOrdered, given.sellOrdered);
    GivenField(field, "Sellable", sellable, given.sellable);
    GivenField(field, "Cost", cost, given.cost);
    field.Figure("RefValue", referenceValue);
    GivenField(field, "UnsettledBuy", unsettledBuys, given.unsettledBuys);
    GivenField(field, "UnsettledSell", unsettledSells, given.unsettledSells);
    field("CAPage", servicePage);
    field("Settle", settlement);
}

void KXP_HK_HELD_AMOUNT::Fields(CFieldVisitor& field)
{
    field("Currency", currency);
    field.Figure("Amount", amount);
    field("Reason", reason);
}

void KXP_HK_RELEASE_RESULT::Fields(CFieldVisitor& field)
{
    field("Msg", message);
}

std::shared_ptr<ITSRequest> KXPRequest_HKQueryHolding(const std::shared_ptr<ITSObject>& object,
                                                      const KXP_QUERY_INFO2& info)
{
    return KXPRequest_Typed(object, kServiceHKQueryHolding, info);
}

std::optional<std::vector<KXP_HOLDING_HK>> KXPResult_HKQueryHolding(const ITSResult& result)
{
    return ReadRecords<KXP_HOLDING_HK>(result.GetReplyText());
}

std::shared_ptr<ITSRequest> KXPRequest_HKQueryPPAccount(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_HK_CURRENCY_PARAM& param)
{
    // The parameter is built anew, so the caller's copy keeps its full text; a member added to the
    // struct has to be passed on here and in the release request.
    return KXPRequest_Typed(object, kServiceHKQueryPPAccount, KXP_HK_CURRENCY_PARAM{HKCurrencyCode(param.currency)});
}

std::optional<std::vector<KXP_HK_HELD_AMOUNT>> ReadHKHeldAmounts(const CString& replyText)
{
    return ReadRecords<KXP_HK_HELD_AMOUNT>(replyText);
}

std::shared_ptr<ITSRequest> KXPRequest_HKUNHoldAmount(const std::shared_ptr<ITSObject>& object,
                                                      const KXP_HK_CURRENCY_PARAM& param)
{
    return KXPRequest_Typed(object, kServiceHKUNHoldAmount, KXP_HK_CURRENCY_PARAM{HKCurrencyCode(param.currency)});
}

std::optional<KXP_HK_RELEASE_RESULT> KXPResult_HKUNHoldAmount(const ITSResult& result)
{
    const auto records = ReadRecords<KXP_HK_RELEASE_RESULT>(result.GetReplyText(), kOutcomeBlock);
    // This test has to come first, as an unreadable reply has no list to ask for its size. A
    // readable one without a record gives an empty message, and of several records the first
    // counts.
    if (!records)
        return std::nullopt;
    return records->empty() ? KXP_HK_RELEASE_RESULT{} : records->front();
}

CString WriteReleaseResult(const KXP_HK_RELEASE_RESULT& outcome)
{
    // Writes a list of one record under the block name that KXPResult_HKUNHoldAmount looks for.
    return WriteResult(WriteBlock(kOutcomeBlock, std::vector{outcome}));
}
