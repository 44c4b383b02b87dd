// How a window learns that its request has been answered.
#pragma once

#include "platform/proxy/RequestIds.h"
#include "platform/ui/Message.h"

struct RequestContext
{
    HWND view = HWND::None;
    RequestIds ids = {};
};

// `message` is posted to `window` with `context`.
struct RequestNotify
{
    HWND window;
    Message<RequestContext> message;
    RequestContext context;
};
