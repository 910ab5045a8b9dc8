#pragma once

#include "bake/art/SpriteSource.h"

#include <vector>

namespace Bake {

// A sprite's place on a page.
struct Placement {
    const SpriteSource* source;
    Engine::PixelRect block;
    // How far to the right its silhouette lies; 0 for none.
    int silhouetteOffset;
};

struct PageLayout {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

// Lays one sheet's sprites out in rows on as few pages as it can. Those with silhouettes come first: they are the
// actors, which are sorted among each other by height and so must share a page to share a draw call.
std::vector<PageLayout> PackPages(std::vector<const SpriteSource*> sources);

// Copies a sprite to its place, with its silhouette and with the margin that filtering reaches into. Different
// placements may be painted on one page at the same time.
void PaintPlacement(Engine::Bitmap& page, const Placement& placement, const Engine::Bitmap& picture);

} // namespace Bake
