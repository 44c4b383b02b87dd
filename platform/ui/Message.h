// Window handles, control ids and typed window messages.
#pragma once

#include "platform/base/Types.h"

#include <any>
#include <tuple>
#include <type_traits>

// Names a window without keeping it alive. A handle is never reused.
enum class HWND : std::uint64_t
{
    None = 0
};

// The id of a control within its form.
enum class ControlId : int
{
    None = 0
};

inline constexpr ControlId IDC_OK{1};
inline constexpr ControlId IDC_CANCEL{2};

// A message number together with the types of its arguments: Message<HWND, int> WM_REQUERY{0x563}.
template <class... Arguments>
struct Message
{
    UINT id = 0;
};

namespace MessageQueue {

// The payload is the tuple of the message's arguments.
LRESULT Send(HWND window, UINT id, const std::any& payload);
bool Post(HWND window, UINT id, std::any payload);

// Whether no posted message or command is waiting for its turn.
bool IsIdle();

} // namespace MessageQueue

// Calls the window's handler now. 0 when the window is gone or has none.
template <class... Arguments>
LRESULT SendMessage(HWND window, Message<Arguments...> message, std::type_identity_t<Arguments>... arguments)
{
    return MessageQueue::Send(window, message.id, std::tuple<Arguments...>(std::move(arguments)...));
}

// The arguments of a message that goes to many windows, made once: MessageQueue::Send(window, message.id, payload).
template <class... Arguments>
std::any MessagePayload(Message<Arguments...> /*message*/, std::type_identity_t<Arguments>... arguments)
{
    return std::tuple<Arguments...>(std::move(arguments)...);
}

// Queues the message, first in first out. It is dropped, payload and all, if the window is gone by its turn.
// False when the window is gone already.
template <class... Arguments>
bool PostMessage(HWND window, Message<Arguments...> message, std::type_identity_t<Arguments>... arguments)
{
    return MessageQueue::Post(window, message.id, std::tuple<Arguments...>(std::move(arguments)...));
}
