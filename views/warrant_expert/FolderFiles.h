// The two files of the warrant folders: the settings file, with the folders, their criteria and the columns shown,
// and one data file a folder, with the rows that it last found and the user's prices, volumes and ticks.
#pragma once

#include "framework/host/FolderCriteria.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxFolders = 10;
inline constexpr const char* kFolderSettingFile = "WarrFolderSetting.xml";
inline constexpr const char* kFolderDataName = "WarrFolderData";

// One folder tab.
struct FolderSetting
{
    int number = 0;
    CString name;
    std::optional<FolderCriteria> criteria; // none for a folder whose view has no criteria

    bool operator==(const FolderSetting&) const = default;
};

struct FolderSettings
{
    // None for a folder whose element the file lacks: it gets the default caption and number.
    std::vector<std::optional<FolderSetting>> folders;
    // None where the file names no columns; the screen then keeps its own.
    std::optional<std::vector<int>> columns;
};

// The three folders of a first start, or of a file that cannot be used.
std::vector<FolderSetting> DefaultFolders();
CString DefaultFolderName(int number);

CString FormatFolderColumns(std::span<const int> columns);
std::vector<int> ParseFolderColumns(const CString& text);

std::string FolderSettingsBytes(std::span<const FolderSetting> folders, std::span<const int> columns);
// A missing or damaged file, or one of fewer than one folder, gives the defaults; more than kMaxFolders are cut.
FolderSettings ParseFolderSettings(std::optional<std::string_view> bytes);

// The rows of a folder, as the grid holds them.
struct FolderRow
{
    CString symbol; // with its market: "030001.TW"
    CString name;
    std::int64_t orderVolume = 0; // shares
    CString baseSymbol;
    int priceKind = 0;
    double price = 0;
    bool checked = false;
    CString symbolText;
    bool priceTextMode = false; // the price cell shows a text in place of a number
    double priceValue = 0;
    CString priceText;
    std::int64_t buyLots = 0;
    CString dealPrice;
    CString ratio;
    CString remainDays;
    CString leverage;
    CString impliedVol;
    CString moneyness;
    CString kind;
    CString target;
    CString strike;
    CString bidImpliedVol;
    CString askImpliedVol;

    bool operator==(const FolderRow&) const = default;
};

struct FolderData
{
    bool allChecked = false;
    std::optional<CString> account; // none: the account list stays as it is
    std::vector<FolderRow> rows;
};

// Empty for a folder without a number.
CString FolderDataPath(const CString& folder, int number);
std::string FolderDataBytes(const FolderData& data);
// Nothing for a missing or damaged file.
std::optional<FolderData> ParseFolderData(std::string_view bytes);

// Written beside the file and renamed over it: true only once the new file stands whole.
[[nodiscard]] bool SaveFolderSettings(const CString& path, std::span<const FolderSetting> folders,
                                      std::span<const int> columns);
[[nodiscard]] bool SaveFolderData(const CString& path, const FolderData& data);
