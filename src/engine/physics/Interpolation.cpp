#include "engine/physics/Interpolation.h"

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Engine::Interpolation {

namespace {

// One move of the last step, in the world.
struct Stride {
    Weak<SceneObject> object;
    uint64_t teleports;
    Vector2 from;
    Vector2 to;

    SceneObject* Undisturbed() const
    {
        SceneObject* alive = object;
        return alive && alive->TeleportCount() == teleports ? alive : nullptr;
    }
};

std::vector<Stride> strides;
bool isShowing = false;

} // namespace

void Move(SceneObject& object, Vector2 position)
{
    const Vector2 from = object.Position();
    object.GlideTo(position);
    strides.push_back({&object, object.TeleportCount(), from, from});
}

void BeginStep()
{
    if (std::exchange(isShowing, false)) {
        for (const Stride& stride : strides) {
            if (SceneObject* object = stride.Undisturbed()) {
                object->GlideTo(stride.to);
            }
        }
    }
    strides.clear();
}

void Show(float share)
{
    if (!std::exchange(isShowing, true)) {
        for (Stride& stride : strides) {
            if (const SceneObject* object = stride.Undisturbed()) {
                stride.to = object->Position();
            }
        }
    }
    // Backwards, so that an object that moved twice in the step is shown from where its first move began.
    for (auto stride = strides.rbegin(); stride != strides.rend(); ++stride) {
        if (SceneObject* object = stride->Undisturbed()) {
            object->GlideTo(Lerp(stride->from, stride->to, share));
        }
    }
}

} // namespace Engine::Interpolation
