// The money figures of a warrant sale and of a capped buy, as the user reads them.
#pragma once

#include <optional>

// Below this loss (per cent, as shown at two decimals) a sale waits for the user's yes.
inline constexpr double kLossConfirmPercent = -10.0;

// The profit or loss of a sale at `price` against the cost price, per cent; nothing without a cost.
std::optional<double> ProfitPercent(double price, double cost);

// Whether a sale at the price loses 10 % or more of the cost, judged on the figure the user sees: a cost of 1.00
// and a price of 0.90 shows -10.00 % and asks, though in doubles it is a hair above.
bool SaleNeedsLossConfirmation(double price, double cost);

// The whole lots of 1,000 shares that an amount in units of 10,000 buys at the price. A quotient that decimals make a
// hair short of a whole number (11 x 10 / 1.10) counts as that number. 0 for a price that is not above 0.
int LotsWithinAmount(double amount, double price);
