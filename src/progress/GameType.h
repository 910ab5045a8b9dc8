#pragma once

#include <cstdint>

namespace Velmora {

// The hidden temper of a run, rolled at its start: how far offers lean towards the character's favourite organs.
enum class GameType : int32_t {
    Unknown = 0,
    AbaAba = 1,
    Survival = 2,
    Standard = 3,
    Punish = 4,
};

} // namespace Velmora
