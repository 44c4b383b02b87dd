// What the host's configuration files say; host/config/README.md describes them.
#pragma once

#include "framework/host/ReportConfig.h"
#include "host/core/ExpertFilterTabs.h"
#include "host/core/StockFilterTabs.h"
#include "platform/trade/TradeService.h"
#include "platform/trade/WarrantArgv.h"
#include "resources/common/Forms.h"

#include <map>

struct ScreenSettings
{
    CString className;
    // What the host calls it in its list and on its tab: its title, unless screens of two markets share that.
    CString name;
    DWORD viewData = 0;
    DWORD footerId = 0;
    std::optional<int> linkKind;
    std::optional<FooterPage> footer;
    std::map<ConfigKey, int> numbers;
    std::map<ConfigKey, CString> texts;
    // How a run without a user queries the screen.
    CString sampleSymbol;
    ControlId queryButton = IDC_QUERY;
    // The tab that a warrant screen opens with, as if the user had chosen it in the host's filter panel.
    std::optional<CWarrantArgv> warrantFilter;
    // The same for a warrant-by-stock screen.
    std::optional<StockFilterChoice> stockFilter;
    // The same for an expert warrant screen.
    std::optional<ExpertFilterChoice> expertFilter;
};

struct HostSettings
{
    static constexpr int kAllCategories = ~0;

    std::vector<ScreenSettings> screens;  // in the order in which they are listed
    ScreenSettings everyScreen;           // its numbers and texts go before a screen's own
    std::vector<ScreenSettings> otherIds; // configuration that screens read under an id of no screen
    std::map<CString, CString> webParams;
    std::map<CString, CString> orderTexts;
    int notifyCategories = kAllCategories; // of every status: a screen had better refresh once too often
    bool linkedRefresh = true;
    bool autoQueryBlocked = false;

    // Adds the screen, with a footer id of its own, when it has no settings yet.
    ScreenSettings& Screen(const CString& className);
};

// Reads every JSON file of the folder, and adds the screens that none names. Throws std::runtime_error over a fault.
HostSettings LoadHostSettings(const CString& folder);
