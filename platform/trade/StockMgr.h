// The process-wide stock manager: the pool of quote keys, and the windows that hear of quotes and trade events.
#pragma once

#include "platform/base/FlatHashTable.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/quotes/StockKey.h"
#include "platform/trade/TradeNotify.h"

#include <any>
#include <memory>
#include <optional>
#include <tuple>

struct PriceNow
{
    double price = 0;
    CString text = "--";
};

class CStockMgr2
{
public:
    // The pool. Symbols are symbol ids.

    // Keeps the symbol's quotes coming until as many DelPoolStockKey calls; false for an unknown symbol.
    bool AddPoolStockKey(const CString& symbol);
    void DelPoolStockKey(const CString& symbol);
    // Frees the keys that nobody has added.
    void ReclaimPoolStockKey();
    // Null for a symbol that the feed does not know. Use the key at once: ReclaimPoolStockKey may free it.
    CStockKey* GetPoolStockKey(const CString& symbol);
    // A key of the caller's own, outside the pool.
    std::optional<CStockKey> GetNewStockKey(const CString& symbol) const;

    // Each gives 0 without a key.
    static int GetDecimalBase(const CStockKey* key);
    static double GetPriceByField(const CStockKey* key, QuoteField field);
    // The last price, or the reference price before the first trade.
    static PriceNow GetPriceNow(const CStockKey* key);

    // The user's watch lists: the feed's, with the groups that the user filled from the screens.
    std::vector<SymbolList> GetSymbolLists() const;
    // Adds the symbols that the user's list of that name lacks, making the list when there is none, and tells the
    // notify windows. The symbols added; nothing when the groups could not be saved, and then none is added.
    std::optional<std::vector<CString>> AddGroupSymbols(const CString& group, const std::vector<CString>& symbols);
    // The market's symbol groups, such as an underlying's stock futures; nothing for an empty name.
    std::vector<CString> GetGroupSymbols(const CString& group) const;
    // Whole days from today to the symbol's last trading day; 0 without one.
    static int RemainDay(const CStockKey* key);

    // Notify windows.

    void AddNotifyWnd(HWND window);
    void RemoveNotifyWnd(HWND window);
    // Posts WM_REQUERY to every notify window, `sender` included.
    void BroadcastRequery(HWND sender, int kind);

    // For the quote feed: the symbol's key reads the new quote at its next read, and when someone has added it the
    // notify windows get WM_QUOTE_UPDATE.
    void PushQuote(const CString& symbol, QuoteNotice notice = QuoteNotice::Trade);
    // For the trade server: send WM_TRADE_NOTIFY and WM_SERVICE_NOTICE. The windows call ITSObject::LookUp from
    // inside, so the server's book must be up to date first.
    void PushTradeEvent(TradeNotifyKind kind, const TradeNotifyRecord* record);
    void PushServiceNotice(ServiceNoticeCode code, const ServiceNotice& notice);

    void Reset();

private:
    // A quote reads the users, and the key's id and the quote that it holds, which are side by side.
    struct PoolEntry
    {
        int users = 0;
        CStockKey key;
        std::unique_ptr<CQuoteSubscription> subscription = {};
    };

    PoolEntry* FindOrLoad(const CString& symbol);
    template <class Notify>
    void ForEachWindow(Notify notify);

    struct IdOfEntry
    {
        const CString& operator()(const std::unique_ptr<PoolEntry>& entry) const { return entry->key.GetID(); }
    };

    // Each entry on its own, where the keys that the pool has handed out stay while the table grows.
    CFlatTextTable<std::unique_ptr<PoolEntry>, IdOfEntry> m_pool;
    std::vector<HWND> m_windows;
    std::vector<HWND> m_spareWindows; // memory for ForEachWindow's copy
    // WM_QUOTE_UPDATE's arguments, made once and rewritten for each quote that is not pushed from inside another.
    using QuoteUpdate = std::tuple<QuoteNotice, CString>;
    std::any m_quotePayload;
    bool m_pushingQuote = false; // the notify windows are hearing of a quote
    unsigned m_poolFreed = 0;    // counts the times that pool entries were freed, which a quote's windows may do
};

// Never null.
CStockMgr2* StockMgr();
