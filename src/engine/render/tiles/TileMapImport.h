#pragma once

#include "engine/scene/Template.h"

namespace Engine {

class AssetStore;
struct AssetEntry;
struct TileMapFile;

// Adds one child to `grid` for each layer of the map, with a TileLayer and, for a solid one, a box collider for each
// of its areas. docs/content.md lists the properties that a layer can have.
void BuildTileLayers(const TileMapFile& map, SceneObject& grid);

// The template of a TMX file: the one that the map's "template" property names, with the layers under its node "Grid".
Ref<Template> ImportTileMap(AssetStore& store, const AssetEntry& entry);

} // namespace Engine
