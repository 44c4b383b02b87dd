// The criteria of a warrant folder, which the host's filter panel sends to the folder screen.
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/Message.h"

// What a folder asks the server for, and how its rows are priced. The bounds are kept as the user typed them.
struct FolderCriteria
{
    CString account;
    CString brokerName;
    CString brokerId;
    int warrantKind = 0; // 0 all, 2 puts, any other calls
    CString remainDaysFrom;
    CString remainDaysTo;
    CString outstandingFrom;
    CString outstandingTo;
    CString impliedVolFrom;
    CString impliedVolTo;
    CString callLeverFrom;
    CString callLeverTo;
    CString putLeverFrom;
    CString putLeverTo;
    CString priceFrom;
    CString priceTo;
    CString pdRatioFrom;
    CString pdRatioTo;
    int buyPriceType = 0;
    double buyPrice = 0;
    int buyVolume = 0;
    CString symbol; // the underlying; empty for every underlying

    bool operator==(const FolderCriteria&) const = default;
};

// From the host to the folder screen, with kWarrantHostTag: new criteria for the folder shown.
inline constexpr Message<int, FolderCriteria> WM_FOLDER_HOST_CRITERIA{0x5DB};
