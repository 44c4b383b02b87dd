// One order bucket: a named tab with the prepared orders that it holds.
#pragma once

#include "framework/buckets/BucketSyncParam.h"
#include "platform/base/Export.h"
#include "platform/trade/Order.h"

#include <map>
#include <vector>

struct XmlElement;

// A stored order carries its key as its text tag, and that is how a copy of it finds it again.
class QV_EXPORT CBucketTabItem
{
public:
    CBucketTabItem();
    CBucketTabItem(CString instrument, BucketType type, CString name);
    CBucketTabItem(const CBucketTabItem&) = delete;
    CBucketTabItem& operator=(const CBucketTabItem&) = delete;
    virtual ~CBucketTabItem();

    const CString& GetTabName() const { return m_name; }
    void ModifyTabName(const CString& name) { m_name = name; }
    const CString& GetTabKey() const { return m_key; }
    void SetTabKey(const CString& key) { m_key = key; }
    int GetActiveTab() const { return m_active; }
    void SetActiveTab(int active) { m_active = active; }
    // Only kept for the host.
    int GetKeepOrder() const { return m_keepOrder; }
    void SetKeepOrder(int keep) { m_keepOrder = keep; }

    bool IsMyGroup(const CString& instrument, BucketType type) const;
    void FillParam(CBucketSyncParam& param) const;

    // Null when there is none.
    std::shared_ptr<COrder> GetOrder(const CString& key) const;
    // In display order.
    std::vector<std::shared_ptr<COrder>> GetOrders() const;
    // Returns the order's key.
    CString AddOrder(COrder order);
    bool DeleteOder(const COrder& order);
    bool ModifyOrder(const COrder& order);
    // The keys that were given out are not given out again.
    void Clear();

    // Appends the tab's element.
    void SaveItem(CString& text) const;
    // Leaves out the orders whose account the active trade service lacks. False, with no orders, for a damaged tab.
    bool LoadItem(const XmlElement& element);

protected:
    CString GenOrderKey();
    CString SetOderKey(COrder order);
    static bool FillAccInfo(COrder& order);

private:
    CString m_instrument;
    BucketType m_type = BucketType::None;
    CString m_name;
    CString m_key;
    int m_active = 0;
    int m_keepOrder = 0;
    std::vector<CString> m_orderKeys; // in display order, those of deleted orders included
    int m_keyCounter = 0;
    std::map<CString, std::shared_ptr<COrder>> m_orders;
};
