/*
 * Copies trees in passes, each of which needs the one before it complete. CopyNodes builds the
 * objects and behaviours and records which copy belongs to which original; CopyFields then fills
 * the behaviours in, with this copier at hand to look copies up. Linking, the built hooks, the
 * active flags, early creation and the refresh follow in that order. The records are not cleared
 * in between, so a copier serves one call.
 */
#include "engine/scene/SceneCopier.h"

#include "base/Lists.h"
#include "engine/scene/Fields.h"

namespace Engine {

Ref<SceneObject> SceneCopier::Instantiate(const SceneObject& original, SceneObject* parent)
{
    Ref<SceneObject> copy = CopyNodes(original);
    CopyFields();
    copy->Link(parent);
    TellBuilt(*copy);
    copy->UpdateActiveFlags();
    CreateEarly(*copy, false);
    copy->RefreshHooks();
    return copy;
}

void SceneCopier::InstantiateAsRoots(std::span<const Ref<SceneObject>> originals)
{
    std::vector<Ref<SceneObject>> roots;
    // All roots are copied before any field is, so that CopyOf also knows the nodes of the other
    // roots.
    for (const Ref<SceneObject>& original : originals)
        roots.push_back(CopyNodes(*original));
    CopyFields();
    for (const Ref<SceneObject>& root : roots)
        root->Link(nullptr);
    // Every root is told and has its flags before the first Create or refresh, whose hooks may
    // look at the other roots.
    for (const Ref<SceneObject>& root : roots) {
        TellBuilt(*root);
        root->UpdateActiveFlags();
    }
    for (const Ref<SceneObject>& root : roots) {
        CreateEarly(*root, false);
        root->RefreshHooks();
    }
}

Ref<SceneObject> SceneCopier::CopyNodes(const SceneObject& original)
{
    Ref<SceneObject> copy = Make<SceneObject>(original.name);
    m_copies.Add(original.Serial(), copy);
    copy->tag = original.tag;
    copy->m_layer = original.m_layer;
    copy->m_active = original.m_active;
    copy->m_createEarly = original.m_createEarly;
    copy->m_position = original.m_position;
    copy->m_scale = original.m_scale;
    copy->m_rotation = original.m_rotation;
    copy->m_turn = original.m_turn;
    copy->m_halfTurned = original.m_halfTurned;

    for (const Ref<Behaviour>& behaviour : original.m_behaviours) {
        Behaviour& twin = copy->Attach(*behaviour->m_type);
        twin.m_enabled = behaviour->m_enabled;
        m_copies.Add(behaviour.Serial(), &twin);
        m_behaviours.emplace_back(behaviour, &twin);
    }
    for (const Ref<SceneObject>& child : original.m_children)
        CopyNodes(*child)->Link(copy);
    return copy;
}

void SceneCopier::CopyFields()
{
    for (const auto& [original, twin] : m_behaviours)
        Fields::Copy(*original, *twin, *this);
}

void SceneCopier::TellBuilt(const SceneObject& object)
{
    for (const Ref<Behaviour>& behaviour : SnapshotOf(object.m_behaviours))
        behaviour->OnBuilt();
    for (const Ref<SceneObject>& child : SnapshotOf(object.m_children))
        TellBuilt(*child);
}

// Only for what is hidden: the rest is created in its usual turn.
void SceneCopier::CreateEarly(const SceneObject& object, bool asked)
{
    // A flag holds for the whole subtree: under a flagged parent, a hidden child without the flag
    // is created too, and before the parent.
    asked = asked || object.m_createEarly;
    for (const Ref<SceneObject>& child : SnapshotOf(object.m_children))
        CreateEarly(*child, asked);
    if (asked && !object.m_activeInHierarchy)
        for (const Ref<Behaviour>& behaviour : SnapshotOf(object.m_behaviours))
            behaviour->Create();
}

} // namespace Engine
