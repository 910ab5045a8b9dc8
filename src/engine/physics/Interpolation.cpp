#include "engine/physics/Interpolation.h"

#include "engine/Prefetch.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Engine::Interpolation {

namespace {

// What a stride reads of its object: the first line holds the world placement and the teleport count, the next what a
// glide needs besides.
constexpr size_t PlacementBytes = 64;
constexpr size_t GlideBytes = 128;

// One move of the last step, in the world. The object is a raw pointer that is read only once its lifeline says that
// it is alive, as a Weak would read it; apart, the two let a walk ask for the object's lines ahead without reading the
// lifeline first.
struct Stride {
    SceneObject* object;
    Lifeline life;
    uint64_t teleports;
    Vector2 from;
    Vector2 to;

    SceneObject* Undisturbed() const
    {
        return life.IsAlive() && object->TeleportCount() == teleports ? object : nullptr;
    }

    void Prefetch(size_t bytes = GlideBytes) const
    {
        life.Prefetch();
        PrefetchBytes(object, bytes);
    }
};

std::vector<Stride> strides;
bool isShowing = false;

} // namespace

void Move(SceneObject& object, Vector2 position)
{
    const Vector2 from = object.Position();
    object.GlideTo(position);
    strides.push_back({&object, Lifeline(&object), object.TeleportCount(), from, from});
}

void BeginStep()
{
    if (std::exchange(isShowing, false)) {
        for (size_t i = 0; i < strides.size(); ++i) {
            if (i + PrefetchDistance < strides.size())
                strides[i + PrefetchDistance].Prefetch();
            if (SceneObject* object = strides[i].Undisturbed()) {
                object->GlideTo(strides[i].to);
            }
        }
    }
    strides.clear();
}

void Show(float share)
{
    if (!std::exchange(isShowing, true)) {
        for (size_t i = 0; i < strides.size(); ++i) {
            if (i + PrefetchDistance < strides.size())
                strides[i + PrefetchDistance].Prefetch(PlacementBytes);
            if (const SceneObject* object = strides[i].Undisturbed()) {
                strides[i].to = object->Position();
            }
        }
    }
    // Backwards, so that an object that moved twice in the step is shown from where its first move began.
    for (size_t i = strides.size(); i-- > 0;) {
        if (i >= PrefetchDistance)
            strides[i - PrefetchDistance].Prefetch();
        if (SceneObject* object = strides[i].Undisturbed()) {
            object->GlideTo(Lerp(strides[i].from, strides[i].to, share));
        }
    }
}

} // namespace Engine::Interpolation
