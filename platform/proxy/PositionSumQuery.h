// The typed query of a futures account's positions summed by contract, with what the day has done to them.
#pragma once

#include "platform/proxy/OpenInterestQuery.h"

// The widths, in Big5 bytes, that the texts of a summed position hold.
inline constexpr size_t kSummedSymbolBytes = 19;
inline constexpr size_t kSummedNameBytes = 47;
inline constexpr size_t kSummedCurrencyBytes = 7;

// Contracts bought and sold.
struct BuySellQuantities
{
    int buy = 0;
    int sell = 0;
};

// One contract, or one combination of two, with its quantities: held from the day before, in today's orders still
// open, and filled today; and what is held now.
struct KXP_TFX_POSITIONSUM_REC
{
    KXP_TTType kind = KXP_TTType::Futures; // a combination of two legs for OptionCombo and FuturesSpread
    CString symbol = {};
    CString name = {};
    BuySellQuantities carried = {};
    BuySellQuantities ordered = {};
    BuySellQuantities filled = {};
    BuySellQuantities position = {}; // long and short
    double averageLong = 0;
    double averageShort = 0;
    double amount = 0; // in the position's currency
    CString symbol2 = {};
    CString name2 = {};
    KXP_BSType side2 = KXP_BSType::None;
    int quantity2 = 0;
    double average2 = 0;
    CString currency = {};
    double referencePrice = 0;
    double referencePrice2 = 0;

    void Fields(CFieldVisitor& field);
};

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
