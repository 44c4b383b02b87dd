/*
 * Answers the views' configuration questions from the host settings, by footer id and key. Numbers
 * and texts share one lookup, FindValue, which takes the map to search as a member pointer. Texts
 * may then have the page server's address put in, and orders for contracts get their decimals from
 * the symbol data.
 */
#include "host/core/HostConfig.h"

#include "platform/base/Text.h"
#include "platform/quotes/QuoteProxy.h"
#include "simulator/SimulatedBroker.h"

namespace {

constexpr char kPagesPlaceholder[] = "{pages}";

template <class Value>
std::optional<Value> FindValue(const HostSettings& settings, std::map<ConfigKey, Value> ScreenSettings::*values,
                               DWORD footerId, ConfigKey key)
{
    // A value set for every screen wins, even over an entry with a matching footer id.
    if ((settings.everyScreen.*values).contains(key))
        return (settings.everyScreen.*values).at(key);
    for (const std::vector<ScreenSettings>* entries : {&settings.screens, &settings.otherIds}) {
        for (const ScreenSettings& entry : *entries) {
            // Several entries may share a footer id; the search goes on until one of them has the
            // key, with screens before otherIds.
            if (entry.footerId == footerId && (entry.*values).contains(key))
                return (entry.*values).at(key);
        }
    }
    return std::nullopt;
}

} // namespace

int CHostConfig::GetConfigInt(DWORD footerId, ConfigKey key)
{
    // A missing number is reported as kNotConfigured, while a missing text is simply empty.
    return FindValue(m_settings, &ScreenSettings::numbers, footerId, key).value_or(kNotConfigured);
}

CString CHostConfig::GetConfigText(DWORD footerId, ConfigKey key)
{
    const CString text = FindValue(m_settings, &ScreenSettings::texts, footerId, key).value_or("");
    // Asking for the address starts the page server, so it is done only for a text that needs it.
    const bool needsPages = text.find(kPagesPlaceholder) != CString::npos;
    return needsPages ? ReplaceAll(text, kPagesPlaceholder, m_broker.GetPageAddress()) : text;
}

void CHostConfig::ApplyOrderSetting(COrder& order)
{
    // The average of several fills lies between the price steps.
    constexpr int kLeastAverageDecimals = 2;
    // Other orders, and contracts whose symbol is unknown, keep the decimals they came with.
    const std::optional<SymbolInfo> contract = IsFutOpt(order.dealKind) ? LookUpSymbol(order.symbol) : std::nullopt;
    if (!contract)
        return;
    order.priceDecimals = contract->decimals;
    // A contract with 0 decimals still shows its average with 2; one with 3 keeps 3.
    order.matchPriceDecimals = std::max(contract->decimals, kLeastAverageDecimals);
}
