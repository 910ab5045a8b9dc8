#pragma once

#include "base/Error.h"
#include "framework/collections/Sequence.h"

#include <concepts>
#include <string_view>
#include <utility>

namespace Dravik::FC {
using namespace Base;

// Calls `a` when it is present. It runs as a copy, so it may replace or drop itself.
template <class Callback, class... Args>
void SC(Callback a, [[maybe_unused]] Args&&... args)
{
    if constexpr (!std::is_null_pointer_v<Callback>) {
        if (!IsNone(a))
            a(std::forward<Args>(args)...);
    }
}

// Throws with exactly `message` unless the condition holds, in every build.
inline void Assert(bool condition, std::string_view message)
{
    if (!condition)
        Fail("{}", message);
}

// The same, for a message that is only worth building on failure.
template <std::invocable MakeMessage>
void Assert(bool condition, const MakeMessage& message)
{
    if (!condition)
        Fail("{}", message());
}

} // namespace Dravik::FC
