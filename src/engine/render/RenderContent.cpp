/*
 * Registers the render behaviours under the names that content uses, and the loaders that turn
 * asset entries into sprites, atlases, materials, fonts and maps. A sprite's entry carries a
 * record that SpriteRecord parses, and its texture comes from PageAt, which keeps one for each
 * path. SpritePages goes through the same cache, so it hands out the very textures that loaded
 * sprites are made with. Materials and fonts are read from documents through Fields, while an
 * atlas loads its members through the store.
 */
#include "engine/render/RenderContent.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRecord.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/WorldText.h"
#include "engine/render/tiles/TileMapImport.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Fields.h"

#include <sstream>

namespace Engine {
namespace {

constexpr const char* SpriteKind = "sprite";

struct FontFields {
    std::vector<std::string> families;

    void Bind(Fields& fields) { fields.Required("families", families); }
};

Ref<Texture> PageAt(const std::string& file, Vector2Int size)
{
    static auto& pages = *new OrderedMap<std::string, Ref<Texture>>;
    // A reference into the map, so the assignment below fills the cache itself. The size counts
    // only when the page is first made; later requests get that page whatever size they pass.
    Ref<Texture>& page = pages.GetOrAdd(file);
    if (!page)
        page = Make<Texture>(file, size.x, size.y);
    return page;
}

Ref<Sprite> LoadSprite(const AssetStore& store, const AssetEntry& entry)
{
    const SpriteRecord record = SpriteRecord::Parse(entry.detail);
    Ref<Sprite> sprite = Make<Sprite>(PageAt(store.PathOf(entry), record.pageSize), record.block);
    // "units/knight" becomes "knight". A name without a slash stays whole, as npos plus 1 wraps to
    // 0.
    sprite->name = entry.name.substr(entry.name.rfind('/') + 1);
    sprite->pixelsPerUnit = record.pixelsPerUnit;
    sprite->pivot = record.pivot;
    sprite->border = record.border;
    // The silhouette lies on the same page at the same height: a block at x 10 with an offset of
    // 64 has it at x 74.
    if (record.silhouetteOffset != 0) {
        PixelRect block = record.block;
        block.x += record.silhouetteOffset;
        sprite->SetSilhouette(block);
    }
    return sprite;
}

Ref<SpriteAtlas> LoadAtlas(AssetStore& store, const AssetEntry& entry)
{
    Ref<SpriteAtlas> atlas = Make<SpriteAtlas>();
    std::istringstream members(entry.detail);
    for (std::string member; std::getline(members, member, AtlasMemberSeparator);)
        atlas->Add(store.Load<Sprite>(member));
    return atlas;
}

Ref<Material> LoadMaterial(const Value& document)
{
    Ref<Material> material = Make<Material>();
    Fields::Read(document, *material);
    return material;
}

Ref<Font> LoadFont(const Value& document)
{
    FontFields fields;
    Fields::Read(document, fields);
    return Make<Font>(std::move(fields.families));
}

} // namespace

void RegisterRenderBehaviours(BehaviourRegistry& registry)
{
    registry.Add<Camera>("Camera");
    registry.Add<Light2D>("Light2D");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<SortingGroup>("SortingGroup");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<WorldText>("WorldText");
}

void RegisterRenderAssets(AssetStore& store)
{
    // The loaders hold the store by reference, so it must outlive them.
    store.AddKind<Sprite>(SpriteKind, [&store](const AssetEntry& entry) { return LoadSprite(store, entry); });
    store.AddKind<SpriteAtlas>("atlas", [&store](const AssetEntry& entry) { return LoadAtlas(store, entry); });
    store.AddKind<Material>("material",
                            [&store](const AssetEntry& entry) { return LoadMaterial(store.DocumentOf(entry)); });
    store.AddKind<Font>("font", [&store](const AssetEntry& entry) { return LoadFont(store.DocumentOf(entry)); });
    store.AddKind<Template>("map", [&store](const AssetEntry& entry) { return ImportTileMap(store, entry); });
}

std::vector<Ref<Texture>> SpritePages(AssetStore& store)
{
    OrderedSet<std::string> files;
    std::vector<Ref<Texture>> pages;
    for (const AssetEntry& entry : store.Entries()) {
        // Many sprites can share a file, and its page is listed once, where the file first
        // appears.
        if (entry.kind == SpriteKind && !files.Contains(entry.file)) {
            files.Add(entry.file);
            pages.push_back(PageAt(store.PathOf(entry), SpriteRecord::Parse(entry.detail).pageSize));
        }
    }
    return pages;
}

} // namespace Engine
