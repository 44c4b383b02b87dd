// What an account holds at this moment: the positions that the day began with, moved by the fills of the order book.
#pragma once

#include "platform/proxy/OpenInterestQuery.h"
#include "simulator/Service.h"

// What is still open of one trade, valued at the last price. Amounts are in the symbol's currency.
struct OpenPosition
{
    SymbolInfo symbol;
    OrderType kind = OrderType::Cash; // Cash, Margin, Short or DayTradeShort
    int tradeDate = 0;
    CString orderNo = {};
    double price = 0;
    std::int64_t originalShares = 0;
    std::int64_t shares = 0;
    std::int64_t soldBefore = 0; // of the original shares, by the sales before the day

    double lastPrice = 0;
    double marketValue = 0;
    double outlay = 0; // the customer's own money in it
    double ownFunds = 0;
    double loanOrCollateral = 0;
    double interest = 0;
    double shortFee = 0; // the lending fee of a short sale, held back from its collateral
    double profit = 0;   // after the fees and tax of closing it now
};

// The part of a lot's buying fee, at its price, that the shares still held bear: a lot sold in part keeps only that.
double HeldBuyingFee(const OpenPosition& position);
// The part of it that the lot's shares from `from` to `to` bear, counted from its first share: the shares sold
// first take the first part.
double LotFeePart(const OpenPosition& lot, std::int64_t from, std::int64_t to);

// Cash, Margin or Short, whoever lends and however a day trade began.
OrderType PositionKindOf(OrderType type);

// A fill closes the oldest positions first.
std::vector<OpenPosition> OpenPositionsOf(const ServiceCall& call, const CString& accountId);

// What a closing fill took from the positions: the shares, and what they had been traded for.
struct ClosedShares
{
    std::int64_t shares = 0;
    double boughtAmount = 0;
    double boughtFee = 0; // their part of the buying fees of the positions taken from
    int tradeDate = 0;    // of the oldest position taken from
    CString orderNo = {};
};

// Of the day's stock orders of the account that closed positions, by order id.
std::map<CString, ClosedShares> ClosedSharesOf(const ServiceCall& call, const CString& accountId);

// The sales before the day that took from an opening holding: their shares came out of its oldest lot.
std::vector<BookOrder> PastClosesOf(const Customer::Position& opening);

// The oldest position that an opening holding makes up: the one that sales before the day took from.
std::optional<OpenPosition> OldestLot(const ServiceCall& call, const Customer::Position& opening);

// The open positions of the request's futures account, one entry a trade day and side, as the open-interest
// query lists them; a price is per contract. None for any other account.
std::vector<KXP_TFX_QUERYOI_REC> FuturesPositionsOf(const ServiceCall& call);

// What a point of a contract's price is worth: 200 dollars for the index future, ten ounces for gold.
double ContractMultiplierOf(const CString& symbol);
bool IsOptionContract(const CString& symbol);

// The broker's fee on a number of contracts, and the exchange's tax on what a trade of them is worth.
double FuturesFeeOn(const CString& symbol, int lots);
double FuturesTaxOn(const CString& symbol, double value);

// What the futures account's closes of that trade date made in points by their contracts' sizes, before fees and
// taxes, of the contracts in that currency.
double FuturesOffsetGainOn(const ServiceCall& call, int date, const CString& currency);
