#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Behaviour.h"

#include <span>

namespace Engine {

// Makes one copy of a tree of scene objects: the nodes, then the behaviours' fields, then the hooks.
class SceneCopier {
public:
    Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent);
    void InstantiateAsRoots(std::span<const Ref<SceneObject>> originals);

    // The copy of a node or behaviour of the tree; null for anything outside it.
    Object* CopyOf(uint64_t serial) const { return m_copies.GetOr(serial); }

    // Calls OnBuilt throughout a tree, parents first.
    static void TellBuilt(const SceneObject& object);

private:
    Ref<SceneObject> CopyNodes(const SceneObject& original);
    void CopyFields();
    static void CreateEarly(const SceneObject& object, bool asked);

    OrderedMap<uint64_t, Object*> m_copies; // by the original's serial number
    std::vector<std::pair<Behaviour*, Behaviour*>> m_behaviours;
};

} // namespace Engine
