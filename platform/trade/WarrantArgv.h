// One tab's warrant filter: what the host's filter panel chose, and what a pane writes back when its tabs are saved.
#pragma once

#include "platform/base/Types.h"

#include <array>
#include <optional>

struct XmlElement;

enum class WarrantTabKind
{
    BuyCall = 1,
    BuyPut = 2,
    SellCall = 3,
    SellPut = 4
};

inline constexpr int kPresetCount = 10;
inline constexpr int kPresetTexts = 19;
inline constexpr int kFuturesSettings = 8;
inline constexpr int kFuturesTexts = 5;

// The places of the stock-future settings.
namespace FuturesSetting {
inline constexpr size_t NearMonth = 0; // the near month's future is listed
inline constexpr size_t NextMonth = 1;
inline constexpr size_t BoughtLevels = 2; // levels walked for futures bought, and sold
inline constexpr size_t SoldLevels = 3;
inline constexpr size_t TotalCap = 4; // units of 10,000
inline constexpr size_t SingleCap = 5;
inline constexpr size_t Multiplier = 6; // shares a contract
inline constexpr size_t SubtypeMultiplier = 7;
} // namespace FuturesSetting

namespace FuturesText {
inline constexpr size_t Account = 0;
inline constexpr size_t BoughtSpreadLow = 1;
inline constexpr size_t BoughtSpreadHigh = 2;
inline constexpr size_t SoldSpreadLow = 3;
inline constexpr size_t SoldSpreadHigh = 4;
} // namespace FuturesText

// A saved set of bounds that takes the place of the tab's own.
struct WarrantPreset
{
    std::array<CString, kPresetTexts> texts{};
    int tickLimit = 0;
};

struct CWarrantArgv
{
    CString account; // the all-accounts text with `allAccounts` set means every account
    bool allAccounts = false;
    CString underlying; // without ".TW"; empty: all underlyings
    CString underlyingName;
    int tabKind = 0;
    bool immediateOrCancel = false; // "(I)" in the caption; a buy tab sends IOC after its first run
    bool multiUnderlying = false;
    CString underlyingList; // ";"-separated, for several underlyings
    int origin = 0;         // who opened the tab; carried and logged only

    // Issuers: the ids asked for, the limits "id-limit;", and the picker's caption.
    CString issuerIds;
    CString issuerCaps;
    CString issuerCaption;

    // Bounds of the query, texts as typed.
    CString remainDayFrom, remainDayTo;
    CString priceDiffRatioFrom, priceDiffRatioTo;
    CString outstandingFrom, outstandingTo;
    CString impliedVolFrom, impliedVolTo;
    CString warrantPriceFrom, warrantPriceTo;
    CString callLeverFrom, callLeverTo;
    CString putLeverFrom, putLeverTo;

    // The pick.
    CString spreadLow, spreadHigh; // per cent
    CString leverPerSpreadLow;     // of a level
    CString referenceRatioBound;   // above it a row has no cap
    int totalCap = 0;              // units of 10,000
    int singleCap = 0;
    int volumeRatioLimit = 0; // ask volume over bid volume; 0: none
    int spareValue = 0;       // carried only
    int priceLevels = 1;
    char afterStart = 0; // 'C': close the tab after a confirmed start
    int buyVolume = -1;  // trading units of one row; -1: none
    CString allotText;
    CString spreadAdd;         // the upper spread bound of an appended IOC
    CString targetSpreadRatio; // the underlying's spread limits
    int targetSpreadTicks = 0;
    int delayIoc = 0;
    int autoIocSource = 0; // carried only

    // Stock futures of the underlying.
    bool stockFutures = false;
    bool futuresOnly = false;
    std::array<int, kFuturesSettings> futures{};
    std::array<CString, kFuturesTexts> futuresTexts{}; // account, then spread bounds bought and sold

    int preset = 0; // 0: the tab's own bounds
    std::array<int, kPresetCount> presetFlags{};
    std::array<WarrantPreset, kPresetCount> presets{};

    // The sell side.
    CString textSetting;
    std::array<int, 3> sellSettings{};
    bool autoSend = false;
    int sellRatio = 1;
    int profitDirection = 0;
    CString profitLimit;
    CString candidateList;

    bool IsBuyKind() const { return tabKind <= static_cast<int>(WarrantTabKind::BuyPut); }

    // One element that LoadArgv reads back whole.
    XmlElement SaveArgv() const;
    bool LoadArgv(const XmlElement& element);
};

// The element name of one tab in the settings file.
inline constexpr const char* kWarrantArgvElement = "Argv";
