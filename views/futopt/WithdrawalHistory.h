// The margin withdrawals and deposits of a futures account, and the filters that the history screen shows them by.
#pragma once

#include "platform/base/Types.h"
#include "platform/proxy/Withdrawals.h"
#include "platform/trade/TradeService.h"

#include <optional>
#include <span>
#include <vector>

// The movement kinds that the type filter tells apart; a row of any other kind shows only under all kinds.
enum class MovementKind
{
    All = 0,
    Withdrawal = 1,
    Deposit = 2
};

struct WithdrawalRecord
{
    CString accountId;
    CString id;   // the server's own, of the movement
    CString date; // yyyymmdd
    int movement = 0;
    int type = 0; // what the type cell names, 1 to 19
    CString bankNo;
    CString bankAccount;
    CString currency; // its id
    CString amount;   // as the server sends it
    CString source;
};

// Nothing for a reply that is not one. A movement that the reply brings twice is one.
std::optional<std::vector<WithdrawalRecord>> ParseWithdrawalHistory(const CString& reply);

// A day, written yyyymmdd or with its parts marked off, as yyyy/mm/dd; a text that names no day stays as it is. A month
// yyyymm as yyyy/mm; a shorter text gets the mark that fits.
CString SlashedDate(CString date);
CString SlashedMonth(CString month);

// The text of a type; empty for a type that has none.
CString WithdrawalTypeText(int type);

// The service's name of the currency, or the id itself when the service lists no such currency.
CString CurrencyNameOf(const CString& id, std::span<const CCurrencyInfo> currencies);

// The rows of the movement kind, in the currency whose name is chosen (no choice shows none).
std::vector<WithdrawalRecord> FilterWithdrawals(std::span<const WithdrawalRecord> records, MovementKind kind,
                                                const std::optional<CString>& currencyName,
                                                std::span<const CCurrencyInfo> currencies);

// A withdrawal application of today, which may still be cancelled unless the server says otherwise.
struct WithdrawalApplication
{
    CString accountId;
    CString applicationId; // its OID
    CString currency;
    CString amount; // as the server sends it
    CString bankNo;
    CString bankAccount;
    CString status;
    CString date; // yyyymmdd
    CString time; // hhmmss
    CString source;
    CString webId;
    CString channel; // its CID
    bool cancellable = true;
    CString bankName;
};

std::optional<std::vector<WithdrawalApplication>> ParseWithdrawalApplications(const CString& reply);

// hhmmss as hh:mm:ss; a shorter text gets the marks that fit.
CString ColonedTime(CString time);

// The bank as one text: its number, a hyphen and the account.
CString BankText(const WithdrawalApplication& application);

// What cancelling the application sends. The bank is read back from its one text, cut at the first hyphen, and the
// amount loses its decimals, as the server has always been sent them.
KXP_TFX_WITHDRAW_CANCEL_INFO CancellationOf(const WithdrawalApplication& application);
