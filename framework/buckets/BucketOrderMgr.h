// The host's order buckets: all their tabs, their file, and the windows that hear of every change.
#pragma once

#include "framework/buckets/BucketTabItem.h"
#include "platform/base/Export.h"

// A window may call back into the manager while it handles a notice.
class QV_EXPORT CBucketOrderMgr
{
public:
    static constexpr int kMaxTabsInGroup = 30;

    CBucketOrderMgr();
    CBucketOrderMgr(const CBucketOrderMgr&) = delete;
    CBucketOrderMgr& operator=(const CBucketOrderMgr&) = delete;
    virtual ~CBucketOrderMgr();

    // A window that is registered twice gets every notice twice.
    void AddNotifyWnd(HWND window);
    void DelNotifyWnd(HWND window);

    // Tabs. A pointer to one is good until it is deleted or a file is loaded.

    // The position counts from the group's first tab. Null when the group is full.
    CBucketTabItem* AddTab(HWND sender, const CString& instrument, BucketType type, int position, const CString& name);
    bool DelTab(HWND sender, const CString& tabKey);
    bool ChangeTabName(HWND sender, const CString& tabKey, const CString& name);
    // The group's tabs in their new order; a null entry keeps its place. False when that would lose a tab.
    bool ChangeTabOrder(HWND sender, const CString& instrument, BucketType type,
                        const std::vector<CBucketTabItem*>& tabs);
    // Of two tabs that a file gave the same key, the later.
    CBucketTabItem* GetTab(const CString& tabKey) const;
    std::vector<CBucketTabItem*> GetTabGroupItem(const CString& instrument, BucketType type) const;
    bool FindDuplicate(const CString& name, BucketType type, const CString& instrument) const;
    // The last standard name when all are taken; empty for a type that has none.
    CString FindUnuseTabMame(const CString& instrument, BucketType type) const;
    // These two send no notice. An index outside the group leaves none of its tabs active.
    bool SetActiveTab(const CString& instrument, BucketType type, int index);
    bool SetKeepOrder(const CString& tabKey, int keep);

    // Orders.

    // Stores a copy and returns its key; nothing without a sender or such a tab.
    std::optional<CString> AddOrder(HWND sender, const CString& tabKey, const COrder& order);
    bool DelOrder(HWND sender, const CString& tabKey, const COrder& order);
    bool ModifyOrder(HWND sender, const CString& tabKey, const COrder& order);

    // Sends one notice, with those of the arguments that the command carries. False without a tab.
    bool SyncData(HWND sender, BucketCommand command, CBucketTabItem* tab, const COrder* order = nullptr,
                  int extra = 0);

    // From the host's number for a kind of bucket to its second numbering (0 when unknown), and to the bucket type.
    static int ConvertType(int hostKind);
    static BucketType ToBucketType(int hostKind);

    // The file.

    // Without a path, where LoadXml looked. A failure leaves the old file whole.
    bool SaveXml(const CString& path = {}) const;
    // Replaces all tabs, without a notice. Call it once the trade service has its accounts: other orders are dropped.
    bool LoadXml(const CString& folder);

protected:
    void SendCmd(const CBucketSyncParam& param) const;
    void Clear();

private:
    using Tabs = std::vector<std::shared_ptr<CBucketTabItem>>;

    // The end of the list for a group without tabs.
    size_t FindGroupStart(const CString& instrument, BucketType type) const;
    // Keeps the tab alive, whatever the windows do about a notice.
    std::shared_ptr<CBucketTabItem> Hold(const CBucketTabItem* tab) const;

    CString m_path;
    Tabs m_tabs; // of all groups, in display order
    std::vector<HWND> m_windows;
};
