// The cell texts that the Hong Kong order, fill and history grids share.
#pragma once

#include "platform/report/Cell.h"
#include "platform/trade/Order.h"

#include <optional>

// A volume in the order's unit, grouped; "--" for less than one unit when `dashBelowOne`.
CString HKVolumeText(const COrder& order, std::int64_t volume, bool dashBelowOne = true);
// In the order's decimals, grouped; a price of 0 is said as the order's kind of price says it.
CString HKPriceText(const COrder& order, double price);
// The same of a figure that the server may leave without a value: empty for none.
CString HKVolumeText(const COrder& order, std::optional<std::int64_t> volume, bool dashBelowOne = true);
CString HKPriceText(const COrder& order, std::optional<double> price);
// In the order's decimals, grouped; "--" for 0.
CString HKPriceOrDash(const COrder& order, double price);
// To the cent, grouped; "--" for 0.
CString HKAmountText(double amount);
// The name of the order's currency, as the service lists it; the code where it lists none.
CString HKCurrencyName(const COrder& order);
// The settlement currency of a code; empty for an unknown code.
CString HKSettlementText(int code);

// The source of a history's order or fill; one placed in the auction says so.
CString HKSourceText(const CString& source, int priceType);

CellMetrics SideColoredCell(const COrder& order, CString text);
// 買進 or 賣出 in the colour of the side; empty for no side.
CellMetrics HKSideCell(const COrder& order);
CellMetrics PlainCell(CString text);
