/*
 * Counts the loads of each key on a holder and gives them all back when the holder goes. Adding a
 * key loads nothing: it records a reference that the manager has already counted.
 */
#include "data/assets/AssetRefData.h"

#include "data/assets/AssetManager.h"

namespace Velmora {

AssetRefData::~AssetRefData()
{
    // A holder that was never active gets no destroy hook.
    ReleaseAll();
}

AssetRefData& AssetRefData::GetAssetRefData(SceneObject& object)
{
    return object.GetOrAdd<AssetRefData>();
}

void AssetRefData::AddAssetRef(const std::string& assetPath)
{
    int32_t& loads = AssetRefList.GetOrAdd(assetPath);
    loads = SaturatingAdd(loads, 1);
}

void AssetRefData::ReleaseAssetRef(const std::string& assetPath)
{
    int32_t* loads = AssetRefList.Find(assetPath);
    if (!loads)
        return;
    AssetManager::Release(assetPath);
    if (--*loads == 0)
        AssetRefList.Remove(assetPath);
}

void AssetRefData::OnDestroy()
{
    ReleaseAll();
}

// Clears the list at the end, so that the destructor, running after OnDestroy, releases nothing
// twice.
void AssetRefData::ReleaseAll()
{
    for (const auto& [assetPath, loads] : AssetRefList) {
        for (int32_t i = 0; i < loads; ++i)
            AssetManager::Release(assetPath);
    }
    AssetRefList.Clear();
}

} // namespace Velmora
