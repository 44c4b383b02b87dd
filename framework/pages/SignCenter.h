// The sign centre: one service that prepares the page of any of several functions, for a list of accounts.
#pragma once

#include "platform/proxy/TSParam.h"
#include "platform/trade/TradeAccount.h"

inline constexpr const char* kSignCenterService = "eSignCenterTrust";

enum class SignFunction
{
    FuturesAgreements = 36,
    StockTransfer = 50,
    BargainRemit = 52,
    BorrowBalanceRemit = 53,
    ReceiptTransfer = 55,
    ControlledStockRemit = 58
};

// The accounts go into the list of their market, which is Stock or FutOpt.
ITSParam MakeSignCenterParams(SignFunction function, MarketKind market, const std::vector<TradeAccountRec>& accounts);
