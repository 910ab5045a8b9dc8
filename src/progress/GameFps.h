#pragma once

#include <cstdint>

namespace Velmora {

// The frame-rate choice of the settings screen.
enum class GameFps : int32_t {
    VSync = 0,
    FPS30 = 1,
    FPS60 = 2,
    FPS120 = 3,
};

} // namespace Velmora
