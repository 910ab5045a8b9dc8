#pragma once

#include "base/Affine.h"
#include "base/Object.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using namespace Base;

class Behaviour;
struct BehaviourType;

template <class T>
const BehaviourType& BehaviourTypeOf();

// A node of the scene: a place in the plane, children and behaviours. The scene holds it until it is destroyed.
// Include Behaviour.h, which completes the templates below.
//
// Its own space is scaled, then rotated (degrees, anticlockwise), then mirrored if it has made a half turn about the
// y axis, then moved to its local position.
class SceneObject final : public Object {
public:
    // A new, active object: the last child of `parent`, or the last root.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    // A copy of a template's root or of a live object, with the same name and the same local placement. References
    // among the copied nodes lead to the copies. It is built whole before any hook runs.
    static Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    // For Make. Until it gets a parent, such an object is outside the scene and never active, like a template's root.
    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    int Layer() const { return m_layer; }
    const std::string& LayerName() const;
    // Fails outside 0 to Layers::MaxCount - 1.
    void SetLayer(int layer);
    void SetLayer(std::string_view layerName);

    // Its own flag, and whether all of its ancestors' are set too.
    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Takes the object and all below it away: at the end of the frame, or inside the call.
    void Destroy();
    void DestroyNow();
    // True once Destroy was called on this object.
    bool IsDoomed() const { return m_doomed; }

    // --- The tree

    SceneObject* Parent() const { return m_parent; }
    // Makes it the last child, or the last root. It keeps its place in the world, or else its local placement.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    // Walk a copy wherever the body can add, move or destroy a child.
    const std::vector<Ref<SceneObject>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    // An index beyond the end means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(IntMax); }
    // True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;

    // The descendant at "Child/Grandchild", active or not; null when there is none.
    SceneObject* Find(std::string_view path) const;
    // The descendant of that name at any depth, the shallowest first.
    SceneObject* FindDeep(std::string_view descendantName) const;
    // "Root/Child/This".
    std::string Path() const;

    // --- Placement. Setting a position teleports.

    Vector2 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vector2 position);
    Vector2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vector2 position);
    // Moves in the world without counting as a teleport: for bodies, agents and interpolation.
    void GlideTo(Vector2 position);
    // Rises whenever this object or an ancestor is teleported or gets another parent.
    uint64_t TeleportCount() const
    {
        LocalToWorld();
        return m_teleportsAbove;
    }

    Vector2 LocalScale() const { return m_scale; }
    void SetLocalScale(Vector2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector2{scale, scale}); }
    // The product of the scales from the root down.
    Vector2 WorldScale() const;

    float LocalRotation() const { return m_rotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    // The half turn about the y axis, which shows the object from behind.
    void SetHalfTurned(bool halfTurned);

    // The unit direction of its x axis in the world, whatever its scale. Setting it takes back its own half turn.
    Vector2 Right() const;
    void SetRight(Vector2 direction);

    const Affine& LocalToWorld() const
    {
        if (m_worldIsStale)
            UpdateWorld();
        return m_world;
    }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Point(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Point(world); }

    // --- Behaviours. T is a class, a base class or an interface; a search gives null when there is none.

    const std::vector<Ref<Behaviour>>& Behaviours() const { return m_behaviours; }

    // On an active object the behaviour is created and enabled inside the call.
    template <class T>
    T& Add();
    Behaviour& Add(const BehaviourType& type);

    template <class T>
    T* Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // This object first, whether active or not, then its descendants depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const
    {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i)
            if (includeInactive || m_children[i]->m_active)
                found = m_children[i]->GetInChildren<T>(includeInactive);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> all = GetAll<T>();
        for (const Ref<SceneObject>& child : m_children)
            if (includeInactive || child->m_active)
                for (Ref<T>& found : child->GetAllInChildren<T>(includeInactive))
                    all.push_back(std::move(found));
        return all;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

private:
    friend class Behaviour;
    friend class SceneCopier;
    friend class Template;

    ~SceneObject() override;

    Behaviour& Attach(const BehaviourType& type);
    void Link(SceneObject* parent);
    void Unlink();
    std::vector<Ref<SceneObject>>* Siblings() const;

    bool UpdateActiveFlags();
    void RefreshHooks();
    void FinishBehaviours();
    void Dissolve();

    bool IsHalfTurnedInWorld() const;
    // Marking a world stale changes only what is kept of it, never what it is.
    void InvalidateWorld() const;
    // While this object's world stays fresh.
    void InvalidateChildren() const;
    void UpdateWorld() const;
    void MoveWorld();
    void NoteFreshChild(const SceneObject& child) const;
    void ForgetFreshChild(const SceneObject& child);

    // A move visits the children whose worlds were found since the last, and while they are few it finds them here,
    // without reading the others; past that many it visits all.
    static constexpr uint8_t FreshChildSlots = 2;

    // What a frame reads of thousands of objects comes first, in the line that the block starts with: the layer and
    // the flags that say whether the world placement is fresh, whether a move must visit children and whether the
    // parent lists this one fill the two bytes that Object leaves at its end, then come that placement and the
    // teleport count, which is all that a step and a drawing ask of an object that has not moved. The next line holds
    // what a move and finding the placement anew read besides; the rest come later.
    uint8_t m_layer = 0;                    // below Layers::MaxCount
    mutable bool m_worldIsStale : 1 = true; // then so is every descendant's
    // How many children found their worlds while this one stayed fresh, counting each once up to FreshChildSlots + 1.
    // Every other child's world is stale, so at 0 a move need not visit any.
    mutable uint8_t m_freshChildCount : 2 = 0;
    // Whether this object is in one of its parent's fresh slots. A child found anew after a change of its own is listed
    // already, and this tells it so without a read of the parent's slots. It may stay set, unread, while the parent is
    // past its slots, and after the parent's end until the next Link.
    mutable bool m_listedAsFresh : 1 = false;
    mutable Affine m_world;
    // The latest of m_lastTeleport and the ancestors' when m_world was found.
    mutable uint64_t m_teleportsAbove = 0;

    SceneObject* m_parent = nullptr;
    Vector2 m_position;
    uint64_t m_lastTeleport = 0;
    Vector2 m_scale{1, 1};
    Vector2 m_turn{1, 0}; // the cosine and sine of m_rotation
    // The first m_freshChildCount of them, while that is no more than FreshChildSlots. Some may have gone stale since.
    mutable std::array<const SceneObject*, FreshChildSlots> m_freshChildren{};
    bool m_halfTurned = false;
    bool m_isRoot = false; // of the scene
    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_doomed = false;
    bool m_dying = false;
    bool m_createEarly = false;

    float m_rotation = 0;
    std::vector<Ref<SceneObject>> m_children;
    std::vector<Ref<Behaviour>> m_behaviours;

public:
    // Last, away from what a frame reads.
    std::string name;
    std::string tag;
};

} // namespace Engine
