#pragma once

#include "bake/Baker.h"

namespace Bake {

// Turns the recipes (.yaml) and the scores (.abc) of sound/effects and sound/music into sound files.
void BakeSounds(Baker& baker);

} // namespace Bake
