/*
 * Keeps the tree of scene objects and the order in which behaviours hear of changes to it. An
 * object is listed by its parent, by the scene as a root, or by neither while it is detached, and
 * a detached object is inactive. SetActive, SetParent and DestroyNow settle the flags with
 * UpdateActiveFlags first and run RefreshHooks only if that reports a change. Destroy just queues
 * the object with the scene; DestroyNow finishes the behaviours, unlinks the object and marks its
 * subtree destroyed.
 */
#include "engine/scene/SceneObject.h"

#include "base/Lists.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCopier.h"

#include <algorithm>

namespace Engine {
namespace {

// Walks a list that the body may change, without a copy. After a change it starts again, so the body must not mind
// meeting an item twice.
template <class T, class Body>
void WalkLive(const std::vector<Ref<T>>& list, Body body)
{
    for (size_t i = 0; i < list.size();) {
        T* item = list[i];
        body(*item);
        // If the body for B in A, B, C removes A, slot 1 now holds C, so the walk goes back to 0
        // and meets B again, then C. A body that changes the list at every call would never let it
        // end.
        i = i < list.size() && list[i].Get() == item ? i + 1 : 0;
    }
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent)
{
    Ref<SceneObject> object = Make<SceneObject>(std::move(name));
    object->Link(parent);
    object->UpdateActiveFlags();
    return object;
}

Ref<SceneObject> SceneObject::Instantiate(const SceneObject& original, SceneObject* parent)
{
    if (original.IsDestroyed())
        Fail("the destroyed object \"{}\" cannot be copied", original.name);
    return SceneCopier().Instantiate(original, parent);
}

SceneObject::~SceneObject()
{
    // Other Refs may keep children and behaviours alive, so their pointers back to this object are
    // cleared.
    for (const Ref<SceneObject>& child : m_children)
        child->m_parent = nullptr;
    for (const Ref<Behaviour>& behaviour : m_behaviours)
        behaviour->m_sceneObject = nullptr;
}

const std::string& SceneObject::LayerName() const
{
    return Layers::Name(m_layer);
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= Layers::MaxCount)
        Fail("there is no layer {}", layer);
    // The new layer is stored before the hooks run, and setting the same layer again runs none.
    if (std::exchange(m_layer, static_cast<uint8_t>(layer)) != layer)
        WalkLive(m_behaviours, [](Behaviour& behaviour) { behaviour.OnLayerChanged(); });
}

void SceneObject::SetLayer(std::string_view layerName)
{
    SetLayer(Layers::Index(layerName));
}

void SceneObject::SetActive(bool active)
{
    m_active = active;
    if (UpdateActiveFlags())
        RefreshHooks();
}

// All flags are settled before any hook runs, so a hook sees its ancestors as they will be.
bool SceneObject::UpdateActiveFlags()
{
    const bool active = m_active && !m_dying && (m_parent ? m_parent->m_activeInHierarchy : m_isRoot);
    // Children depend on this object's flag alone, so when it stays the same nothing below can
    // change.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return false;
    for (const Ref<SceneObject>& child : m_children)
        child->UpdateActiveFlags();
    return true;
}

void SceneObject::RefreshHooks()
{
    WalkLive(m_children, [](SceneObject& child) {
        // A child that is switched off itself was inactive before and still is, so its subtree has
        // nothing to hear. Children come before the object's own behaviours.
        if (child.m_active)
            child.RefreshHooks();
    });
    WalkLive(m_behaviours, [](Behaviour& behaviour) { behaviour.Refresh(); });
}

void SceneObject::Destroy()
{
    m_doomed = true;
    Scene::I().m_doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow()
{
    // A second call, even from a hook of the first, ends here, as does one on a descendant that
    // FinishBehaviours has reached.
    if (std::exchange(m_dying, true))
        return;
    // Being marked as dying makes the object inactive, so the behaviours are refreshed as inactive
    // before they are finished.
    if (UpdateActiveFlags())
        RefreshHooks();
    // Comes before Unlink, so the finishing behaviours still find the object under its parent.
    FinishBehaviours();
    Unlink();
    Dissolve();
}

void SceneObject::FinishBehaviours()
{
    m_dying = true;
    WalkLive(m_behaviours, [](Behaviour& behaviour) { behaviour.Finish(); });
    WalkLive(m_children, [](SceneObject& child) { child.FinishBehaviours(); });
}

// The behaviours stay on the object, so that whoever still holds one this frame finds its owner.
void SceneObject::Dissolve()
{
    MarkDestroyed();
    for (const Ref<Behaviour>& behaviour : m_behaviours)
        behaviour->MarkDestroyed();
    // Only the top object was unlinked; below it, parents and children keep their links.
    for (const Ref<SceneObject>& child : m_children)
        child->Dissolve();
}

std::vector<Ref<SceneObject>>* SceneObject::Siblings() const
{
    return m_parent ? &m_parent->m_children : m_isRoot ? &Scene::I().m_roots : nullptr;
}

void SceneObject::Link(SceneObject* parent)
{
    if (parent && parent->IsDestroyed())
        Fail("\"{}\" cannot be put under the destroyed object \"{}\"", name, parent->name);
    m_parent = parent;
    m_isRoot = parent == nullptr;
    // An object cut loose by the destruction of its old parent may still say that the old one listed it.
    m_listedAsFresh = false;
    Siblings()->emplace_back(this);
    InvalidateWorld();
}

// An object that leaves its parent has mostly come to it lately, behind the others, as a pooled effect does: so it
// is looked for from the back, where taking it out also moves the fewest.
void SceneObject::Unlink()
{
    if (m_parent)
        m_parent->ForgetFreshChild(*this);
    if (std::vector<Ref<SceneObject>>* siblings = Siblings()) {
        const auto place = std::ranges::find(siblings->rbegin(), siblings->rend(), this, &Ref<SceneObject>::Get);
        // A reverse iterator's base is one place behind its item, hence the step: for the last of
        // three, base is the end, and the next one's base is index 2.
        if (place != siblings->rend())
            siblings->erase(std::next(place).base());
    }
    m_parent = nullptr;
    m_isRoot = false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement)
{
    // A detached object also has a null parent, so it passes this test and can become a root.
    if (IsDestroyed() || (parent == m_parent && (parent || m_isRoot)))
        return;
    // IsChildOf counts the object itself, so this refuses self-parenting as well as longer cycles,
    // which would make Path recurse without end.
    if (parent && (parent->IsChildOf(*this) || parent->IsDestroyed()))
        Fail("\"{}\" cannot be put under \"{}\"", name, parent->Path());

    Vector2 position;
    Vector2 scale;
    float rotation = 0;
    bool halfTurned = false;
    // Read before Unlink, while the old parent still determines the world values.
    if (keepWorldPlacement) {
        position = Position();
        scale = WorldScale();
        rotation = Rotation();
        halfTurned = IsHalfTurnedInWorld();
    }
    Unlink();
    Link(parent);
    if (keepWorldPlacement) {
        const Vector2 outer = parent ? parent->WorldScale() : Vector2::One;
        // A world scale of 6 under a parent of 2 becomes a local 3. If either axis of the parent
        // is 0 there is no such quotient, and the local scale stays.
        if (outer.x != 0 && outer.y != 0)
            SetLocalScale(scale / outer);
        // Two half turns cancel out: an object that is turned in the world, under a parent that is
        // too, is not turned locally.
        SetHalfTurned(halfTurned != (parent && parent->IsHalfTurnedInWorld()));
        SetRotation(rotation);
        SetPosition(position);
    } else {
        SetLocalPosition(m_position);
    }

    // These hooks see the new parent but still the old active flag, which is only settled
    // afterwards.
    WalkLive(m_behaviours, [](Behaviour& behaviour) { behaviour.OnParentChanged(); });
    if (UpdateActiveFlags())
        RefreshHooks();
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        Fail("\"{}\" has no child {}", Path(), index);
    return *m_children[index];
}

int SceneObject::SiblingIndex() const
{
    // A detached object gives 0 too, the same as a first sibling.
    return Siblings() ? IndexOf(*Siblings(), this) : 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (std::vector<Ref<SceneObject>>* siblings = Siblings()) {
        RemoveFirst(*siblings, this);
        // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C,
        // and 9 is clamped to 2, the end.
        siblings->emplace(siblings->begin() + Clamp(index, 0, SizeOf(*siblings)), this);
    }
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    return Scene::FindAmong(m_children, path);
}

SceneObject* SceneObject::FindDeep(std::string_view descendantName) const
{
    // Searches level by level, so the match nearest to this object wins; the object's own name is
    // not tested.
    std::vector<const SceneObject*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const Ref<SceneObject>& child : queue[i]->m_children) {
            if (child->name == descendantName)
                return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const
{
    return m_parent ? m_parent->Path() + "/" + name : name;
}

Behaviour& SceneObject::Attach(const BehaviourType& type)
{
    // Runs no hooks, so the copier can fill in the fields before OnBuilt; Add calls the hooks
    // itself.
    Behaviour& behaviour = *m_behaviours.emplace_back(type.make());
    behaviour.m_sceneObject = this;
    behaviour.m_type = &type;
    return behaviour;
}

Behaviour& SceneObject::Add(const BehaviourType& type)
{
    if (m_dying)
        Fail("nothing can be added to the destroyed object \"{}\"", name);
    Behaviour& behaviour = Attach(type);
    behaviour.OnBuilt();
    behaviour.Refresh();
    return behaviour;
}

} // namespace Engine
