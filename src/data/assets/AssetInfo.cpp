/*
 * Implements the pooled asset record: sprite lookup in an atlas, and the state changes on leaving
 * and re-entering the pool.
 */
#include "data/assets/AssetInfo.h"

#include "engine/render/SpriteAtlas.h"

namespace Velmora {

AssetInfo& AssetInfo::SetAssetPath(const std::string& path)
{
    assetPath = path;
    return *this;
}

Asset* AssetInfo::GetChildSprite(const std::string& name) const
{
    const auto* atlas = dynamic_cast<const SpriteAtlas*>(mainAsset.Get());
    return atlas ? atlas->GetSprite(name) : nullptr;
}

void AssetInfo::OnGet()
{
    Actived = true;
}

void AssetInfo::OnRelease()
{
    Actived = false;
    assetPath.clear();
    mainAsset = nullptr;
    // Clears only this record's side of the links; the lists in other records are not touched
    // here.
    depends.clear();
    beDepends.clear();
    m_RefCount = 0;
}

} // namespace Velmora
