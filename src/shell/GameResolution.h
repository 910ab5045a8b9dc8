#pragma once

#include <cstdint>

namespace Velmora {

// The window sizes on offer. The numbers are stored in the settings record.
enum class GameResolution : int32_t { FullScreen, W960_H540, W1280_H720, W1600_H900, W1920_H1080 };

} // namespace Velmora
