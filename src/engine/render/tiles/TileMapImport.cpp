/*
 * Builds a template from a TMX file. ImportTileMap parses the map, starts from the template that
 * it names or from an empty one, and finds or adds the grid node in it. BuildTileLayers then hangs
 * one node per layer below that, and ApplyProperties both sets up the node and decides whether it
 * gets walls.
 */
#include "engine/render/tiles/TileMapImport.h"

#include "base/Files.h"
#include "engine/assets/AssetStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/tiles/TileLayer.h"
#include "engine/render/tiles/TileMapFile.h"

#include <filesystem>

namespace Engine {
namespace {

constexpr const char* GridName = "Grid";

SceneObject& AddChild(SceneObject& parent, std::string name)
{
    const Ref<SceneObject> child = Make<SceneObject>(std::move(name));
    // The local Ref ends with this call, so the returned reference lasts because the parent holds
    // the child.
    child->SetParent(&parent, false);
    return *child;
}

// Returns whether the layer is solid.
bool ApplyProperties(const TileMapFile::Layer& layer, TileLayer& tiles)
{
    bool solid = false;
    for (const auto& [name, text] : layer.properties) {
        const Value value = Value::Parse("\"" + text + "\"", "the layer " + layer.name);
        if (name == "solid")
            solid = value.AsBool();
        else if (name == "layer")
            tiles.Owner().SetLayer(text);
        else if (name == "sortingLayer")
            tiles.SetSortingLayer(text);
        else if (name == "sortingOrder")
            tiles.sortingOrder = value.AsInt();
        else if (name == "color")
            tiles.color = value.AsColor();
        else
            Fail("the layer {} has the unknown property \"{}\"", layer.name, name);
    }
    return solid;
}

// An image is named by the path of its source, from the map's own folder.
Ref<Sprite> SpriteAt(AssetStore& store, const AssetEntry& map, const std::string& source)
{
    // For the map "maps/cave/first", the source "../tiles/ground.png" gives "maps/tiles/ground".
    const std::filesystem::path path = std::filesystem::path(map.name).parent_path() / source;
    Ref<Sprite> sprite = store.Load<Sprite>(path.lexically_normal().replace_extension());
    if (!sprite)
        Fail("there is no sprite {}", source);
    return sprite;
}

} // namespace

void BuildTileLayers(const TileMapFile& map, SceneObject& grid)
{
    for (const TileMapFile::Layer& layer : map.layers) {
        SceneObject& node = AddChild(grid, layer.name);
        TileLayer& tiles = node.Add<TileLayer>();
        tiles.grid = layer.grid;
        // The properties are applied before the walls are made, because each wall takes over the
        // node's layer, which a property may have changed.
        if (!ApplyProperties(layer, tiles))
            continue;

        for (const Rect& area : layer.areas) {
            SceneObject& wall = AddChild(node, "Wall");
            wall.SetLayer(node.Layer());
            // An area is given by its corner, a collider by its middle: x 2, y 3, 4 wide and 1
            // high puts the wall at (4, 3.5).
            wall.SetLocalPosition(area.Center());
            wall.Add<BoxCollider>().size = area.Size();
        }
    }
}

Ref<Template> ImportTileMap(AssetStore& store, const AssetEntry& entry)
{
    const TileMapFile map =
        TileMapFile::Parse(ReadTextFile(store.PathOf(entry)), entry.file,
                           [&](const std::string& source) { return SpriteAt(store, entry, source); });

    const auto base = map.properties.find("template");
    const Value document =
        base == map.properties.end() ? Value() : store.AllDocuments().Resolve("templates/" + base->second);
    // The name is what follows the last slash. Without a slash, rfind gives npos, which wraps to 0
    // when 1 is added, and the whole name is kept.
    Ref<Template> result = Make<Template>(entry.name.substr(entry.name.rfind('/') + 1), document);

    SceneObject* grid = result->Root().FindDeep(GridName);
    BuildTileLayers(map, grid ? *grid : AddChild(result->Root(), GridName));
    return result;
}

} // namespace Engine
