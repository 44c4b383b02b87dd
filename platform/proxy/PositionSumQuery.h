// The typed query of a futures account's positions summed by contract, with what the day has done to them.
#pragma once

#include "platform/proxy/OpenInterestQuery.h"

#include <optional>

// The widths, in Big5 bytes, that the texts of a summed position hold.
inline constexpr size_t kSummedSymbolBytes = 19;
inline constexpr size_t kSummedNameBytes = 47;
inline constexpr size_t kSummedCurrencyBytes = 7;

// Contracts bought and sold.
template <class Count>
struct BuySellCounts
{
    Count buy = 0;
    Count sell = 0;
};
using BuySellQuantities = BuySellCounts<int>;

// One contract, or one combination of two, with its quantities: held from the day before, in today's orders still
// open, and filled today; and what is held now. The server writes every figure; the screen reads them as figures that
// may have no value, so that a field the reply leaves empty is shown as none and counted nowhere.
template <class Count, class Figure>
struct PositionSum
{
    KXP_TTType kind = KXP_TTType::Futures; // a combination of two legs for OptionCombo and FuturesSpread
    CString symbol = {};
    CString name = {};
    BuySellCounts<Count> carried = {};
    BuySellCounts<Count> ordered = {};
    BuySellCounts<Count> filled = {};
    BuySellCounts<Count> position = {}; // long and short
    Figure averageLong = 0;
    Figure averageShort = 0;
    Figure amount = 0; // in the position's currency
    CString symbol2 = {};
    CString name2 = {};
    KXP_BSType side2 = KXP_BSType::None;
    Count quantity2 = 0;
    Figure average2 = 0;
    CString currency = {};
    Figure referencePrice = 0;
    Figure referencePrice2 = 0;

    void Fields(CFieldVisitor& field);
};

using KXP_TFX_POSITIONSUM_REC = PositionSum<int, double>;
using PositionSumFigures = PositionSum<std::optional<int>, std::optional<double>>;

struct KXP_TFX_POSITIONSUM_INFO
{
    bool automatic = false; // not started by the user
};

inline constexpr const char* kServiceTFXPositionSum = "TFXPositionSum";
std::shared_ptr<ITSRequest> KXPRequest_TFXPositionSum(const std::shared_ptr<ITSObject>& object,
                                                      const KXP_TFX_POSITIONSUM_INFO& info);
// The texts are cut to what a record holds, on a character boundary.
std::optional<std::vector<KXP_TFX_POSITIONSUM_REC>> KXPResult_TFXPositionSum(const ITSResult& result);
std::optional<std::vector<KXP_TFX_POSITIONSUM_REC>> ReadPositionSums(const CString& reply);
// The same reply, each figure as it is given or none.
std::optional<std::vector<PositionSumFigures>> ReadPositionSumFigures(const CString& reply);
