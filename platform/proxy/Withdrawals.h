// The typed requests that apply for a withdrawal or cancel an application. Each must be signed.
#pragma once

#include "platform/proxy/TSRequest.h"

class CFieldVisitor;

struct KXP_TFX_WITHDRAW_INFO
{
    CString bankNo = {};
    CString bankAccount = {};
    double amount = 0;
    CString currency = {};
    CString channel = {};
    CString entry = {}; // what the user typed, in Base64: a secret
};

struct KXP_TFX_WITHDRAW_CANCEL_INFO
{
    CString bankNo = {};
    CString bankAccount = {};
    int date = 0;               // yyyymmdd
    CString applicationId = {}; // its OID
    CString channel = {};
    CString webId = {};
    CString entry = {}; // as above
    CString currency = {};
    std::int64_t amount = 0;
};

struct KXP_HK_WITHDRAW_INFO
{
    CString currency = {};
    double amount = 0;
    CString protectedToken = {}; // the account's token through EncryptParam: a secret
};

struct KXP_HK_WITHDRAW_CANCEL_INFO
{
    CString currency = {};
    CString protectedToken = {};
};

// The answer to any of the four.
struct KXP_WITHDRAW_RESULT
{
    static constexpr int kAccepted = 0;
    static constexpr int kRefused = 1;

    int status = kRefused; // a reply that leaves it out has accepted nothing
    CString code = {};     // Hong Kong only: any number but 0 refuses too
    CString message = {};

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceTFXWithdraw = "TFXWithdraw";
std::shared_ptr<ITSRequest> KXPRequest_TFXWithdraw(const std::shared_ptr<ITSObject>& object,
                                                   const KXP_TFX_WITHDRAW_INFO& info);

inline constexpr const char* kServiceTFXWithdrawCancel = "TFXWithdrawCancel";
std::shared_ptr<ITSRequest> KXPRequest_TFXWithdrawCancel(const std::shared_ptr<ITSObject>& object,
                                                         const KXP_TFX_WITHDRAW_CANCEL_INFO& info);

inline constexpr const char* kServiceHKWithdraw = "HKWithdraw";
std::shared_ptr<ITSRequest> KXPRequest_HKWithdraw(const std::shared_ptr<ITSObject>& object,
                                                  const KXP_HK_WITHDRAW_INFO& info);

inline constexpr const char* kServiceHKWithdrawCancel = "HKWithdrawCancel";
std::shared_ptr<ITSRequest> KXPRequest_HKWithdrawCancel(const std::shared_ptr<ITSObject>& object,
                                                        const KXP_HK_WITHDRAW_CANCEL_INFO& info);

std::optional<KXP_WITHDRAW_RESULT> KXPResult_Withdraw(const ITSResult& result);
// The reply text that a server answers with.
CString WriteWithdrawResult(const KXP_WITHDRAW_RESULT& outcome);
