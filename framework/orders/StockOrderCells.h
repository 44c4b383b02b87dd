// The texts, colours and sort keys that the grids of stock orders and fills have in common.
#pragma once

#include "platform/report/Cell.h"
#include "platform/trade/Order.h"

class CQvtViewInterface;

inline constexpr COLORREF kSellFirstColor = RGB(0, 212, 0);

// "2026/03/18 09:30:05.123"; empty for the unset time.
CString FormatTimeStamp(CTime time, int milliseconds);

// Whole lots, "2", or for an order that is counted in shares, "1,500股".
CString FormatStockVolume(const COrder& order, std::int64_t volume);
// An order that is counted in shares sorts below one of as many shares in lots.
std::int64_t StockVolumeSortKey(const COrder& order, std::int64_t volume);
// The same where `volume` is all that the order counts.
std::int64_t StockVolumeSortKey(TradeType type, std::int64_t volume);

// "融資買進" in the colour of its side; black for an order that has failed.
CellMetrics StockTypeCell(const COrder& order, bool failed);

// The host's name for the order's channel, or else the server's.
CString GetOrderSourceText(CQvtViewInterface* host, const COrder& order);
