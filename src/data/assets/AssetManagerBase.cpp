/*
 * Keeps one counted record for each loaded key and gives it back when its last reference goes. A
 * load gets its record from Acquire, which adds one reference, and Hold passes that to the
 * holder's AssetRefData. Asynchronous requests wait in _loadingAssets under the store's key until
 * CompleteLoad answers them. Releases run through DropReference to ReleaseAsset_Internal, which
 * also lets go of the atlas behind a sprite. The maps have no lock, so calls and store callbacks
 * must share one thread.
 */
#include "data/assets/AssetManagerBase.h"

#include "data/assets/AssetInfo.h"
#include "data/assets/AssetRefData.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"

#include <malloc.h>

namespace Velmora {

namespace {

// The key that the store has to load for an asset.
std::string StoreKeyOf(const std::string& assetPath)
{
    return AssetManagerBase::IsInAtlas(assetPath) ? AssetManagerBase::GetAtlasPath(assetPath) : assetPath;
}

// Templates are never put on a holder: their copies may outlive any of them.
bool IsKeptForGood(const AssetInfo& record)
{
    // The reference that a load adds for a template therefore stays on its record, and no holder
    // gives it back.
    return record.mainAsset->Is<Template>();
}

} // namespace

bool AssetManagerBase::IsInAtlas(std::string_view assetPath)
{
    // "Assets/SpriteAtlases/ui.spriteatlas[gem]" is a sprite in an atlas; without "[gem]" it is
    // the atlas itself, which loads like any other asset.
    return assetPath.starts_with("Assets/SpriteAtlases/") && !assetPath.ends_with(".spriteatlas");
}

std::string AssetManagerBase::GetAtlasPath(std::string_view assetPath)
{
    const size_t open = assetPath.rfind('[');
    if (open == std::string_view::npos)
        Log::Info("{}", assetPath);
    return std::string(assetPath.substr(0, open));
}

std::string AssetManagerBase::GetSpriteName(std::string_view assetPath)
{
    const size_t open = assetPath.find('[');
    const size_t close = assetPath.rfind(']');
    // Without a '[' open is npos, larger than any position, so this covers that case too. In
    // "ui.spriteatlas[gem]" open is 14 and close 18, which gives the three characters from 15.
    if (close == std::string_view::npos || open > close)
        return "";
    return std::string(assetPath.substr(open + 1, close - open - 1));
}

int32_t AssetManagerBase::RefCount(const std::string& assetPath) const
{
    const AssetInfo* record = Find(assetPath);
    return record ? record->RefCount() : 0;
}

bool AssetManagerBase::AtlasHasSprite(const std::string& assetPath)
{
    const Ref<SpriteAtlas> atlas = AssetStore::I().Load<SpriteAtlas>(GetAtlasPath(assetPath));
    return atlas && atlas->GetSprite(GetSpriteName(assetPath));
}

Asset* AssetManagerBase::LoadHeld(const std::string& assetPath, SceneObject* holder)
{
    AssetInfo* record = LoadSync_Internal(assetPath);
    if (!record)
        return nullptr;
    // Read before Hold, which may drop the last reference and send the record back to its pool.
    Asset* asset = record->mainAsset.Get();
    if (!IsKeptForGood(*record))
        Hold(assetPath, holder ? holder : &Owner());
    return asset;
}

void AssetManagerBase::LoadHeldAsync(const std::string& assetPath, SceneObject* holder, AssetCallback callback)
{
    // Weak, so that a load in flight does not keep the holder. If it has gone when the answer
    // comes, Hold gets null and returns the reference.
    const Weak<SceneObject> watched = holder ? holder : &Owner();
    LoadAsync_Internal(assetPath, [this, assetPath, watched, callback = std::move(callback)](AssetInfo* record) {
        Asset* asset = record ? record->mainAsset.Get() : nullptr;
        // Before the callback, which may throw or destroy the holder. Sprites of an atlas stay loaded.
        if (record && !IsKeptForGood(*record) && !IsInAtlas(assetPath))
            Hold(assetPath, watched.Get());
        callback(asset);
    });
}

// Takes over the one reference that the load has just added, so callers must not release it as
// well.
void AssetManagerBase::Hold(const std::string& assetPath, SceneObject* holder)
{
    // A holder that is gone would never give the reference back.
    if (holder && !holder->IsDestroyed())
        AssetRefData::GetAssetRefData(*holder).AddAssetRef(assetPath);
    else
        ReleaseAsset(assetPath);
}

AssetInfo* AssetManagerBase::LoadSync_Internal(const std::string& assetPath)
{
    // Keeps the store's asset until Acquire has put it in a record. For a recorded key the store
    // is not asked.
    Ref<Asset> stored;
    if (!Find(assetPath))
        stored = AssetStore::I().Load(StoreKeyOf(assetPath));
    return Acquire(assetPath, stored.Get());
}

void AssetManagerBase::LoadAsync_Internal(const std::string& assetPath, RecordCallback callback)
{
    const std::string storeKey = StoreKeyOf(assetPath);
    // For a sprite this finds the atlas: once that is recorded, its other sprites need no store
    // and are answered inside this call.
    if (const AssetInfo* loaded = Find(storeKey)) {
        callback(Acquire(assetPath, loaded->mainAsset.Get()));
        return;
    }
    std::vector<Request>& waiting = _loadingAssets[storeKey];
    waiting.push_back({assetPath, std::move(callback)});
    // The first request for a store key starts the load and later ones just join the queue: three
    // sprites of one unloaded atlas cost one call to the store.
    if (waiting.size() == 1)
        AssetStore::I().LoadAsync(storeKey, this, [this, storeKey](Asset* stored) { CompleteLoad(storeKey, stored); });
}

void AssetManagerBase::CompleteLoad(const std::string& storeKey, Asset* stored)
{
    // Taken out first, as callbacks start loads of their own. One that throws must not cost the others their answer.
    auto waiting = _loadingAssets.extract(storeKey);
    if (!waiting)
        return; // forgotten while the store was loading
    const std::vector<Request> requests = std::move(waiting.mapped());
    for (const Request& request : requests) {
        Guarded("error after success load asset async:" + request.assetPath,
                [&] { request.callback(Acquire(request.assetPath, stored)); });
    }
}

// The first load of a sprite adds one reference to the sprite and one to its atlas. A second load
// finds the record and counts the sprite alone, which leaves them at 2 and 1.
AssetInfo* AssetManagerBase::Acquire(const std::string& assetPath, Asset* stored)
{
    AssetInfo* record = Find(assetPath);
    if (!record && stored && IsInAtlas(assetPath)) {
        AssetInfo& atlas = FindOrStore(GetAtlasPath(assetPath), stored);
        // Counted before the lookup, so that for a name the atlas lacks DropReference can undo it
        // and remove an atlas record made just for this try.
        atlas.SetRefCount(atlas.RefCount() + 1);
        if (Asset* sprite = atlas.GetChildSprite(GetSpriteName(assetPath))) {
            record = &FindOrStore(assetPath, sprite);
            record->depends.push_back(&atlas);
            atlas.beDepends.push_back(record);
        } else {
            DropReference(atlas);
        }
    } else if (!record && stored) {
        record = &FindOrStore(assetPath, stored);
    }

    if (record)
        record->SetRefCount(SaturatingAdd(record->RefCount(), 1));
    else
        Log::Warning("asset not existed:{}", assetPath);
    return record;
}

AssetInfo* AssetManagerBase::Find(const std::string& assetPath) const
{
    const auto found = _loadedAssets.find(assetPath);
    return found == _loadedAssets.end() ? nullptr : found->second;
}

// The map stores pointers to pooled records, so the reference stays valid while other entries are
// added. A known key keeps the asset it has.
AssetInfo& AssetManagerBase::FindOrStore(const std::string& assetPath, Asset* asset)
{
    if (AssetInfo* known = Find(assetPath))
        return *known;
    AssetInfo& record = Require(AssetInfo::Pool::I().Get()).SetAssetPath(assetPath);
    record.mainAsset = asset;
    _loadedAssets.emplace(assetPath, &record);
    return record;
}

void AssetManagerBase::ReleaseAsset(const std::string& assetPath)
{
    if (AssetInfo* record = Find(assetPath))
        DropReference(*record);
}

void AssetManagerBase::ReleaseEverything()
{
    // Without their pool the records are gone already.
    if (AssetInfo::Pool::HasInstance()) {
        // Starts from the beginning each round, as releasing a sprite can erase its atlas too and
        // would invalidate a kept iterator.
        while (!_loadedAssets.empty()) {
            AssetInfo& record = *_loadedAssets.begin()->second;
            if (record.Actived)
                ReleaseAsset_Internal(record);
            else
                _loadedAssets.erase(_loadedAssets.begin());
        }
    }
    _loadedAssets.clear();
    // A store answer that comes later finds no entry in CompleteLoad, so these callbacks do not
    // run.
    _loadingAssets.clear();
    _existChecked.clear();
}

void AssetManagerBase::DropReference(AssetInfo& record)
{
    record.SetRefCount(record.RefCount() - 1);
    if (record.RefCount() == 0)
        ReleaseAsset_Internal(record);
}

void AssetManagerBase::ReleaseAsset_Internal(AssetInfo& record)
{
    if (!record.Actived)
        return;
    // An atlas has sprites left only when somebody released its key once too often.
    for (AssetInfo* sprite : record.beDepends)
        RemoveFirst(sprite->depends, &record);
    for (AssetInfo* atlas : record.depends) {
        // Must come before the drop. If the atlas goes too, it removes itself from the depends of
        // each sprite still listed, and that would change the list this loop is walking.
        RemoveFirst(atlas->beDepends, &record);
        DropReference(*atlas);
    }
    // The key is read from the record, so the entry has to go before the pool gets the record
    // back.
    _loadedAssets.erase(record.assetPath);
    AssetInfo::Pool::I().Release(record);
}

void AssetManagerBase::UnloadManually_Internal()
{
    // An asset goes with its last reference, so only the allocator still has anything to let go of.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Velmora
