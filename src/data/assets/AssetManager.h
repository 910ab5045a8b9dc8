#pragma once

#include "data/assets/AssetKeys.h"
#include "data/assets/AssetManagerBase.h"

namespace Engine {
class AnimationClip;
class AnimatorController;
class AudioClip;
class BytesAsset;
class ConfigRecord;
class Material;
class OverrideController;
class Sprite;
} // namespace Engine

namespace Velmora {

class DeathRingObj;
class EnemyFormationData;
class GameConfig;
class LevelTransAni;
class MapActorSkill;
class MapData;

// The game's way to its assets: one static load for each kind, which builds the key and counts the reference.
//
// Every load gives null for an asset that does not exist. The holder is the scene object whose destruction releases
// the asset; without one it is kept for good, as templates always are. Whoever stores an asset keeps a Ref to it.
//
// A callback is called exactly once: inside the call when the answer is known, otherwise in a later frame, even if
// the holder has been destroyed by then. So it should capture a Weak or a Ref, never a bare `this`.
class AssetManager final : public AssetManagerBase, public AssetKeys {
public:
    using Name = std::string_view;
    template <class T>
    using Callback = std::function<void(T*)>;

    // Made on first use, on an object outside the scene, so that it outlasts every scene and every holder.
    static AssetManager& I();
    static bool Exists();
    // Gives every record back and ends the instance, when the game shuts down; the next load makes a fresh one.
    // Releases that come in between, from holders that go later, are ignored.
    static void Shutdown();

    // Sprites.
    static Sprite* LoadSprite(Name assetName, SceneObject* holder);
    static void LoadSpriteAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback);
    static Sprite* LoadSpriteInAtlas(Name atlasName, Name assetName, SceneObject* holder);
    static void LoadSpriteInAtlasAsync(Name atlasName, Name assetName, SceneObject* holder, Callback<Sprite> callback);
    // From the atlas "skill_icon", whereas the callback form loads a picture of its own.
    static Sprite* LoadSkillIcon(Name assetName, SceneObject* holder);
    static void LoadSkillIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback);
    // A skill on the map has no icon: this is the one load that never calls back.
    static void LoadSkillIconAsync(const MapActorSkill&, SceneObject*, const Callback<Sprite>&) {}
    static Sprite* LoadSkillNodeIconFrame(Name assetName, SceneObject* holder);
    static Sprite* LoadPotionIcon(Name assetName, SceneObject* holder);
    static void LoadPotionIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback);
    static Sprite* LoadBuffIcon(Name assetName, SceneObject* holder);
    static void LoadBuffIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback);
    static Sprite* LoadMapIcon(Name assetName, SceneObject* holder);
    static void LoadMapIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback);
    static Sprite* LoadOrganMark(Name assetName, SceneObject* holder);
    static void LoadOrganIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback);
    static Sprite* LoadTutorial(Name assetName, SceneObject* holder);
    static void LoadTutorialAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback);
    static Sprite* LoadAchievementIcon(Name assetName, SceneObject* holder);
    static void LoadAchievementIconAsync(Name assetName, SceneObject* holder, Callback<Sprite> callback);
    static Sprite* LoadBeamSprite(Name assetName, int32_t index, SceneObject* holder);
    // The bullet's look under that buff, or else its "default" look.
    static Sprite* LoadBulletIcon(Name bulletName, Name buffName, SceneObject* holder);
    static void LoadBulletIconAsync(Name bulletName, Name buffName, SceneObject* holder, Callback<Sprite> callback);
    static Sprite* LoadMeleeFanHitRange(Name assetName, SceneObject* holder);
    static Sprite* LoadMeleeWeapon(Name assetName, SceneObject* holder);
    static Sprite* LoadActorShadow(Name id, SceneObject* holder);
    static Sprite* LoadCharacterSprite(Name res, SceneObject* holder);

    // Data.
    static BytesAsset* LoadTextAssetSync(const std::string& assetPath, SceneObject* holder);
    // A new record at each call.
    static Ref<MapData> LoadMapData(Name mapDataAssetName);
    static EnemyFormationData* LoadEnemyFormationSync(Name assetName);
    static void LoadEnemyFormationAsync(Name assetName, Callback<EnemyFormationData> callback);
    static GameConfig* LoadGameConfig();

    // Materials.
    static Material* LoadBeamMaterial(Name assetName, SceneObject* holder);
    static void LoadBeamMaterialAsync(Name assetName, SceneObject* holder, Callback<Material> callback);
    static Material* LoadFreezeMaterial(SceneObject* holder);

    // Animation.
    static OverrideController* LoadOverrideController(Name assetName, SceneObject* holder);
    static AnimationClip* LoadActorAniClipSync(Name actor, Name clip);
    static AnimatorController* LoadActorEffectAniClipSync(Name id);
    static OverrideController* LoadBulletAni(Name aniFolder, Name assetName, SceneObject* holder);
    static OverrideController* LoadBulletDeathAni(Name aniFolder, Name assetName, SceneObject* holder);
    static OverrideController* LoadBulletHitAni(Name aniFolder, Name assetName, SceneObject* holder);
    static OverrideController* LoadBulletDestroyAni(Name aniFolder, Name assetName, SceneObject* holder);
    static OverrideController* LoadCharacterController(Name assetName, SceneObject* holder);
    static void LoadCharacterControllerAsync(Name assetName, SceneObject* holder,
                                             Callback<OverrideController> callback);

    // Sound.
    static AudioClip* LoadMusicSync(Name assetName, SceneObject* holder);
    static AudioClip* LoadSoundEffectSync(Name assetName, SceneObject* holder);
    // The node's sound under that buff, or else its "default" sound.
    static AudioClip* LoadSkillNodeSoundEffectSync(Name nodesoundName, Name buffName, SceneObject* holder);

    // Templates. The result is the shared template itself or, with instantiate, a new copy under parent.
    static SceneObject* LoadPrefab(const std::string& assetPath, bool instantiate, SceneObject* parent);
    static void LoadPrefabAsync(const std::string& assetPath, Callback<SceneObject> callback, bool instantiate,
                                SceneObject* parent);
    static SceneObject* LoadActor(Name assetName, bool instantiate, SceneObject* parent);
    static void LoadActorAsync(Name assetName, Callback<SceneObject> callback, bool instantiate, SceneObject* parent);
    static SceneObject* LoadActorUIShow(Name assetName, bool instantiate, SceneObject* parent);
    static SceneObject* LoadMap(Name assetName, bool instantiate, SceneObject* parent);
    static void LoadMapAsync(Name assetName, Callback<SceneObject> callback, bool instantiate, SceneObject* parent);
    static SceneObject* LoadAreaEffect(Name assetName, bool instantiate, SceneObject* parent);
    static void LoadAreaEffectAsync(Name assetName, Callback<SceneObject> callback, bool instantiate,
                                    SceneObject* parent);
    static SceneObject* LoadAreaEffectUnit(Name assetName, bool instantiate, SceneObject* parent);
    static void LoadAreaEffectUnitAsync(Name assetName, Callback<SceneObject> callback, bool instantiate,
                                        SceneObject* parent);
    static SceneObject* LoadMapLight(Name mapName, bool instantiate, SceneObject* parent);
    static SceneObject* LoadUIPrefabs(Name uiName, bool instantiate, SceneObject* parent);
    static SceneObject* LoadActorEffect(Name name, bool instantiate, SceneObject* parent);
    static SceneObject* LoadActorEffectCtrl(bool instantiate, SceneObject* parent);
    static SceneObject* LoadRayEffect(Name name, bool instantiate, SceneObject* parent);
    static SceneObject* LoadMeleeEffect(Name name, bool instantiate, SceneObject* parent);
    static SceneObject* LoadHPFlyEffectPrefabs(bool instantiate, SceneObject* parent);
    static DeathRingObj* LoadDeathRingObjSync(bool instantiate, SceneObject* parent);
    static LevelTransAni* LoadLevelAniSync(bool instantiate, SceneObject* parent);
    static SceneObject* GetBladderCounterIconPrefabs(bool instantiate, SceneObject* parent);
    static SceneObject* GetScreenTipsPrefabs(bool instantiate, SceneObject* parent);
    // The one beam template, with the material of that name on its line.
    static SceneObject* LoadBeam(Name assetName, bool instantiate, SceneObject* parent);
    static void LoadBeamAsync(Name assetName, Callback<SceneObject> callback, bool instantiate, SceneObject* parent);

    // The behaviour T of a template or of its copy.
    template <class T>
    static T* LoadUIPrefabs(Name uiName, bool instantiate, SceneObject* parent)
    {
        return BehaviourOf<T>(LoadUIPrefabs(uiName, instantiate, parent));
    }

    template <class T>
    static T* LoadPoolItem(Name assetName, bool instantiate, SceneObject* parent)
    {
        return BehaviourOf<T>(LoadPrefab(GetPoolItemPath(assetName), instantiate, parent));
    }

    template <class T>
    static void LoadPoolItemAsync(Name assetName, Callback<T> callback, bool instantiate, SceneObject* parent)
    {
        Callback<SceneObject> pass;
        if (callback)
            pass = [callback = std::move(callback)](SceneObject* object) { callback(BehaviourOf<T>(object)); };
        LoadPrefabAsync(GetPoolItemPath(assetName), std::move(pass), instantiate, parent);
    }

    // Loads the asset under a key of the store, whatever its kind, and keeps it for good.
    static void Preload(const std::string& location, Callback<Asset> callback);
    // Gives back one reference. Holders do this by themselves.
    static void Release(const std::string& assetPath);
    // Hands the memory of released assets back to the system.
    static void UnloadManually();

private:
    template <class T>
    static T* BehaviourOf(SceneObject* object)
    {
        return object ? object->Get<T>() : nullptr;
    }

    // The record that a document describes, read once and kept for good.
    template <class T>
    T* RecordOf(const ConfigRecord* document);

    OrderedMap<std::string, Ref<Asset>> m_records; // by the name of their source
};

} // namespace Velmora
