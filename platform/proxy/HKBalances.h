// The typed query of a Hong Kong account's bank balances: one record a currency of each bank.
#pragma once

#include "platform/proxy/TSRequest.h"

class CFieldVisitor;
struct KXP_HK_CURRENCY_PARAM;

struct KXP_BankBalanceHK_Param
{
    CString currency = {}; // empty: every currency
    int bank = 0;          // 0: every bank
};

// What one bank holds of one currency. The server writes every figure; a screen reads them as figures that may have
// no value, so that a field the reply leaves empty is shown as none and not as 0.
template <class Figure>
struct HKBankBalance
{
    CString currency = {};
    Figure usable = {}; // what may be spent today
    Figure balance = {};
    Figure settleToday = {}; // what the trades of today, and of the next two days, settle
    Figure settleNextDay = {};
    Figure settleSecondDay = {};
    Figure interest = {}; // accrued, and shown nowhere
    Figure available = {};
    Figure held = {};
    Figure receivable = {}; // less what is payable

    void Fields(CFieldVisitor& field);
};

using KXP_BANK_BALANCE_HK = HKBankBalance<double>;
using HKBankBalanceFigures = HKBankBalance<std::optional<double>>;

inline constexpr const char* kServiceHKBankBalance = "HKBankBalanceWithCache";
std::shared_ptr<ITSRequest> KXPRequest_HKBankBalanceWithCache(const std::shared_ptr<ITSObject>& object,
                                                              const KXP_BankBalanceHK_Param& param);
std::optional<std::vector<KXP_BANK_BALANCE_HK>> KXPResult_HKBankBalanceWithCache(const ITSResult& result);
// The same reply, each figure as it is given or none.
std::optional<std::vector<HKBankBalanceFigures>> KXPResult_HKBankBalanceFigures(const ITSResult& result);

// The withdrawals of a date range, of one currency or of all.
struct KXP_HKQueryWithdrawParam
{
    CString currency = {}; // through HKCurrencyCode; empty: every currency
    int from = 0;          // yyyymmdd
    int to = 0;
    int kind = 0;
};

// As the server words each field.
struct KXP_HK_WITHDRAWAL
{
    CString number = {};
    CString accountId = {};
    CString currency = {};
    CString date = {};
    CString amount = {};
    CString status = {};
    CString note = {};

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceHKQueryHistWithdraw = "HKQueryHistWithdraw";
std::shared_ptr<ITSRequest> KXPRequest_HKQueryHistWithdraw(const std::shared_ptr<ITSObject>& object,
                                                           const KXP_HKQueryWithdrawParam& param);
std::optional<std::vector<KXP_HK_WITHDRAWAL>> KXPResult_HKQueryHistWithdraw(const ITSResult& result);

// Where a Hong Kong account's withdrawals stand in one currency: what it may still apply for, and what is applied for
// and not yet paid, which can be cancelled. Every field as the server words it.
struct KXP_HK_WITHDRAW_STATE
{
    CString accountId = {};
    CString date = {};
    CString currencyName = {}; // the service's name of the currency, also the key to its code
    CString pending = {};      // applied for and not yet paid
    CString usableToday = {};
    CString applicable = {}; // what may still be applied for
    CString kind = {};       // of the pending application

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceHKQueryWithdraw = "HKQueryWithdraw";
// The currency through HKCurrencyCode; empty for every currency.
std::shared_ptr<ITSRequest> KXPRequest_HKQueryWithdraw(const std::shared_ptr<ITSObject>& object,
                                                       const KXP_HK_CURRENCY_PARAM& param);
std::optional<std::vector<KXP_HK_WITHDRAW_STATE>> KXPResult_HKQueryWithdraw(const ITSResult& result);
