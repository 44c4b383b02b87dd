#include "platform/trade/StockMgr.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "platform/trade/SymbolGroups.h"

#include <algorithm>
#include <utility>

CStockMgr2* StockMgr()
{
    static CStockMgr2 manager;
    return &manager;
}

CStockMgr2::PoolEntry* CStockMgr2::FindOrLoad(const CString& symbol)
{
    if (const std::unique_ptr<PoolEntry>* found = m_pool.Find(symbol))
        return found->get();
    std::optional<CStockKey> key = GetNewStockKey(symbol);
    if (!key)
        return nullptr;
    // Filed under the feed's id, which the caller may have spelt otherwise.
    const CString id = key->GetID();
    return m_pool.FindOrAdd(id, [&] { return std::make_unique<PoolEntry>(PoolEntry{.key = std::move(*key)}); }).get();
}

bool CStockMgr2::AddPoolStockKey(const CString& symbol)
{
    PoolEntry* entry = FindOrLoad(symbol);
    if (!entry)
        return false;
    // Every user subscribes, so that each hears the feed's answer with the quote of then.
    if (entry->users++ == 0)
        entry->subscription = std::make_unique<CQuoteSubscription>(std::vector{entry->key.GetID()});
    else
        entry->subscription->AddSubscriber();
    entry->key.UpdateQuote();
    return true;
}

void CStockMgr2::DelPoolStockKey(const CString& symbol)
{
    PoolEntry* entry = FindOrLoad(symbol);
    if (!entry || entry->users == 0)
        return;
    if (--entry->users == 0)
        entry->subscription.reset();
    else
        entry->subscription->RemoveSubscriber();
}

void CStockMgr2::ReclaimPoolStockKey()
{
    ++m_poolFreed;
    m_pool.EraseIf([](const std::unique_ptr<PoolEntry>& entry) { return entry->users == 0; });
}

CStockKey* CStockMgr2::GetPoolStockKey(const CString& symbol)
{
    PoolEntry* entry = FindOrLoad(symbol);
    if (!entry)
        return nullptr;
    // No quotes are pushed for a key that nobody has added.
    if (entry->users == 0)
        entry->key.UpdateQuote();
    return &entry->key;
}

std::optional<CStockKey> CStockMgr2::GetNewStockKey(const CString& symbol) const
{
    std::optional<SymbolInfo> info = LookUpSymbol(symbol);
    return info ? std::optional(CStockKey(std::move(*info))) : std::nullopt;
}

int CStockMgr2::GetDecimalBase(const CStockKey* key)
{
    return key ? key->GetDecimalBase() : 0;
}

double CStockMgr2::GetPriceByField(const CStockKey* key, QuoteField field)
{
    return key ? key->GetNumber(field) : 0;
}

PriceNow CStockMgr2::GetPriceNow(const CStockKey* key)
{
    for (const QuoteField field : {QuoteField::LastPrice, QuoteField::ReferencePrice}) {
        if (const double price = GetPriceByField(key, field); price > 0)
            return {price, key->GetFieldString(field)};
    }
    return {};
}

namespace {

CString SymbolGroupsPath()
{
    return JoinPath(UserDataFolder(), kSymbolGroupsFile);
}

} // namespace

std::vector<SymbolList> CStockMgr2::GetSymbolLists() const
{
    const std::shared_ptr<IQuoteFeed> feed = GetQuoteFeed();
    return MergeSymbolGroups(feed ? feed->GetSymbolLists() : std::vector<SymbolList>(),
                             LoadSymbolGroups(SymbolGroupsPath()));
}

std::optional<std::vector<CString>> CStockMgr2::AddGroupSymbols(const CString& group,
                                                                const std::vector<CString>& symbols)
{
    const CString path = SymbolGroupsPath();
    std::vector<SymbolList> groups = LoadSymbolGroups(path);
    std::vector<CString> added = ::AddGroupSymbols(groups, GetSymbolLists(), group, symbols);
    if (added.empty())
        return added;
    if (!SaveSymbolGroups(path, groups))
        return std::nullopt;
    PushServiceNotice(ServiceNoticeCode::SymbolDataChanged, {.symbolData = SymbolData::WatchLists});
    return added;
}

std::vector<CString> CStockMgr2::GetGroupSymbols(const CString& group) const
{
    const std::shared_ptr<IQuoteFeed> feed = GetQuoteFeed();
    return feed && !group.empty() ? feed->GetGroupSymbols(group) : std::vector<CString>();
}

int CStockMgr2::RemainDay(const CStockKey* key)
{
    if (!key || !key->GetInfo().expiry.IsSet())
        return 0;
    const std::optional<CTime> today = CTime::FromNumbers(Clock::Now().GetDateNumber());
    const std::optional<CTime> last = CTime::FromNumbers(key->GetInfo().expiry.GetDateNumber());
    if (!today || !last)
        return 0;
    return static_cast<int>((last->GetTime() - today->GetTime() + CTime::kSecondsPerDay / 2) / CTime::kSecondsPerDay);
}

void CStockMgr2::AddNotifyWnd(HWND window)
{
    if (std::ranges::count(m_windows, window) == 0)
        m_windows.push_back(window);
}

void CStockMgr2::RemoveNotifyWnd(HWND window)
{
    std::erase(m_windows, window);
}

// A handler may add and remove windows, its own included; so the windows are those of a copy, which reuses the memory
// of the copy before it (a quote is sent this way, many times a second).
template <class Notify>
void CStockMgr2::ForEachWindow(Notify notify)
{
    std::vector<HWND> windows = std::move(m_spareWindows);
    windows.assign(m_windows.begin(), m_windows.end());
    for (const HWND window : windows) {
        if (std::ranges::count(m_windows, window) > 0)
            notify(window);
    }
    m_spareWindows = std::move(windows);
}

void CStockMgr2::BroadcastRequery(HWND sender, int kind)
{
    ForEachWindow([&](HWND window) { PostMessage(window, WM_REQUERY, sender, kind); });
}

void CStockMgr2::PushQuote(const CString& symbol, QuoteNotice notice)
{
    const std::unique_ptr<PoolEntry>* found = m_pool.Find(symbol);
    if (!found)
        return;
    PoolEntry& entry = **found;
    entry.key.ForgetQuote(); // read anew when it is next read
    if (entry.users == 0)
        return;
    // The payload is made once and rewritten for each quote, which comes many times a second; a quote pushed while
    // the windows still hear of another has one of its own.
    std::any nested;
    std::any& payload = m_pushingQuote ? nested : m_quotePayload;
    if (!payload.has_value()) {
        payload = MessagePayload(WM_QUOTE_UPDATE, notice, symbol);
    } else {
        auto& [lastNotice, lastSymbol] = std::any_cast<QuoteUpdate&>(payload);
        lastNotice = notice;
        lastSymbol = symbol;
    }
    const bool outer = !std::exchange(m_pushingQuote, true);
    const unsigned freed = m_poolFreed;
    ForEachWindow([&](HWND window) { MessageQueue::Send(window, WM_QUOTE_UPDATE.id, payload); });
    if (outer)
        m_pushingQuote = false;
    // What the windows read of the quote they have read: a key that held on to it until the next quote would have
    // the feed copy the whole quote to change it. The key reads the quote again when it is next read.
    if (m_poolFreed == freed)
        entry.key.ForgetQuote();
}

void CStockMgr2::PushTradeEvent(TradeNotifyKind kind, const TradeNotifyRecord* record)
{
    ForEachWindow([&](HWND window) { SendMessage(window, WM_TRADE_NOTIFY, kind, record); });
}

void CStockMgr2::PushServiceNotice(ServiceNoticeCode code, const ServiceNotice& notice)
{
    ForEachWindow([&](HWND window) { SendMessage(window, WM_SERVICE_NOTICE, code, notice); });
}

void CStockMgr2::Reset()
{
    ++m_poolFreed;
    m_pool.clear();
    m_windows.clear();
}
