/*
 * Turns the state of each touch slot into handler calls. Dispatch leads a pointer through Press,
 * Move and Release, which raycast or use the last hit to find the objects concerned. Targets
 * picked at the press are held weakly and read again before they are sent to, since handlers may
 * destroy objects; Send ignores null.
 */
#include "engine/ui/pointer/EventSystem.h"

#include "base/Error.h"
#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/Raycast.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Handler>
Handler* AsHandler(Behaviour& behaviour)
{
    // A disabled handler counts as absent, so the search goes on to the ancestors.
    return behaviour.IsActiveAndEnabled() ? behaviour.As<Handler>() : nullptr;
}

template <class Handler>
SceneObject* NearestHandler(SceneObject* object)
{
    for (; object; object = object->Parent()) {
        for (const Ref<Behaviour>& behaviour : object->Behaviours()) {
            if (AsHandler<Handler>(*behaviour))
                return object;
        }
    }
    return nullptr;
}

template <class Handler, class... Params, class... Args>
void Send(SceneObject* object, void (Handler::*callback)(Params...), const Args&... args)
{
    if (!object)
        return;
    // A copy: a handler may add behaviours or destroy the object.
    const std::vector<Ref<Behaviour>> behaviours = object->Behaviours();
    for (const Ref<Behaviour>& behaviour : behaviours) {
        // Checked again for each behaviour, so one that an earlier handler switched off is
        // skipped.
        if (Handler* handler = AsHandler<Handler>(*behaviour))
            Guarded("pointer event", [&] { (handler->*callback)(args...); });
    }
}

SceneObject* FrontObject(Vector2 screenPoint)
{
    const std::vector<SceneObject*> hits = RaycastInterface(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace

EventSystem& EventSystem::I()
{
    static EventSystem* instance = new EventSystem;
    return *instance;
}

SceneObject* EventSystem::Selected() const
{
    return m_selected.Get();
}

void EventSystem::SetSelected(SceneObject* object)
{
    SceneObject* previous = m_selected.Get();
    if (object == previous)
        return;
    // Stored first, so that handlers already see the new selection. If OnDeselect selects
    // something else, the check below fails and this object gets no OnSelect.
    m_selected = object;
    Send(previous, &ISelectHandler::OnDeselect);
    if (m_selected.Get() == object)
        Send(object, &ISelectHandler::OnSelect);
}

void EventSystem::Dispatch()
{
    for (const TouchSlot& touch : Input::I().Touches()) {
        Pointer& pointer = m_pointers[touch.index];
        if (touch.press.wasPressedThisFrame) {
            // A finger turned away here does not activate its idle slot, so its later moves and
            // release send nothing.
            if (!IsBusy())
                Press(pointer, touch);
        } else if (pointer.active) {
            Move(pointer, touch.position);
            if (!touch.press.isPressed)
                Release(pointer, touch.cancelled);
        }
    }
    Scroll();
}

bool EventSystem::IsBusy() const
{
    // A pointer that holds neither a click nor a drag target does not block the others.
    return std::any_of(m_pointers.begin(), m_pointers.end(),
                       [](const Pointer& pointer) { return pointer.clickTarget.Get() || pointer.dragTarget.Get(); });
}

void EventSystem::Press(Pointer& pointer, const TouchSlot& touch)
{
    pointer = {};
    pointer.active = true;
    pointer.event.pointerId = touch.index;
    pointer.event.position = pointer.event.pressPosition = touch.position;

    SceneObject* hit = FrontObject(touch.position);
    Hover(pointer, hit);
    if (NearestHandler<ISelectHandler>(hit) != Selected())
        SetSelected(nullptr);

    SceneObject* pressed = NearestHandler<IPointerDownHandler>(hit);
    pointer.pressed = pressed ? pressed : NearestHandler<IPointerUpHandler>(hit);
    pointer.clickTarget = NearestHandler<IPointerClickHandler>(hit);
    pointer.dragTarget = NearestHandler<IDragHandler>(hit);
    Send(pressed, &IPointerDownHandler::OnPointerDown, pointer.event);
    Send(pointer.dragTarget.Get(), &IDragHandler::OnGrab, pointer.event);
}

void EventSystem::Move(Pointer& pointer, Vector2 position)
{
    PointerEvent& event = pointer.event;
    event.delta = position - event.position;
    event.position = position;
    Hover(pointer, FrontObject(position));

    SceneObject* dragTarget = pointer.dragTarget.Get();
    if (!dragTarget || event.delta == Vector2())
        return;
    if (!event.dragging) {
        // Measured from the press, so slow movement adds up. At a height of 1080 the threshold is
        // 20 pixels.
        if ((position - event.pressPosition).Length() < DragThreshold * static_cast<float>(Screen::Height()))
            return;
        event.dragging = true;
        // Release then finds no click target, so a drag does not end in a click.
        pointer.clickTarget = nullptr;
        Send(dragTarget, &IDragHandler::OnBeginDrag, event);
        EndPress(pointer);
    }
    Send(dragTarget, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool cancelled)
{
    const PointerEvent& event = pointer.event;
    EndPress(pointer);
    SceneObject* clickTarget = pointer.clickTarget.Get();
    // Handlers are compared, not hits: going down on a button's label and up on its picture is
    // still a click. Two nulls match as well, and Send drops them.
    if (!cancelled && clickTarget == NearestHandler<IPointerClickHandler>(event.hit.Get()))
        Send(clickTarget, &IPointerClickHandler::OnPointerClick, event);
    if (event.dragging)
        Send(pointer.dragTarget.Get(), &IDragHandler::OnEndDrag, event);
    // Sends exit to what is still entered, so it has to come before the pointer and its list are
    // cleared.
    Hover(pointer, nullptr);
    pointer = {};
}

void EventSystem::EndPress(Pointer& pointer)
{
    Send(std::exchange(pointer.pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, pointer.event);
}

void EventSystem::Hover(Pointer& pointer, SceneObject* hit)
{
    // A null hit goes on even if the last hit was null too, because objects entered earlier may
    // still be owed an exit.
    if (hit && hit == pointer.event.hit.Get())
        return;
    pointer.event.hit = hit;

    std::vector<Weak<SceneObject>> before = std::exchange(pointer.entered, {});
    for (SceneObject* object = hit; object; object = object->Parent())
        pointer.entered.push_back(object);

    const auto lacks = [](const std::vector<Weak<SceneObject>>& objects, const Weak<SceneObject>& object) {
        return std::find(objects.begin(), objects.end(), object) == objects.end();
    };
    // Exits go out before enters. Ancestors common to both chains hear neither, so moving between
    // two siblings does not leave their parent.
    for (const Weak<SceneObject>& object : before) {
        if (lacks(pointer.entered, object))
            Send(object.Get(), &IPointerExitHandler::OnPointerExit, pointer.event);
    }
    for (const Weak<SceneObject>& object : pointer.entered) {
        if (lacks(before, object))
            Send(object.Get(), &IPointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

void EventSystem::Scroll()
{
    // The wheel uses an event of its own, so it scrolls even while a finger holds a control.
    PointerEvent event;
    event.scrollDelta = Input::I().Wheel();
    if (event.scrollDelta == Vector2())
        return;
    event.position = Input::I().MousePosition();
    event.hit = FrontObject(event.position);
    Send(NearestHandler<IScrollHandler>(event.hit.Get()), &IScrollHandler::OnScroll, event);
}

} // namespace Engine
