/*
 * Answers whether the pointer is over the interface, and which interface object is in front there.
 * The general check goes through the active canvases and picks the screen or the world test by the
 * space of each canvas. The world test starts with the screen test and then looks for colliders
 * drawn in front.
 */
#include "ui/UIExt.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/Raycast.h"

namespace Velmora {

namespace {

// Something without a picture has no place in the drawing order, and counts as in front.
bool IsInFront(SceneObject& object, const Canvas& canvas)
{
    const Renderer* renderer = object.Get<Renderer>();
    // Pairs compare the layer first and the order second, so (2, 0) is in front of (1, 50). Equal
    // pairs do not count as in front.
    return !renderer || std::pair(renderer->SortingLayer(), renderer->sortingOrder) >
                            std::pair(canvas.SortingLayer(), canvas.sortingOrder);
}

} // namespace

bool UIExt::CheckGuiRaycastObjects()
{
    return std::ranges::any_of(Canvas::Active(), [](const Ref<Canvas>& canvas) {
        // A nested canvas is skipped, which leaves the answer to its root.
        if (&canvas->RootCanvas() != canvas.Get())
            return false;
        return canvas->space == CanvasSpace::World ? CheckWorldSpaceCanvasRaycast(*canvas)
                                                   : CheckScreenCanvasRaycast(*canvas);
    });
}

bool UIExt::CheckScreenCanvasRaycast(Canvas& c)
{
    return !RaycastCanvas(c, Input::I().MousePosition()).empty();
}

bool UIExt::CheckWorldSpaceCanvasRaycast(Canvas& c)
{
    if (!CheckScreenCanvasRaycast(c))
        return false;
    const TouchSlot* touch = Input::I().FirstTouch();
    const Vector2 point =
        Require(Camera::Main()).ScreenToWorldPoint(touch ? touch->position : Input::I().MousePosition());
    // A single collider in front is enough to hide the canvas at this point.
    return std::ranges::none_of(Physics::OverlapPoint(point),
                                [&](Collider* collider) { return IsInFront(collider->Owner(), c); });
}

SceneObject* UIExt::GetCurrentPointerObj()
{
    const std::vector<SceneObject*> hits = RaycastInterface(Input::I().PointerPosition());
    return hits.empty() ? nullptr : hits.front();
}

} // namespace Velmora
