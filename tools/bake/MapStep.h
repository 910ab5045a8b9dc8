#pragma once

#include "bake/Baker.h"

namespace Bake {

// Copies and enters the TMX files of content/maps. Each is read once here, so that a malformed one fails the build.
void BakeMaps(Baker& baker);

} // namespace Bake
