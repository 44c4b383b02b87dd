// The host's configuration of screens and orders. Without one, nothing is configured.
#pragma once

#include "platform/base/Export.h"
#include "platform/trade/Order.h"
#include "platform/trade/TradeAccount.h"

#include <array>
#include <optional>
#include <vector>

enum class ConfigKey
{
    MonthsBack = 1,    // how far back a query may reach
    PageAddress = 2,   // text
    List = 4,          // text, split at ',' or ';'
    MaxSpanMonths = 5, // between the from and to dates
    ViewOption = 6,
};

inline constexpr int kNotConfigured = -1;

// Sets of the bits of GetNotifyCategories that views follow. Which report falls in which category is the host's
// business.
// The category of the reports of fills.
inline constexpr int kFillCategory = 4;
// The reports that change what a stock account holds or may order.
inline constexpr int kStockPositionCategories = 5;
// Every report of an order or a fill.
inline constexpr int kEveryOrderCategory = 7;

// The host's default way of entering one kind of order. The numbers are the host's own business.
struct OrderSetting
{
    CString name;
    CString defaultText;
    std::array<int, 12> options{11, 4, 3, 3, 3, 1, 0, 0, 0, 0, 2, 0};
};

class QV_EXPORT IActReportConfig
{
public:
    virtual ~IActReportConfig() = default;

    virtual int GetConfigInt(DWORD footerId, ConfigKey key) = 0;
    virtual CString GetConfigText(DWORD footerId, ConfigKey key) = 0;
    // The notification categories, as a bit set, that a status of an order or account belongs to.
    virtual int GetNotifyCategories(MarketKind market, int status) = 0;

    virtual bool HasOrderSetting(const COrder& order, bool hongKong) = 0;
    // True when it filled the setting.
    virtual bool GetDefaultOrderSetting(int key, OrderSetting& setting) = 0;
    virtual void ApplyOrderSetting(COrder& order) = 0;
    virtual void ApplyOrderSetting2(COrder& order) = 0;
};
