/*
 * Builds asset keys by putting short names into fixed path patterns. The functions hold no state
 * and do not call each other, so each key depends only on its arguments. Names go in exactly as
 * given: nothing is trimmed, checked for emptiness or looked up, so a wrong name still yields a
 * well-formed key. Where a pattern repeats {0}, one name serves as both folder and file.
 */
#include "data/assets/AssetKeys.h"

#include <fmt/format.h>

namespace Velmora {

std::string AssetKeys::GetActorPath(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/Actors/{0}.prefab", assetName);
}

// Takes the same kind of name as GetActorPath but looks one folder deeper, so an actor can have a
// separate prefab here under an unchanged name.
std::string AssetKeys::GetActorPathUishow(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/Actors/ActorUIShow/{0}.prefab", assetName);
}

// This is the .tmx map; the .bytes data for a map comes from GetMapDataPath, in another folder.
std::string AssetKeys::GetMapPath(std::string_view assetName)
{
    return fmt::format("Assets/TiledMaps/Maps/{0}.tmx", assetName);
}

std::string AssetKeys::GetProjectilePath(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/Projectiles/{0}.prefab", assetName);
}

// The hit, death and destroy prefabs lie beside the projectile's own and differ by suffix: "arrow"
// gives arrow_hit.prefab here, then arrow_death.prefab and arrow_destroy.prefab below. Callers
// pass the bare name, since the suffix is added here.
std::string AssetKeys::GetProjectileHitPath(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/Projectiles/{0}_hit.prefab", assetName);
}

std::string AssetKeys::GetProjectileDeathPath(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/Projectiles/{0}_death.prefab", assetName);
}

std::string AssetKeys::GetProjectileDestroyPath(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/Projectiles/{0}_destroy.prefab", assetName);
}

std::string AssetKeys::GetAreaEffectPath(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/AreaEffects/{0}.prefab", assetName);
}

// Gives the same key as GetAreaEffectPath for the same name, so both lead to one prefab. A change
// to one pattern does not carry over to the other.
std::string AssetKeys::GetAreaEffectUnitPath(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/AreaEffects/{0}.prefab", assetName);
}

std::string AssetKeys::GetSpritePath(std::string_view assetName)
{
    return fmt::format("Assets/Sprites/{0}.png", assetName);
}

// The sprite name goes in brackets after the atlas file: atlas "ui" and sprite "coin" give
// Assets/SpriteAtlases/ui.spriteatlas[coin].
std::string AssetKeys::GetSpriteInAtlasPath(std::string_view atlasName, std::string_view assetName)
{
    return fmt::format("Assets/SpriteAtlases/{0}.spriteatlas[{1}]", atlasName, assetName);
}

std::string AssetKeys::GetEnemyFormationPath(std::string_view assetName)
{
    return fmt::format("Assets/Configs/EnemyFormations/{0}.asset", assetName);
}

// Has the same pattern as GetAnimationControllerPath, so a projectile and another user of that
// folder with equal names would share one controller.
std::string AssetKeys::GetProjectileAnimatorPath(std::string_view assetName)
{
    return fmt::format("Assets/AnimationControllers/{0}.overrideController", assetName);
}

std::string AssetKeys::GetMapDataPath(std::string_view mapid)
{
    return fmt::format("Assets/Configs/MapDatas/{0}.bytes", mapid);
}

std::string AssetKeys::GetAnimationControllerPath(std::string_view assetName)
{
    return fmt::format("Assets/AnimationControllers/{0}.overrideController", assetName);
}

std::string AssetKeys::GetMapLightPath(std::string_view mapName)
{
    return fmt::format("Assets/Prefabs/MapLight/{0}.prefab", mapName);
}

std::string AssetKeys::GetUIPrefabsPath(std::string_view uiName)
{
    return fmt::format("Assets/Prefabs/UI/{0}.prefab", uiName);
}

// Each effect has its own folder named after it: "burn" gives
// Assets/Prefabs/ActorEffect/burn/burn.prefab. The controller from the overload of
// GetActorEffectCtrlPath that takes a name lies in the same folder.
std::string AssetKeys::GetActorEffectPath(std::string_view name)
{
    return fmt::format("Assets/Prefabs/ActorEffect/{0}/{0}.prefab", name);
}

// Without a name the result is one fixed prefab, not a controller; the overload below returns a
// .controller file. The two are therefore not interchangeable as asset types.
std::string AssetKeys::GetActorEffectCtrlPath()
{
    return "Assets/Prefabs/ActorEffect/EffectPart.prefab";
}

// LoadActorEffectAniClipSync uses this key, so the effect table's row keys must match these folder
// and file names for the clip lengths to be measured.
std::string AssetKeys::GetActorEffectCtrlPath(std::string_view name)
{
    return fmt::format("Assets/Prefabs/ActorEffect/{0}/{0}.controller", name);
}

std::string AssetKeys::GetRayEffectPath(std::string_view name)
{
    return fmt::format("Assets/Prefabs/RayEffect/{0}/{0}.prefab", name);
}

std::string AssetKeys::GetMeleeEffectPrefabsPath(std::string_view name)
{
    return fmt::format("Assets/Prefabs/MeleeEffects/{0}.prefab", name);
}

// Here the name selects the folder and the file name is fixed. The weapon picture comes from the
// same folder, so one swing name finds both.
std::string AssetKeys::GetMeleeFanHitRangePath(std::string_view name)
{
    return fmt::format("Assets/Animations/melee/swing/{0}/flashing.png", name);
}

std::string AssetKeys::GetMeleeWeaponPath(std::string_view name)
{
    return fmt::format("Assets/Animations/melee/swing/{0}/weapon.png", name);
}

std::string AssetKeys::GetBeamMaterialPath(std::string_view name)
{
    return fmt::format("Assets/Render/{0}.mat", name);
}

// The name is ignored, so every beam gets the same prefab. What differs per beam comes from the
// keys for its material and sprites, which do use a name.
std::string AssetKeys::GetBeamPath(std::string_view)
{
    return "Assets/Prefabs/Beam/BeamObj.prefab";
}

std::string AssetKeys::GetFreezeMaterialPath()
{
    return "Assets/Render/Materials/Freeze_Lit.mat";
}

std::string AssetKeys::GetDeathRingObjPath()
{
    return "Assets/Prefabs/DeathRing/DeathRing.prefab";
}

std::string AssetKeys::GetLevelTransAniObjPath()
{
    return "Assets/Prefabs/UI/LevelTransParticleAni.prefab";
}

std::string AssetKeys::GetSkillIconPath(std::string_view assetName)
{
    return fmt::format("Assets/Textures/Icons/Skill/{0}.png", assetName);
}

// Despite the folder's name, the key is for a .png picture.
std::string AssetKeys::GetSkillNodeFramePath(std::string_view assetName)
{
    return fmt::format("Assets/Textures/UI/OrgansIconPrefab/{0}.png", assetName);
}

std::string AssetKeys::GetPotionIconPath(std::string_view assetName)
{
    return fmt::format("Assets/Textures/Icons/Potion/{0}.png", assetName);
}

std::string AssetKeys::GetBuffIconPath(std::string_view assetName)
{
    return fmt::format("Assets/Textures/Icons/Buff/{0}.png", assetName);
}

std::string AssetKeys::GetMapIconPath(std::string_view assetName)
{
    return fmt::format("Assets/Textures/Icons/Map/{0}.png", assetName);
}

std::string AssetKeys::GetActorShadowPath(std::string_view assetName)
{
    return fmt::format("Assets/Sprites/shadow/{0}.png", assetName);
}

// The name is needed twice: "knight" gives Assets/Animations/hero/body/knight/knight.png.
std::string AssetKeys::GetCharacterPngPath(std::string_view assetName)
{
    return fmt::format("Assets/Animations/hero/body/{0}/{0}.png", assetName);
}

std::string AssetKeys::GetMusicPath(std::string_view assetName)
{
    return fmt::format("Assets/Sound/Music/{0}.mp3", assetName);
}

std::string AssetKeys::GetSoundEffectPath(std::string_view assetName)
{
    return fmt::format("Assets/Sound/SE/{0}.mp3", assetName);
}

// Both names end up in one file name, joined by an underscore: "zap" and "burn" give zap_burn.mp3.
// The loader passes "default" as the second name for its fallback, so zap_default.mp3 serves buffs
// that have no sound of their own.
std::string AssetKeys::GetSoundNodeSoundEffectPath(std::string_view nodesoundName, std::string_view buffName)
{
    return fmt::format("Assets/Sound/SE/{0}_{1}.mp3", nodesoundName, buffName);
}

std::string AssetKeys::GetPoolItemPath(std::string_view assetName)
{
    return fmt::format("Assets/Prefabs/PoolItem/{0}.prefab", assetName);
}

// The second name is both folder and file: "magic" and "orb" give
// Assets/Animations/projectiles/magic/orb/orb.overrideController.
std::string AssetKeys::GetBulletAniPath(std::string_view anifolder, std::string_view assetName)
{
    return fmt::format("Assets/Animations/projectiles/{0}/{1}/{1}.overrideController", anifolder, assetName);
}

// The suffix goes on the file only, so the death, hit and destroy controllers stay in the folder
// of the base one: orb/orb_death.overrideController.
std::string AssetKeys::GetBulletDeathAniPath(std::string_view anifolder, std::string_view assetName)
{
    return fmt::format("Assets/Animations/projectiles/{0}/{1}/{1}_death.overrideController", anifolder, assetName);
}

std::string AssetKeys::GetBulletHitAniPath(std::string_view anifolder, std::string_view assetName)
{
    return fmt::format("Assets/Animations/projectiles/{0}/{1}/{1}_hit.overrideController", anifolder, assetName);
}

std::string AssetKeys::GetBulletDestroyAniPath(std::string_view anifolder, std::string_view assetName)
{
    return fmt::format("Assets/Animations/projectiles/{0}/{1}/{1}_destroy.overrideController", anifolder, assetName);
}

std::string AssetKeys::GetCharacterControllerPath(std::string_view assetName)
{
    return fmt::format("Assets/Animations/UI/SelCharacterAni/{0}/{0}.overrideController", assetName);
}

// The index follows the name with no separator or padding: "ray" with 2 gives
// Assets/Textures/Beam/ray/ray2.png, and with 12 it gives ray12.png.
std::string AssetKeys::GetBeamSpritePath(std::string_view assetName, int32_t index)
{
    return fmt::format("Assets/Textures/Beam/{0}/{0}{1}.png", assetName, index);
}

std::string AssetKeys::GetBladderCounterIconPrefabsPath()
{
    return "Assets/Prefabs/UI/BladderCounterIcon.prefab";
}

std::string AssetKeys::GetScreenEdgeTipsPath()
{
    return "Assets/Prefabs/UI/ScreenEdgeTips.prefab";
}

} // namespace Velmora
