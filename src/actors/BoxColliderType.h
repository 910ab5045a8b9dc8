#pragma once

#include <cstdint>

namespace Velmora {

// Whether the box collider of an actor is on, and whether it can be walked through.
enum class BoxColliderType : int32_t {
    Open = 0,
    Close = 1,
    OpenAndCanPass = 2,
};

} // namespace Velmora
