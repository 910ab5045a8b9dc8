#pragma once

#include <functional>
#include <type_traits>

namespace Velmora {

// Calls a copy of the callback, if it is set: an edit redraws the screen, which rebinds the very callback that made it.
template <class... Args>
void CallIfSet(std::function<void(Args...)> callback, std::type_identity_t<Args>... args)
{
    if (callback)
        callback(args...);
}

} // namespace Velmora
