#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Bake {

// One sprite as its sources describe it, ready to be rasterised.
struct SpriteSource {
    // Below the art folder and without an extension, such as "Sprites/shadow/1".
    std::string path;
    // "file:line", for messages.
    std::string place;
    // A whole document with every shared part that it uses, so that its text alone decides the pixels.
    std::string svg;
    int width = 0;
    int height = 0;

    float pixelsPerUnit = 0;
    Base::Vector2 pivot;
    Engine::SpriteBorder border;
    // Sprites of one sheet share pages.
    std::string sheet;
    // Empty for none.
    std::string atlas;
    bool silhouette = false;
    bool repeats = false;
};

// Throws, naming the source's place, when the document cannot be drawn. It may be called from any thread.
Engine::Bitmap Rasterise(const SpriteSource& source);

} // namespace Bake
