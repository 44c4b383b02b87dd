// The trading library's services for warrants: which symbols are warrants and of what, and the delayed
// immediate-or-cancel timers that it runs for an account.
#pragma once

#include "platform/trade/Order.h"

#include <optional>
#include <vector>

enum class WarrantType
{
    Call = 3,
    Put = 4
};

struct WarrantOfStock
{
    CString underlying; // symbol id
    WarrantType type;
};

// An armed timer: what it fires with lies outside this library.
struct DelayIocTimer
{
    COrder account; // only the account fields are set
    CString key;    // the window that armed it
    int delay = 0;
};

class CServiceCenter
{
public:
    // Nothing for a symbol that is no warrant the feed knows. A put's code ends in "P".
    std::optional<WarrantOfStock> IsValidWarrStock(const CString& symbol) const;

    void SetDelayIOCTimer(const COrder& account, const CString& key, int delay);
    const std::vector<DelayIocTimer>& GetDelayIOCTimers() const { return m_timers; }
    void Reset() { m_timers.clear(); }

private:
    std::vector<DelayIocTimer> m_timers;
};

// Never null.
CServiceCenter* ServiceCenter();
