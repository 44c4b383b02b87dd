// Something that a screen has handed to the host, by a call or by a message.
#pragma once

#include "framework/host/ViewInterface.h"

enum class HandoverKind
{
    HostOrder,   // WM_HOST_ORDER: command, orders
    NewOrder,    // WM_HOST_NEW_ORDER: tab, index, one order
    SymbolLink,  // OpenSymbolLink: tab, mode, index, one order or none
    Batch,       // AddOrderBatch: code is its kind; orders
    LinkOrders,  // LinkOrders: code is its kind; orders
    OpenLink,    // WM_HOST_OPEN_LINK: code is the link kind
    TradeTab,    // WM_HOST_TRADE_TAB: tab, index
    Command,     // a command posted to the host's window: code
    QuoteLayout, // WM_FRAME_COMMAND: layout
    FrontTab,    // WM_HOST_FRONT_TAB_CHANGED: the active screen shows another tab in front
};

// Only the fields that its kind names are filled.
struct Handover
{
    HandoverKind kind;
    HostOrderCommand command = {};
    TradeTab tab = {};
    SymbolLinkMode mode = {};
    int index = 0;
    int code = 0;
    QuoteLayout layout = {};
    std::vector<COrder> orders;
};
