#pragma once

#include "engine/assets/Asset.h"
#include "framework/pools/IPoolItem.h"
#include "framework/pools/ObjectPool.h"
#include "shell/Prelude.h"

namespace Velmora {

// The record of one loaded key. Records are pooled, so that a load after warm-up allocates none.
class AssetInfo final : public IPoolItem {
public:
    class Pool;

    AssetInfo& SetAssetPath(const std::string& path);
    // The sprite of that name, when the main asset is an atlas that has one.
    Asset* GetChildSprite(const std::string& name) const;

    int32_t RefCount() const { return m_RefCount; }
    void SetRefCount(int32_t count) { m_RefCount = std::max(count, 0); }

    void OnGet() override;
    void OnRelease() override;

    std::string assetPath;
    Ref<Asset> mainAsset;              // keeps the store from dropping the asset
    std::vector<AssetInfo*> depends;   // a sprite's atlas
    std::vector<AssetInfo*> beDepends; // an atlas's sprites
    bool Actived = false;              // out of the pool

private:
    int32_t m_RefCount = 0;
};

class AssetInfo::Pool final : public ObjectPool<AssetInfo> {};

} // namespace Velmora
