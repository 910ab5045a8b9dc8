#pragma once

#include "engine/assets/Asset.h"
#include "shell/Prelude.h"

#include <unordered_map>
#include <unordered_set>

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

    void OnDestroy() override;

protected:
    template <class T>
    T* LoadSync(const std::string& assetPath, SceneObject* holder)
    {
        return dynamic_cast<T*>(LoadHeld(assetPath, holder));
    }

    template <class T>
    void LoadAsync(const std::string& assetPath, SceneObject* holder, std::function<void(T*)> callback,
                   bool checkExisted = true)
    {
        auto pass = [callback = std::move(callback)](Asset* asset) {
            if (callback)
                callback(dynamic_cast<T*>(asset));
        };
        LoadHeldAsync(assetPath, holder, std::move(pass), checkExisted);
    }

    void ReleaseAsset(const std::string& assetPath);
    void UnloadManually_Internal();

    // Set when the manager's scene object goes, from when on releases are ignored.
    static inline bool _onDestroy = false;

private:
    using AssetCallback = std::function<void(Asset*)>;
    using RecordCallback = std::function<void(AssetInfo*)>;

    Asset* LoadHeld(const std::string& assetPath, SceneObject* holder);
    void LoadHeldAsync(const std::string& assetPath, SceneObject* holder, AssetCallback callback, bool checkExisted);

    bool CheckKeyExisted(const std::string& assetPath);
    // Both add one reference to the record that they hand out.
    AssetInfo* LoadSync_Internal(const std::string& assetPath);
    void LoadAsync_Internal(const std::string& assetPath, RecordCallback callback, bool checkExisted);

    AssetInfo* Find(const std::string& assetPath) const;
    AssetInfo* Acquire(const std::string& assetPath);
    AssetInfo* FindOrLoad(const std::string& storeKey);
    AssetInfo* LoadFromAtlas(const std::string& assetPath);
    AssetInfo& Store(const std::string& assetPath, Asset* asset);
    void CompleteLoad(const std::string& storeKey);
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
