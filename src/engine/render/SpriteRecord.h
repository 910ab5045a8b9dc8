#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Engine {

// Where the bake has put a sprite on its page, and how it stands in the world: the detail of its manifest entry.
struct SpriteRecord {
    Vector2Int pageSize;
    PixelRect block;
    // The silhouette lies this many pixels to the right of the sprite; 0 for none.
    int silhouetteOffset = 0;
    float pixelsPerUnit = 0;
    Vector2 pivot;
    SpriteBorder border;

    std::string Format() const;
    // Throws when the text is malformed.
    static SpriteRecord Parse(const std::string& text);
};

// Stands between the names of the sprites in the detail of an atlas's entry.
inline constexpr char AtlasMemberSeparator = '|';

} // namespace Engine
