#pragma once

#include "engine/render/tiles/TileGrid.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// What a TMX file says: orthogonal and finite, with its tile sets inside it and its layers in CSV. One cell becomes
// one world unit, and the map's bottom left corner the origin.
struct TileMapFile {
    using Properties = std::map<std::string, std::string>;

    // A tile layer, or an object layer whose rectangles have been filled with the tiles of their "fill" property.
    struct Layer {
        std::string name;
        Properties properties;
        Ref<TileGrid> grid;
        // An object layer's rectangles, or those that cover a tile layer's tiles.
        std::vector<Rect> areas;
    };

    // Gives the sprite for the `source` of an image.
    using SpriteFinder = std::function<Ref<Sprite>(const std::string& source)>;

    Properties properties;
    std::vector<Layer> layers;

    // Throws, naming `fileName` and the line, on anything that it cannot read.
    static TileMapFile Parse(const std::string& text, const std::string& fileName, const SpriteFinder& findSprite);
};

} // namespace Engine
