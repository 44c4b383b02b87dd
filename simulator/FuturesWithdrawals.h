// The futures account's withdrawal applications of the day that the simulated server has accepted: each is kept
// once, and listed with the sample's among today's applications and in the withdrawal history.
#pragma once

#include "platform/proxy/Withdrawals.h"
#include "simulator/Service.h"

void KeepFuturesApplication(const ServiceCall& call, const KXP_TFX_WITHDRAW_INFO& info);
// Nothing when the application is not one kept here; else whether it was still open, and is now cancelled.
std::optional<bool> CancelFuturesApplication(const ServiceCall& call, const CString& applicationId);
// What the open applications of that day take of the currency.
double FuturesApplicationsOn(const ServiceCall& call, int date, const CString& currency);
// The futures account's withdrawal history ("efQueryHisWithdraw", whose other accounts are Hong Kong's): the sample's,
// with the applications kept here. Parameters 0 and 1 bound the trade dates.
TSReply AnswerFuturesWithdrawalHistory(const ServiceCall& call);
