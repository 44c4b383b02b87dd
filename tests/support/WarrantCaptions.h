// The captions of the warrant grids' columns, by which the warrant screens' tests find their cells.
#pragma once

namespace warrant_captions {

inline constexpr const char* kSelect = "選取";
inline constexpr const char* kSymbol = "商品";
inline constexpr const char* kSide = "買賣別";
inline constexpr const char* kAccount = "帳號";
inline constexpr const char* kPrice = "委託價";
inline constexpr const char* kLots = "張數";          // the agent's and the first by-stock generation's
inline constexpr const char* kOrderVolume = "委託量"; // the expert's and the second by-stock generation's
inline constexpr const char* kAmount = "金額(萬)";
inline constexpr const char* kTradeValue = "價金(萬)";
inline constexpr const char* kLeft = "剩餘";
inline constexpr const char* kBid1 = "買一價";
inline constexpr const char* kAsk1 = "賣一價";
inline constexpr const char* kProfit = "損益";

} // namespace warrant_captions
