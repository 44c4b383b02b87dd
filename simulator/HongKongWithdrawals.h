// The Hong Kong account's withdrawals: one list, of the days before and of today, that the withdrawal history, the
// money in and out, the application and the held amounts all read, so that each shows the same applications.
#pragma once

#include "simulator/Service.h"

struct HongKongWithdrawal
{
    int date = 0; // yyyymmdd
    CString currency;
    double amount = 0;
    CString status;
    CString source; // how it was applied for
};

// The status of one that the bank holds back and is still to pay, and of one that moved no money.
inline constexpr const char* kWithdrawalBeingPaid = "處理中";
inline constexpr const char* kWithdrawalCancelled = "已取消";

// Of the request's account, in the order of their numbers (a withdrawal's number is its place here): the sample's
// newest first (the sample's Hong Kong account has them), then today's applications as they come.
std::vector<HongKongWithdrawal> HongKongWithdrawalsOf(const ServiceCall& call);

// What is applied for today and not yet paid, in one currency.
double HongKongWithdrawalsPending(const ServiceCall& call, const CString& currency);

// Today's application through the web; it is being paid from then on.
void ApplyHongKongWithdrawal(const ServiceCall& call, const CString& currency, double amount);

// Cancels today's applications in the currency that are still being paid; false when there is none.
bool CancelHongKongWithdrawals(const ServiceCall& call, const CString& currency);
