// The notice by which the windows that show order buckets stay in step.
#pragma once

#include "platform/base/Export.h"
#include "platform/ui/Message.h"

class CBucketTabItem;
struct COrder;

// With an instrument, a type names a group of tabs. What the four types hold is the host's affair.
enum class BucketType
{
    First = 0,
    Second = 1,
    Third = 2,
    Fourth = 3,
    None = 4
};

enum class BucketCommand
{
    AddTab = 0,
    RenameTab = 1,
    DeleteTab = 2, // sent while the tab is still there
    ReorderTabs = 3,
    AddOrder = 4,
    ModifyOrder = 5,
    DeleteOrder = 6, // sent beforehand, even when the deletion then fails
    None = 9
};

class QV_EXPORT CBucketSyncParam
{
public:
    // Out of line, so that the library exports the class.
    CBucketSyncParam();
    CBucketSyncParam(const CBucketSyncParam&);
    CBucketSyncParam& operator=(const CBucketSyncParam&);
    ~CBucketSyncParam();

    BucketCommand command = BucketCommand::None;
    HWND sender = HWND::None;
    CString instrument = {};
    BucketType type = BucketType::None;
    int extra = 0; // the position of an added tab
    CBucketTabItem* tab = nullptr;
    const COrder* order = nullptr;
};

// The notice and what it points to last only for the call.
inline constexpr Message<const CBucketSyncParam*> WM_BUCKET_SYNC{0x5FE};
