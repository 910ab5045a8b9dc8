#pragma once

#include "engine/assets/Asset.h"
#include "shell/Prelude.h"

#include <unordered_map>

namespace Velmora {

class AssetInfo;

// The cache under AssetManager: one counted record for each loaded key, on top of the engine's asset store.
//
// A sprite of an atlas has the key "Assets/SpriteAtlases/name.spriteatlas[sprite]". Its record holds one reference
// to the record of its atlas, so an atlas stays loaded exactly as long as one of its sprites is.
class AssetManagerBase : public Behaviour {
public:
    static bool IsInAtlas(std::string_view assetPath);
    // The key of the atlas, and the name between the brackets.
    static std::string GetAtlasPath(std::string_view assetPath);
    static std::string GetSpriteName(std::string_view assetPath);

    // The number of records, and the references to one key (0 when it is not loaded).
    size_t LoadedCount() const { return _loadedAssets.size(); }
    int32_t RefCount(const std::string& assetPath) const;

protected:
    // Both are defined in TypedLoads.h, which only the manager's own sources include.
    template <class T>
    T* LoadSync(const std::string& assetPath, SceneObject* holder);
    template <class T>
    void LoadAsync(const std::string& assetPath, SceneObject* holder, std::function<void(T*)> callback,
                   bool checkExisted = true);

    void ReleaseAsset(const std::string& assetPath);
    // Returns every record to its pool, whatever its count, and forgets the loads in flight and the keys checked.
    void ReleaseEverything();
    static void UnloadManually_Internal();

private:
    using AssetCallback = std::function<void(Asset*)>;
    using RecordCallback = std::function<void(AssetInfo*)>;

    template <class T>
    bool CheckKeyExisted(const std::string& assetPath);
    static bool AtlasHasSprite(const std::string& assetPath);

    Asset* LoadHeld(const std::string& assetPath, SceneObject* holder);
    void LoadHeldAsync(const std::string& assetPath, SceneObject* holder, AssetCallback callback);
    void Hold(const std::string& assetPath, SceneObject* holder);

    // These add one reference to the record that they hand out.
    AssetInfo* LoadSync_Internal(const std::string& assetPath);
    void LoadAsync_Internal(const std::string& assetPath, RecordCallback callback);
    // `stored` is what the store gave for the key, or for its atlas.
    AssetInfo* Acquire(const std::string& assetPath, Asset* stored);

    AssetInfo* Find(const std::string& assetPath) const;
    AssetInfo& FindOrStore(const std::string& assetPath, Asset* asset);
    void CompleteLoad(const std::string& storeKey, Asset* stored);
    void DropReference(AssetInfo& record);
    void ReleaseAsset_Internal(AssetInfo& record);

    struct Request {
        std::string assetPath;
        RecordCallback callback;
    };

    std::unordered_map<std::string, AssetInfo*> _loadedAssets;            // the records belong to their pool
    std::unordered_map<std::string, std::vector<Request>> _loadingAssets; // by the key that the store is to load
    std::unordered_map<std::string, bool> _existChecked;
};

} // namespace Velmora
