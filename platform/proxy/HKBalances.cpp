/*
 * Pairs each Hong Kong balance or withdrawal service with functions that build its request and
 * read its reply. Requests go to KXPRequest_Typed with the service's name, and reply texts go to
 * ReadRecords with the record type wanted, whose Fields ties the reply's field names to its
 * members. The withdrawal queries pass their currency through HKCurrencyCode first, whereas the
 * bank balance query hands on its parameter as it came.
 */
#include "platform/proxy/HKBalances.h"

#include "platform/proxy/HKHoldings.h"
#include "platform/proxy/RecordXml.h"

template <class Figure>
void HKBankBalance<Figure>::Fields(CFieldVisitor& field)
{
    field("Currency", currency);
    field("Usable", usable);
    field("Balance", balance);
    field("SettleT", settleToday);
    field("SettleT1", settleNextDay);
    field("SettleT2", settleSecondDay);
    field("Interest", interest);
    field("Available", available);
    field("Held", held);
    field("Receivable", receivable);
}

// The body of Fields stands in this source file, so both kinds of record are instantiated here for
// other files to link against; a further Figure type needs its own line.
template struct HKBankBalance<double>;
template struct HKBankBalance<std::optional<double>>;

std::shared_ptr<ITSRequest> KXPRequest_HKBankBalanceWithCache(const std::shared_ptr<ITSObject>& object,
                                                              const KXP_BankBalanceHK_Param& param)
{
    return KXPRequest_Typed(object, kServiceHKBankBalance, param);
}

std::optional<std::vector<KXP_BANK_BALANCE_HK>> KXPResult_HKBankBalanceWithCache(const ITSResult& result)
{
    return ReadRecords<KXP_BANK_BALANCE_HK>(result.GetReplyText());
}

std::optional<std::vector<HKBankBalanceFigures>> KXPResult_HKBankBalanceFigures(const ITSResult& result)
{
    // Takes the same reply text as KXPResult_HKBankBalanceWithCache; the record type alone makes
    // each figure optional.
    return ReadRecords<HKBankBalanceFigures>(result.GetReplyText());
}

void KXP_HK_WITHDRAWAL::Fields(CFieldVisitor& field)
{
    field("SeqNo", number);
    field("AID", accountId);
    field("Currency", currency);
    field.Date("ApplyDate", date);
    field.Figure("Amount", amount);
    field("Status", status);
    field("Memo", note);
}

std::shared_ptr<ITSRequest> KXPRequest_HKQueryHistWithdraw(const std::shared_ptr<ITSObject>& object,
                                                           const KXP_HKQueryWithdrawParam& param)
{
    // The caller's parameter is const, so the currency is converted in a copy, which carries the
    // dates and the kind along unchanged.
    KXP_HKQueryWithdrawParam sent = param;
    sent.currency = HKCurrencyCode(param.currency);
    return KXPRequest_Typed(object, kServiceHKQueryHistWithdraw, sent);
}

std::optional<std::vector<KXP_HK_WITHDRAWAL>> KXPResult_HKQueryHistWithdraw(const ITSResult& result)
{
    return ReadRecords<KXP_HK_WITHDRAWAL>(result.GetReplyText());
}

void KXP_HK_WITHDRAW_STATE::Fields(CFieldVisitor& field)
{
    field("AID", accountId);
    field.Date("ApplyDate", date);
    field("CurrencyName", currencyName);
    field.Figure("Pending", pending);
    field.Figure("UsableToday", usableToday);
    field.Figure("Applicable", applicable);
    field("Kind", kind);
}

std::shared_ptr<ITSRequest> KXPRequest_HKQueryWithdraw(const std::shared_ptr<ITSObject>& object,
                                                       const KXP_HK_CURRENCY_PARAM& param)
{
    // Built from the converted currency alone, so a member added to this parameter would have to
    // be carried over here as well.
    return KXPRequest_Typed(object, kServiceHKQueryWithdraw, KXP_HK_CURRENCY_PARAM{HKCurrencyCode(param.currency)});
}

std::optional<std::vector<KXP_HK_WITHDRAW_STATE>> KXPResult_HKQueryWithdraw(const ITSResult& result)
{
    return ReadRecords<KXP_HK_WITHDRAW_STATE>(result.GetReplyText());
}
