/*
 * Declares the static key builders that AssetManager's loaders use to turn a short name into a
 * store key. They read their views only during the call and return a string that owns its text, so
 * a temporary name is fine and the key may outlive it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora {

// The key under which the asset store knows each kind of asset. AssetKeys.cpp is the one place that spells them out.
class AssetKeys {
public:
    static std::string GetActorPath(std::string_view assetName);
    static std::string GetActorPathUishow(std::string_view assetName);
    static std::string GetMapPath(std::string_view assetName);
    static std::string GetProjectilePath(std::string_view assetName);
    // The projectile name goes in without suffix in this and the next two calls.
    static std::string GetProjectileHitPath(std::string_view assetName);
    static std::string GetProjectileDeathPath(std::string_view assetName);
    static std::string GetProjectileDestroyPath(std::string_view assetName);
    static std::string GetAreaEffectPath(std::string_view assetName);
    // Currently equal to GetAreaEffectPath for the same name.
    static std::string GetAreaEffectUnitPath(std::string_view assetName);
    static std::string GetSpritePath(std::string_view assetName);
    // The atlas comes first. Both arguments have the same type, so swapping them compiles and
    // gives a wrong key.
    static std::string GetSpriteInAtlasPath(std::string_view atlasName, std::string_view assetName);
    static std::string GetEnemyFormationPath(std::string_view assetName);
    // Equal to GetAnimationControllerPath for the same name.
    static std::string GetProjectileAnimatorPath(std::string_view assetName);
    static std::string GetMapDataPath(std::string_view mapid);
    static std::string GetAnimationControllerPath(std::string_view assetName);
    static std::string GetMapLightPath(std::string_view mapName);
    static std::string GetUIPrefabsPath(std::string_view uiName);
    static std::string GetActorEffectPath(std::string_view name);
    // Leads to a prefab, whereas the overload with a name leads to an animator controller.
    static std::string GetActorEffectCtrlPath();
    static std::string GetActorEffectCtrlPath(std::string_view name);
    static std::string GetRayEffectPath(std::string_view name);
    static std::string GetMeleeEffectPrefabsPath(std::string_view name);
    static std::string GetMeleeFanHitRangePath(std::string_view name);
    static std::string GetMeleeWeaponPath(std::string_view name);
    static std::string GetBeamMaterialPath(std::string_view name);
    // The argument has no effect on the key.
    static std::string GetBeamPath(std::string_view name);
    static std::string GetFreezeMaterialPath();
    static std::string GetDeathRingObjPath();
    static std::string GetLevelTransAniObjPath();
    static std::string GetSkillIconPath(std::string_view assetName);
    static std::string GetSkillNodeFramePath(std::string_view assetName);
    static std::string GetPotionIconPath(std::string_view assetName);
    static std::string GetBuffIconPath(std::string_view assetName);
    static std::string GetMapIconPath(std::string_view assetName);
    static std::string GetActorShadowPath(std::string_view assetName);
    static std::string GetCharacterPngPath(std::string_view assetName);
    static std::string GetMusicPath(std::string_view assetName);
    static std::string GetSoundEffectPath(std::string_view assetName);
    // Order matters: the node's sound name comes first, then the buff's name or "default".
    static std::string GetSoundNodeSoundEffectPath(std::string_view nodesoundName, std::string_view buffName);
    static std::string GetPoolItemPath(std::string_view assetName);
    // This and the next three take the folder first, then the projectile's own name, which is used
    // as both subfolder and file name.
    static std::string GetBulletAniPath(std::string_view anifolder, std::string_view assetName);
    static std::string GetBulletDeathAniPath(std::string_view anifolder, std::string_view assetName);
    static std::string GetBulletHitAniPath(std::string_view anifolder, std::string_view assetName);
    static std::string GetBulletDestroyAniPath(std::string_view anifolder, std::string_view assetName);
    static std::string GetCharacterControllerPath(std::string_view assetName);
    // The index becomes part of the file name, so each index needs a picture of its own.
    static std::string GetBeamSpritePath(std::string_view assetName, int32_t index);
    static std::string GetBladderCounterIconPrefabsPath();
    static std::string GetScreenEdgeTipsPath();
};

} // namespace Velmora
