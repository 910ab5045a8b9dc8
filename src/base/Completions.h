#pragma once

// How other threads answer. They get plain values and never touch an Object or an Event; what they have to say is
// posted here and runs on the main thread at the start of a frame, in the order of posting.

#include "base/Object.h"

#include <functional>

namespace Base {

bool IsMainThread();

// Any thread. The action must capture only plain values when it is posted from another thread.
void PostCompletion(std::function<void()> action);

// The action is dropped if `owner` is gone by then. Make the Lifeline on the main thread; any thread may carry it.
void PostCompletion(Lifeline owner, std::function<void()> action);
inline void PostCompletion(const Object* owner, std::function<void()> action)
{
    PostCompletion(Lifeline(owner), std::move(action));
}

// Runs what has been posted so far, logging exceptions. What those actions post waits for the next call.
void DeliverCompletions();

// Forgets what has been posted and not delivered, without running it; what the actions hold goes now. For the end of a
// program, or of a game that another will follow, once the threads that post have stopped.
void DropCompletions();

} // namespace Base
