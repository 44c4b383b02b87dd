// The window messages between the views and the host.
#pragma once

#include "platform/trade/Order.h"
#include "platform/ui/Message.h"

#include <vector>

enum class HostOrderCommand
{
    OpenLinkedScreen = 0, // from the host to a view
    ShowInOrderTab = -14,
    FillOrderEntry = -22,
    FillQuickOrder = -25,
};

// The host's pages of order entry.
enum class TradeTab
{
    Stock = 0,
    FixedPrice = 4,
    OddLot = 5,
    Emerging = 11
};

// Some messages give a trade tab as a panel number, which is this much higher.
inline constexpr int kTradePanelBase = 500;

enum class FrameCommand
{
    SelectQuoteLayout = 53
};
enum class QuoteLayout
{
    Listed = 1,
    Emerging = 2
};

// To the host: one order to enter. From the host: the orders of a link that it follows to this view.
inline constexpr Message<HostOrderCommand, std::vector<COrder>> WM_HOST_ORDER{0x537};
// To the host's window: the panel number to switch to, and the index of the tab to select there.
inline constexpr Message<int, int> WM_HOST_TRADE_TAB{0x5C2};
// To the host's window: an order to go on with, for that trade tab and tab index.
inline constexpr Message<TradeTab, int, COrder> WM_HOST_NEW_ORDER{0x55F};
// To the top-level frame, before a symbol link is opened.
inline constexpr Message<FrameCommand, QuoteLayout> WM_FRAME_COMMAND{0x531};
// To the parent of a view's parent: open the screen of that link kind within the same frame.
inline constexpr Message<int> WM_HOST_OPEN_LINK{0x5DD};
// To the parent of a view's parent: the view shows another tab in front, and what the host shows of it follows.
inline constexpr Message<> WM_HOST_FRONT_TAB_CHANGED{0x5D9};
// From the host: its current trade tab has changed.
inline constexpr Message<> WM_TRADE_TAB_CHANGED{0x5F3};
