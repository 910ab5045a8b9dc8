#pragma once

#include <cstdint>

namespace Velmora {

// What a clip of the Audio table is for.
enum class AudioType : int32_t {
    None = 0,
    BattleBgm = 1,
    StartBgm = 2,
    SoundEffect = 3,
};

} // namespace Velmora
