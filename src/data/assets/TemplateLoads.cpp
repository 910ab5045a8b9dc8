/*
 * Loads templates and hands out either the shared template or a fresh copy under a parent. The
 * named loads build a key and go through LoadPrefab or LoadPrefabAsync, which use Realise to make
 * that choice. Beams need a second step: their material is loaded with the beam as its holder and
 * then set on its line, and the asynchronous form answers after both loads are done.
 */
#include "data/assets/AssetManager.h"

#include "data/assets/TypedLoads.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"

namespace Velmora {

namespace {

SceneObject* Realise(Template* source, bool instantiate, SceneObject* parent)
{
    if (!source)
        return nullptr;
    // Without instantiate the parent is ignored and the caller gets the shared root, so a change
    // made to it reaches everyone else who uses the template.
    return instantiate ? source->Instantiate(parent).Get() : &source->Root();
}

void SetBeamMaterial(SceneObject& beam, Material* material)
{
    // A beam without a line is left as it is. A null material is assigned too and replaces the one
    // the line had.
    if (auto* line = beam.Get<LineRenderer>())
        line->material = material;
}

} // namespace

SceneObject* AssetManager::LoadPrefab(const std::string& assetPath, bool instantiate, SceneObject* parent)
{
    // No holder is passed, as templates are not put on one.
    return Realise(I().LoadSync<Template>(assetPath, nullptr), instantiate, parent);
}

void AssetManager::LoadPrefabAsync(const std::string& assetPath, Callback<SceneObject> callback, bool instantiate,
                                   SceneObject* parent)
{
    // The parent is held by a Ref so that it can still be asked whether it was destroyed. With an
    // empty callback the template is loaded and kept but no copy is made, which serves to load it
    // ahead of use.
    auto deliver = [callback = std::move(callback), instantiate, parent = Ref<SceneObject>(parent)](Template* source) {
        if (!callback)
            return;
        // A copy made for a parent that has gone meanwhile would be left lying in the scene.
        const bool orphaned = instantiate && parent && parent->IsDestroyed();
        // A null parent does not count as gone: the copy is then made without one.
        callback(orphaned ? nullptr : Realise(source, instantiate, parent.Get()));
    };
    // The kind must be named here, as it cannot be deduced from a lambda.
    I().LoadAsync<Template>(assetPath, nullptr, std::move(deliver));
}

SceneObject* AssetManager::LoadActor(Name assetName, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetActorPath(assetName), instantiate, parent);
}

void AssetManager::LoadActorAsync(Name assetName, Callback<SceneObject> callback, bool instantiate, SceneObject* parent)
{
    LoadPrefabAsync(GetActorPath(assetName), std::move(callback), instantiate, parent);
}

SceneObject* AssetManager::LoadActorUIShow(Name assetName, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetActorPathUishow(assetName), instantiate, parent);
}

SceneObject* AssetManager::LoadMap(Name assetName, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetMapPath(assetName), instantiate, parent);
}

void AssetManager::LoadMapAsync(Name assetName, Callback<SceneObject> callback, bool instantiate, SceneObject* parent)
{
    LoadPrefabAsync(GetMapPath(assetName), std::move(callback), instantiate, parent);
}

SceneObject* AssetManager::LoadAreaEffect(Name assetName, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetAreaEffectPath(assetName), instantiate, parent);
}

void AssetManager::LoadAreaEffectAsync(Name assetName, Callback<SceneObject> callback, bool instantiate,
                                       SceneObject* parent)
{
    LoadPrefabAsync(GetAreaEffectPath(assetName), std::move(callback), instantiate, parent);
}

SceneObject* AssetManager::LoadAreaEffectUnit(Name assetName, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetAreaEffectUnitPath(assetName), instantiate, parent);
}

void AssetManager::LoadAreaEffectUnitAsync(Name assetName, Callback<SceneObject> callback, bool instantiate,
                                           SceneObject* parent)
{
    LoadPrefabAsync(GetAreaEffectUnitPath(assetName), std::move(callback), instantiate, parent);
}

SceneObject* AssetManager::LoadMapLight(Name mapName, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetMapLightPath(mapName), instantiate, parent);
}

SceneObject* AssetManager::LoadUIPrefabs(Name uiName, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetUIPrefabsPath(uiName), instantiate, parent);
}

SceneObject* AssetManager::LoadActorEffect(Name name, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetActorEffectPath(name), instantiate, parent);
}

SceneObject* AssetManager::LoadActorEffectCtrl(bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetActorEffectCtrlPath(), instantiate, parent);
}

SceneObject* AssetManager::LoadRayEffect(Name name, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetRayEffectPath(name), instantiate, parent);
}

SceneObject* AssetManager::LoadMeleeEffect(Name name, bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetMeleeEffectPrefabsPath(name), instantiate, parent);
}

SceneObject* AssetManager::LoadHPFlyEffectPrefabs(bool instantiate, SceneObject* parent)
{
    return LoadPrefab("Assets/Prefabs/ActorEffect/HPFlyEffect/HPObj.prefab", instantiate, parent);
}

SceneObject* AssetManager::GetBladderCounterIconPrefabs(bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetBladderCounterIconPrefabsPath(), instantiate, parent);
}

SceneObject* AssetManager::GetScreenTipsPrefabs(bool instantiate, SceneObject* parent)
{
    return LoadPrefab(GetScreenEdgeTipsPath(), instantiate, parent);
}

SceneObject* AssetManager::LoadBeam(Name assetName, bool instantiate, SceneObject* parent)
{
    SceneObject* beam = LoadPrefab(GetBeamPath(assetName), instantiate, parent);
    // The beam holds its material, so the reference is given back when the beam is destroyed.
    // Without instantiate the material goes on the shared template: after loads of "red" and then
    // "blue", it shows "blue".
    if (beam)
        SetBeamMaterial(*beam, LoadBeamMaterial(assetName, beam));
    return beam;
}

void AssetManager::LoadBeamAsync(Name assetName, Callback<SceneObject> callback, bool instantiate, SceneObject* parent)
{
    if (!callback)
        callback = [](SceneObject*) {};
    // The name is copied into a string, because the view may not outlive this call.
    auto dress = [materialName = std::string(assetName), callback](SceneObject* beam) {
        // Reached when the template is missing or the parent was destroyed during the load.
        if (!beam)
            return callback(nullptr);
        // Weak, so that the load does not keep alive a beam destroyed in the meantime; the caller
        // then gets null.
        LoadBeamMaterialAsync(materialName, beam, [beam = Weak<SceneObject>(beam), callback](Material* material) {
            if (beam)
                SetBeamMaterial(*beam, material);
            // A missing material does not fail the load: the beam is still delivered, with none on
            // its line.
            callback(beam.Get());
        });
    };
    LoadPrefabAsync(GetBeamPath(assetName), std::move(dress), instantiate, parent);
}

} // namespace Velmora
