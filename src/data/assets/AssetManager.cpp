#include "data/assets/AssetManager.h"

#include "battlefield/EnemyFormationData.h"
#include "battlefield/GameConfig.h"
#include "data/assets/TypedLoads.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/OverrideController.h"
#include "engine/assets/BytesAsset.h"
#include "engine/assets/ConfigRecord.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"

namespace Velmora {

namespace {

AssetManager* s_instance = nullptr;

// The holder is allocated and not deleted, so no static destructor releases the scene object at
// program exit. Shutdown is what empties it.
Ref<SceneObject>& OwnerOfInstance()
{
    static auto* owner = new Ref<SceneObject>;
    return *owner;
}

} // namespace

AssetManager& AssetManager::I()
{
    if (!s_instance) [[unlikely]] {
        OwnerOfInstance() = Make<SceneObject>("_AssetManager");
        s_instance = &OwnerOfInstance()->Add<AssetManager>();
    }
    return *s_instance;
}

bool AssetManager::Exists()
{
    return s_instance != nullptr;
}

void AssetManager::Shutdown()
{
    // The pointer is cleared before the teardown, so a call to Release made during it does
    // nothing, and a second Shutdown returns at once.
    AssetManager* const manager = std::exchange(s_instance, nullptr);
    if (!manager)
        return;
    manager->ReleaseEverything();
    // This local reference keeps the scene object alive once the holder is emptied, until
    // DestroyNow has run.
    const Ref<SceneObject> owner = OwnerOfInstance();
    OwnerOfInstance().Reset();
    owner->DestroyNow();
}

// Parses a config document at most once per source name while its record is cached, so repeated
// loads give the same object and not a fresh copy. A null document gives null, which lets callers
// pass a load result straight in.
template <class T>
T* AssetManager::RecordOf(const ConfigRecord* document)
{
    if (!document)
        return nullptr;
    if (const Ref<Asset>* known = m_records.Find(document->sourceName))
        return (*known)->As<T>();
    const Ref<T> record = Make<T>();
    document->ReadInto(*record);
    record->sourceName = document->sourceName;
    // The cache holds a reference, so the raw pointer returned stays valid after the local one
    // goes.
    m_records.Add(document->sourceName, record.Get());
    return record.Get();
}

void AssetManager::Preload(const std::string& location, Callback<Asset> callback)
{
    I().LoadAsync(location, nullptr, std::move(callback), false);
}

void AssetManager::Release(const std::string& assetPath)
{
    // Uses the pointer and not I, so a release before the first load or after Shutdown does not
    // create a manager.
    if (s_instance)
        s_instance->ReleaseAsset(assetPath);
}

void AssetManager::UnloadManually()
{
    UnloadManually_Internal();
}

BytesAsset* AssetManager::LoadTextAssetSync(const std::string& assetPath, SceneObject* holder)
{
    return I().LoadSync<BytesAsset>(assetPath, holder);
}

EnemyFormationData* AssetManager::LoadEnemyFormationSync(Name assetName)
{
    return I().RecordOf<EnemyFormationData>(I().LoadSync<ConfigRecord>(GetEnemyFormationPath(assetName), nullptr));
}

void AssetManager::LoadEnemyFormationAsync(Name assetName, Callback<EnemyFormationData> callback)
{
    // The callback is moved into the lambda because the load may finish after this function
    // returns. If the document is null, the callback receives null.
    I().LoadAsync<ConfigRecord>(GetEnemyFormationPath(assetName), nullptr,
                                [callback = std::move(callback)](ConfigRecord* document) {
                                    // With no callback the record is not built at all; it is left
                                    // to the next load that wants it.
                                    if (callback)
                                        callback(I().RecordOf<EnemyFormationData>(document));
                                });
}

GameConfig* AssetManager::LoadGameConfig()
{
    return I().RecordOf<GameConfig>(I().LoadSync<ConfigRecord>("Assets/Configs/gameconfig.asset", nullptr));
}

Material* AssetManager::LoadBeamMaterial(Name assetName, SceneObject* holder)
{
    return I().LoadSync<Material>(GetBeamMaterialPath(assetName), holder);
}

void AssetManager::LoadBeamMaterialAsync(Name assetName, SceneObject* holder, Callback<Material> callback)
{
    I().LoadAsync(GetBeamMaterialPath(assetName), holder, std::move(callback));
}

Material* AssetManager::LoadFreezeMaterial(SceneObject* holder)
{
    return I().LoadSync<Material>(GetFreezeMaterialPath(), holder);
}

OverrideController* AssetManager::LoadOverrideController(Name assetName, SceneObject* holder)
{
    return I().LoadSync<OverrideController>(GetAnimationControllerPath(assetName), holder);
}

// Looks for an exact name among the actor's clips, and returns null both when the controller is
// missing and when no clip matches. The clip is not handed over: the controller holds the
// reference.
AnimationClip* AssetManager::LoadActorAniClipSync(Name actor, Name clip)
{
    if (const OverrideController* controller = LoadOverrideController(actor, nullptr)) {
        for (const Ref<AnimationClip>& candidate : controller->Clips()) {
            if (candidate->Name() == clip)
                return candidate.Get();
        }
    }
    return nullptr;
}

// Returns the whole controller, not a single clip; MeasureActorEffects picks the clips out by
// name.
AnimatorController* AssetManager::LoadActorEffectAniClipSync(Name id)
{
    return I().LoadSync<AnimatorController>(GetActorEffectCtrlPath(id), nullptr);
}

// The four bullet loaders differ only in the key they build, so they take the same two names.
OverrideController* AssetManager::LoadBulletAni(Name aniFolder, Name assetName, SceneObject* holder)
{
    return I().LoadSync<OverrideController>(GetBulletAniPath(aniFolder, assetName), holder);
}

OverrideController* AssetManager::LoadBulletDeathAni(Name aniFolder, Name assetName, SceneObject* holder)
{
    return I().LoadSync<OverrideController>(GetBulletDeathAniPath(aniFolder, assetName), holder);
}

OverrideController* AssetManager::LoadBulletHitAni(Name aniFolder, Name assetName, SceneObject* holder)
{
    return I().LoadSync<OverrideController>(GetBulletHitAniPath(aniFolder, assetName), holder);
}

OverrideController* AssetManager::LoadBulletDestroyAni(Name aniFolder, Name assetName, SceneObject* holder)
{
    return I().LoadSync<OverrideController>(GetBulletDestroyAniPath(aniFolder, assetName), holder);
}

OverrideController* AssetManager::LoadCharacterController(Name assetName, SceneObject* holder)
{
    return I().LoadSync<OverrideController>(GetCharacterControllerPath(assetName), holder);
}

void AssetManager::LoadCharacterControllerAsync(Name assetName, SceneObject* holder,
                                                Callback<OverrideController> callback)
{
    I().LoadAsync(GetCharacterControllerPath(assetName), holder, std::move(callback));
}

AudioClip* AssetManager::LoadMusicSync(Name assetName, SceneObject* holder)
{
    return I().LoadSync<AudioClip>(GetMusicPath(assetName), holder);
}

AudioClip* AssetManager::LoadSoundEffectSync(Name assetName, SceneObject* holder)
{
    return I().LoadSync<AudioClip>(GetSoundEffectPath(assetName), holder);
}

// Tries the sound made for this buff, then the node's default: "zap" with "burn" asks for
// zap_burn.mp3 and then zap_default.mp3. The result is null if neither loads.
AudioClip* AssetManager::LoadSkillNodeSoundEffectSync(Name nodesoundName, Name buffName, SceneObject* holder)
{
    if (AudioClip* clip = I().LoadSync<AudioClip>(GetSoundNodeSoundEffectPath(nodesoundName, buffName), holder))
        return clip;
    return I().LoadSync<AudioClip>(GetSoundNodeSoundEffectPath(nodesoundName, "default"), holder);
}

} // namespace Velmora
