// The tab types of the two generations of the warrant-by-stock screen: what each is called, which strip and pane
// class it opens, and whether its pane buys, sells or switches.
#pragma once

#include "platform/base/Types.h"

#include <span>

namespace warr_stock {

enum class PaneMode
{
    Buy = 0,
    Sell = 1,
    Switch = 2,
};

enum class Strip
{
    First,
    Second,
};

struct TabType
{
    int type;
    const char* text;
    Strip strip;
    const char* paneClass;
    PaneMode mode;
};

// An unknown type opens the generation's first entry's pane with no type text.
struct TabTypeTable
{
    std::span<const TabType> types;
    const char* defaultPaneClass;
};

extern const TabTypeTable kFirstGenerationTypes;
extern const TabTypeTable kSecondGenerationTypes;

TabType FindTabType(const TabTypeTable& table, int type);

// The underlying's name and the type text; "全部 " and the type text when the filter names no underlying.
CString StockTabCaption(const CString& underlying, const CString& underlyingName, const TabType& type);

} // namespace warr_stock
