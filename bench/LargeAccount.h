// A market and replies far larger than the samples. They are the same in every run.
#pragma once

#include "simulator/Customer.h"
#include "simulator/OrderBook.h"
#include "simulator/SimulatedFeed.h"

inline constexpr const char* kAccount = Customer::kMainAccount;
inline constexpr int kMarketSize = 20'000;
inline constexpr int kStatementDays = 60;

// Lists kMarketSize stocks beside the sample ones.
void ListLargeMarket(CSimulatedFeed& feed);
SymbolInfo MarketStock(int index);
double MarketPrice(int index);

// Adds orders in a stock for every five of them; every third order is filled.
void EnterOrders(COrderBook& book, int count);

// Trades, in a stock for every five rows, and in no order of stocks.
CString FillHistoryReply(int rows);
CString StatementReply(int rows);
CString OrdersReply(int rows);

// Today's order book of the order estimate: a bought and filled order in a stock for each entry, and a sale of part
// of it in every other one. The orders and their fills are two replies.
void EnterEstimateOrders(COrderBook& book, int entries);
CString EstimateOrdersReply(int entries);
CString EstimateFillsReply(int entries);

// A stock for each row.
CString QuotasReply(int rows);
// Futures positions of the futures account, each on a contract of its own that follows a listed stock's quotes and is
// worth what an index future is.
CString OpenInterestReply(int rows);
inline constexpr double kOpenInterestMultiplier = 200;
int OpenInterestQuantity(int row);
double OpenInterestPrice(int row);
CString DayTradesReply(int rows);
CString HoldingsReply(int rows);
CString PositionsReply(int rows);
// Today's orders of the Hong Kong account, a row each.
CString HKOrdersReply(int rows);
