/*
 * Loads sprites by building a key from a short name and passing it to the typed loads of the
 * shared manager. A key names either a picture of its own or a sprite inside an atlas, and the
 * atlas loads share LoadSpriteInAtlas and its callback form. Bullet icons add a second try under a
 * default name when the first finds nothing.
 */
#include "data/assets/AssetManager.h"

#include "data/assets/TypedLoads.h"
#include "engine/render/Sprite.h"

namespace Velmora {

namespace {

// These names become part of the asset key, so they have to match the atlases in the store.
constexpr std::string_view SkillAtlas = "skill_icon";
constexpr std::string_view OrganAtlas = "ui_organmark";
constexpr std::string_view TutorialAtlas = "ui_tutorial";
constexpr std::string_view AchievementAtlas = "ui_achievement";
constexpr std::string_view BulletAtlas = "bullet_icon";

// Bullet "arrow" under buff "fire" gives "arrow_fire", and its fallback is "arrow_default".
std::string BulletSpriteName(std::string_view bulletName, std::string_view buffName)
{
    return fmt::format("{}_{}", bulletName, buffName);
}

} // namespace

Sprite* AssetManager::LoadSprite(Name assetName, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetSpritePath(assetName), holder);
}

void AssetManager::LoadSpriteAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback)
{
    // The kind of asset is deduced from the callback's type, whereas LoadSync has to be told it.
    I().LoadAsync(GetSpritePath(assetName), holder, std::move(callback));
}

Sprite* AssetManager::LoadSpriteInAtlas(Name atlasName, Name assetName, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetSpriteInAtlasPath(atlasName, assetName), holder);
}

void AssetManager::LoadSpriteInAtlasAsync(Name atlasName, Name assetName, SceneObject* holder,
                                          Callback<Sprite> callback)
{
    I().LoadAsync(GetSpriteInAtlasPath(atlasName, assetName), holder, std::move(callback));
}

// The key differs from the one LoadSkillIconAsync builds, so the two forms have separate records
// and counts, and loading by one does not prepare the other.
Sprite* AssetManager::LoadSkillIcon(Name assetName, SceneObject* holder)
{
    return LoadSpriteInAtlas(SkillAtlas, assetName, holder);
}

void AssetManager::LoadSkillIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback)
{
    I().LoadAsync(GetSkillIconPath(assetName), holder, std::move(callback));
}

Sprite* AssetManager::LoadSkillNodeIconFrame(Name assetName, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetSkillNodeFramePath(assetName), holder);
}

Sprite* AssetManager::LoadPotionIcon(Name assetName, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetPotionIconPath(assetName), holder);
}

void AssetManager::LoadPotionIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback)
{
    I().LoadAsync(GetPotionIconPath(assetName), holder, std::move(callback));
}

Sprite* AssetManager::LoadBuffIcon(Name assetName, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetBuffIconPath(assetName), holder);
}

void AssetManager::LoadBuffIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback)
{
    I().LoadAsync(GetBuffIconPath(assetName), holder, std::move(callback));
}

Sprite* AssetManager::LoadMapIcon(Name assetName, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetMapIconPath(assetName), holder);
}

void AssetManager::LoadMapIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback)
{
    I().LoadAsync(GetMapIconPath(assetName), holder, std::move(callback));
}

Sprite* AssetManager::LoadOrganMark(Name assetName, SceneObject* holder)
{
    // Uses the same atlas as LoadOrganIconAsync, so both reach one record for the same name.
    return LoadSpriteInAtlas(OrganAtlas, assetName, holder);
}

void AssetManager::LoadOrganIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback)
{
    LoadSpriteInAtlasAsync(OrganAtlas, assetName, holder, std::move(callback));
}

Sprite* AssetManager::LoadTutorial(Name assetName, SceneObject* holder)
{
    return LoadSpriteInAtlas(TutorialAtlas, assetName, holder);
}

void AssetManager::LoadTutorialAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback)
{
    LoadSpriteInAtlasAsync(TutorialAtlas, assetName, holder, std::move(callback));
}

Sprite* AssetManager::LoadAchievementIcon(Name assetName, SceneObject* holder)
{
    return LoadSpriteInAtlas(AchievementAtlas, assetName, holder);
}

void AssetManager::LoadAchievementIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback)
{
    LoadSpriteInAtlasAsync(AchievementAtlas, assetName, holder, std::move(callback));
}

Sprite* AssetManager::LoadBeamSprite(Name assetName, int32_t index, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetBeamSpritePath(assetName, index), holder);
}

// A missing first sprite leaves no reference behind, so the holder is charged just for the one
// returned.
Sprite* AssetManager::LoadBulletIcon(Name bulletName, Name buffName, SceneObject* holder)
{
    if (Sprite* sprite = LoadSpriteInAtlas(BulletAtlas, BulletSpriteName(bulletName, buffName), holder))
        return sprite;
    return LoadSpriteInAtlas(BulletAtlas, BulletSpriteName(bulletName, "default"), holder);
}

void AssetManager::LoadBulletIconAsync(Name bulletName, Name buffName, SceneObject* holder, Callback<Sprite> callback)
{
    // The fallback name is built now and owned by the lambda, because bulletName is a view that
    // may be gone when the answer comes. The holder is a Ref, as a Weak that had lost its object
    // would pass null to the second load, and null there means no holder.
    auto orDefault = [fallback = BulletSpriteName(bulletName, "default"), holder = Ref<SceneObject>(holder),
                      callback = std::move(callback)](Sprite* sprite) {
        // The default is requested after the first answer turns out null, so a missing look can
        // take two loads before the caller hears anything. The callback is copied into the second
        // load, since captures are const here.
        if (!sprite)
            LoadSpriteInAtlasAsync(BulletAtlas, fallback, holder.Get(), callback);
        else if (callback)
            callback(sprite);
    };
    // The caller's callback is wrapped even when it is empty, which is why the lambda tests it
    // before calling.
    LoadSpriteInAtlasAsync(BulletAtlas, BulletSpriteName(bulletName, buffName), holder, std::move(orDefault));
}

Sprite* AssetManager::LoadMeleeFanHitRange(Name assetName, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetMeleeFanHitRangePath(assetName), holder);
}

// Each call counts one more reference for the holder, even for a key it already has. They are
// given back together when it is destroyed, so a caller that needs the sprite often should store
// it.
Sprite* AssetManager::LoadMeleeWeapon(Name assetName, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetMeleeWeaponPath(assetName), holder);
}

Sprite* AssetManager::LoadActorShadow(Name id, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetActorShadowPath(id), holder);
}

Sprite* AssetManager::LoadCharacterSprite(Name res, SceneObject* holder)
{
    return I().LoadSync<Sprite>(GetCharacterPngPath(res), holder);
}

} // namespace Velmora
