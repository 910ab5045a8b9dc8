#pragma once

#include "bake/art/SpriteSource.h"

#include <filesystem>
#include <vector>

namespace Bake {

// Reads the sprites below an art folder, in the order of their files' paths. A file whose name starts with "_" is a
// library: it draws nothing, but lends its settings, styles and elements to its folder and the folders below.
// With `only`, a file or folder inside the art folder, the rest is not read.
std::vector<SpriteSource> ReadArtFolder(const std::filesystem::path& art, const std::filesystem::path& only = {});

} // namespace Bake
