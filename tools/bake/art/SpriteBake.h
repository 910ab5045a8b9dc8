#pragma once

#include "engine/assets/Manifest.h"

#include <filesystem>
#include <vector>

namespace Bake {

// Bakes the sprites of the art folder onto pages in `assets`/pages, and returns their entries and those of their
// atlases. A sprite is rasterised again only when its document has changed, and a page written again only when
// something on it has; `cache` is where that is remembered.
std::vector<Engine::AssetEntry> BakeSprites(const std::filesystem::path& art, const std::filesystem::path& assets,
                                            const std::filesystem::path& cache);

} // namespace Bake
