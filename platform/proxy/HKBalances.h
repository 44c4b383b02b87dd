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

struct KXP_BANK_BALANCE_HK
{
    CString currency = {};
    double usable = 0; // what may be spent today
    double balance = 0;
    double settleToday = 0; // what the trades of today, and of the next two days, settle
    double settleNextDay = 0;
    double settleSecondDay = 0;
    double interest = 0; // accrued, and shown nowhere
    double available = 0;
    double held = 0;
    double receivable = 0; // less what is payable

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceHKBankBalance = "HKBankBalanceWithCache";
std::shared_ptr<ITSRequest> KXPRequest_HKBankBalanceWithCache(const std::shared_ptr<ITSObject>& object,
                                                              const KXP_BankBalanceHK_Param& param);
std::optional<std::vector<KXP_BANK_BALANCE_HK>> KXPResult_HKBankBalanceWithCache(const ITSResult& result);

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
