/*
 * Tells the behaviour registry which type each name stands for, and the asset store how to load
 * each kind of asset. RegisterEngine is the entry point and hands rendering and widgets to their
 * own functions.
 */
#include "engine/EngineBehaviours.h"

#include "base/Files.h"
#include "engine/animation/AnimationReader.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavModifier.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderContent.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/WidgetBehaviours.h"

namespace Engine {
namespace {

std::string ShortName(const AssetEntry& entry)
{
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    // "hero/Run" gives "Run".
    return entry.name.substr(entry.name.rfind('/') + 1);
}

void RegisterAnimationAndSoundAssets(AssetStore& store)
{
    // The reader picks by the document's keys, so an entry of this kind may also turn out to be an
    // override controller or a plain clip.
    store.AddKind<AnimatorController>("animation", [&store](const AssetEntry& entry) {
        return ReadAnimation(store.DocumentOf(entry), ShortName(entry));
    });
    // Unlike the other two kinds, a sound is not parsed as a document: the clip gets the bytes of
    // the file.
    store.AddKind<AudioClip>("sound", [&store](const AssetEntry& entry) {
        return Make<AudioClip>(ShortName(entry), ReadTextFile(store.PathOf(entry)));
    });
    store.AddKind<AudioMixer>("mixer",
                              [&store](const AssetEntry& entry) { return Make<AudioMixer>(store.DocumentOf(entry)); });
}

} // namespace

void RegisterEngine()
{
    BehaviourRegistry& registry = BehaviourRegistry::I();
    RegisterRenderBehaviours(registry);
    RegisterRenderAssets(AssetStore::I());
    RegisterWidgetBehaviours(registry);
    registry.Add<Animator>("Animator");
    registry.Add<AudioSource>("AudioSource");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
    registry.Add<RigidBody>("RigidBody");
    registry.Add<NavAgent>("NavAgent");
    registry.Add<NavModifier>("NavModifier");
    registry.Add<NavSurface>("NavSurface");
    RegisterAnimationAndSoundAssets(AssetStore::I());
}

} // namespace Engine
