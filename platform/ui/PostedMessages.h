// For a measurement of what a message costs with the work that it puts off, and no more.
#pragma once

namespace MessageQueue {

// Runs the posted messages and commands that wait, and nothing else that waits in the event loop: no painting.
void DeliverPosted();

} // namespace MessageQueue
