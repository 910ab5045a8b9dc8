/*
 * Loads the battlefield's own kinds of asset, each through a general load that returns null when
 * the asset is missing.
 */
#include "data/assets/AssetManager.h"

#include "battlefield/DeathRingObj.h"
#include "battlefield/LevelTransAni.h"
#include "battlefield/MapData.h"
#include "engine/assets/BytesAsset.h"

namespace Velmora {

Ref<MapData> AssetManager::LoadMapData(Name mapDataAssetName)
{
    // Without a holder the file is kept for good, so a later call parses the same bytes into a new
    // record.
    const BytesAsset* file = LoadTextAssetSync(GetMapDataPath(mapDataAssetName), nullptr);
    if (!file)
        return nullptr;
    return MapData::FromBytes(file->bytes);
}

DeathRingObj* AssetManager::LoadDeathRingObjSync(bool instantiate, SceneObject* parent)
{
    return BehaviourOf<DeathRingObj>(LoadPrefab(GetDeathRingObjPath(), instantiate, parent));
}

LevelTransAni* AssetManager::LoadLevelAniSync(bool instantiate, SceneObject* parent)
{
    return BehaviourOf<LevelTransAni>(LoadPrefab(GetLevelTransAniObjPath(), instantiate, parent));
}

} // namespace Velmora
