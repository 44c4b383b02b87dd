// The user's fee and tax settings of the order estimate, and the settings file that keeps them.
#pragma once

#include "platform/base/Percent.h"
#include "platform/base/Types.h"
#include "platform/trade/Fees.h"

#include <array>
#include <string_view>

struct EstimateSettings
{
    double feeRatio = 6.0;                                          // tenths of the list rate that the broker charges
    int minimumFee = kMinimumBrokerageFee;                          // dollars
    double dayTradeTaxRatio = kDayTradeTaxRate * kPerMillePerWhole; // per mille of a day trade's sale
    double lendingRate = 0.0008;                                    // of a short sale's amount

    bool operator==(const EstimateSettings&) const = default;
};

inline constexpr const char* kEstimateSettingsFile = "StockEstimate.xml";

// The file's text: one element a setting, each with the precision that its box shows.
CString FormatEstimateSettings(const EstimateSettings& settings);

// A setting whose element is missing keeps its value; an element without a value gives the default. A text that is
// not a number reads as what it starts with, so often 0. Nothing changes for a file that is not XML.
EstimateSettings ReadEstimateSettings(std::string_view fileBytes, EstimateSettings settings);

// The texts of the four boxes, in the order of the struct.
using EstimateSettingTexts = std::array<CString, 4>;
EstimateSettingTexts ShowEstimateSettings(const EstimateSettings& settings);
// A box left blank gives the default.
EstimateSettings ReadEstimateSettingTexts(const EstimateSettingTexts& texts);
