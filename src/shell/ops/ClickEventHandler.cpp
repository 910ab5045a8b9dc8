/*
 * Turns the primary touch into a click or a drag for one chosen handler, polled on each frame.
 * Press accepts the touch and picks Target, Hold moves Status from Down to Dragging, and Release
 * raises the closing event. Without an accepted press Target is empty, so Hold and Release raise
 * nothing.
 */
#include "shell/ops/ClickEventHandler.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/Raycast.h"

namespace Velmora {

namespace {

// How far a press may wander and still be a click, in world units squared.
constexpr float DragThresholdSquared = 0.1f;

Vector2 PointerInWorld()
{
    return Require(Camera::Main()).ScreenToWorldPoint(Input::I().PointerPosition());
}

// Both ends of a gesture are measured from the camera, so a camera that moves 3 units under a
// still finger adds nothing to the drag distance.
Vector2 RelativeToCamera(Vector2 world)
{
    return world - Require(Camera::Main()).Owner().Position();
}

} // namespace

ClickEventHandler& ClickEventHandler::Get(SceneObject& object)
{
    return object.GetOrAdd<ClickEventHandler>();
}

ClickEventHandler& ClickEventHandler::Get(Behaviour& behaviour)
{
    return Get(behaviour.Owner());
}

std::optional<Vector2> ClickEventHandler::CheckUIRaycast() const
{
    if (!RaycastInterface(Input::I().PointerPosition()).empty())
        return std::nullopt;
    const Vector2 point = PointerInWorld();
    const std::vector<Collider*> hits = Physics::OverlapPoint(point);
    if (hits.empty() || &hits.front()->Owner() != &Owner())
        return std::nullopt;
    return point;
}

ClickEventHandler* ClickEventHandler::GetDragTarget()
{
    for (Collider* hit : Physics::OverlapPoint(PointerInWorld())) {
        auto* handler = hit->Owner().Get<ClickEventHandler>();
        if (handler && handler->IsEnabled && !handler->OnStartDragging().Empty())
            return handler;
    }
    return nullptr;
}

void ClickEventHandler::OnFrame()
{
    const ButtonState& press = Input::I().PrimaryTouch().press;
    if (press.wasPressedThisFrame)
        Press();
    else if (press.isPressed)
        Hold();
    else
        Release();
}

// A hidden object would miss the release, and take the next one for its own.
void ClickEventHandler::OnDisable()
{
    Status = OpStatus::None;
    Target.Reset();
}

void ClickEventHandler::Press()
{
    const std::optional<Vector2> point = CheckUIRaycast();
    if (!point)
        return;
    Status = OpStatus::Down;
    DragFrom = RelativeToCamera(*point);
    // A disabled handler still detects the press but hands it on; with no taker, the rest of the
    // gesture is ignored.
    Target = IsEnabled ? this : GetDragTarget();
}

void ClickEventHandler::Hold()
{
    if (!Target)
        return;
    const Vector2 point = RelativeToCamera(PointerInWorld());
    // The test is on squared length: a move of 0.3 gives 0.09 and may still be a click, while 0.4
    // gives 0.16 and starts a drag.
    if (Status == OpStatus::Dragging) {
        CurDraggingPos = point;
        Target->OnDragging().Invoke(DragFrom.x, DragFrom.y, point.x, point.y);
    } else if ((point - DragFrom).SqrLength() > DragThresholdSquared) {
        // The search uses the pointer's present place. If it finds nobody, Target becomes null and
        // the gesture ends with neither drag nor click.
        if (OnStartDragging().Empty())
            Target = GetDragTarget();
        Status = OpStatus::Dragging;
        CurDraggingPos = DragFrom;
        if (Target)
            Target->OnStartDragging().Invoke(DragFrom.x, DragFrom.y);
    }
}

void ClickEventHandler::Release()
{
    // Release runs on every frame without a press; emptying both fields first limits a gesture to
    // one closing event.
    const OpStatus ended = std::exchange(Status, OpStatus::None);
    const ClickEventHandler* target = std::exchange(Target, nullptr).Get();
    if (!target || !target->IsEnabled)
        return;
    if (ended == OpStatus::Dragging)
        target->OnEndDragging().Invoke(DragFrom.x, DragFrom.y, CurDraggingPos.x, CurDraggingPos.y);
    else
        target->OnClicked().Invoke();
}

} // namespace Velmora
