// The host's answers to the views' questions about their configuration.
#pragma once

#include "host/core/HostSettings.h"

class CSimulatedBroker;

class CHostConfig : public IActReportConfig
{
public:
    CHostConfig(const HostSettings& settings, CSimulatedBroker& broker) : m_settings(settings), m_broker(broker) {}

    int GetConfigInt(DWORD footerId, ConfigKey key) override;
    CString GetConfigText(DWORD footerId, ConfigKey key) override;
    int GetNotifyCategories(MarketKind, int) override { return m_settings.notifyCategories; }

    // This host keeps no order settings, so an order stays as its screen made it, but for the decimals of a contract.
    bool HasOrderSetting(const COrder&, bool) override { return false; }
    bool GetDefaultOrderSetting(int, OrderSetting&) override { return false; }
    void ApplyOrderSetting(COrder& order) override;
    void ApplyOrderSetting2(COrder&) override {}

private:
    const HostSettings& m_settings;
    CSimulatedBroker& m_broker;
};
