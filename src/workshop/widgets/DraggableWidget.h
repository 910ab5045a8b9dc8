/*
 * Passes a widget's drag and pointer entry events on to callbacks, adding the widget itself as a
 * typed argument. Events whose callback is not set are ignored.
 */
#pragma once

#include "engine/ui/pointer/PointerEvent.h"
#include "ui/UIFwd.h"

namespace Velmora {

// Hands the drags and the pointer entries of the widget T, which derives from this, to its screen's callbacks.
template <class T>
class DraggableWidget : public Engine::IDragHandler, public Engine::IPointerEnterHandler {
public:
    using Action = std::function<void(T&)>;
    using DragAction = std::function<void(T&, const Engine::PointerEvent&)>;

    Action Action_OnBeginDrag;
    DragAction Action_OnDrag;
    DragAction Action_OnEndDrag;
    // SetDragCallBack leaves this one alone, so it has to be set and cleared by itself.
    Action Action_OnPointerEnter;

    // Replaces all three together; empty ones turn drag reports off.
    void SetDragCallBack(Action onBegin, DragAction onDragging, DragAction onEnd)
    {
        Action_OnBeginDrag = std::move(onBegin);
        Action_OnDrag = std::move(onDragging);
        Action_OnEndDrag = std::move(onEnd);
    }

    void OnBeginDrag(const Engine::PointerEvent&) override { CallIfSet(Action_OnBeginDrag, Self()); }
    void OnDrag(const Engine::PointerEvent& event) override { CallIfSet(Action_OnDrag, Self(), event); }
    void OnEndDrag(const Engine::PointerEvent& event) override { CallIfSet(Action_OnEndDrag, Self(), event); }
    void OnPointerEnter(const Engine::PointerEvent&) override { CallIfSet(Action_OnPointerEnter, Self()); }

private:
    // Valid only if T is the very class that derives from DraggableWidget<T>; naming another such
    // class would compile, but its behaviour would be undefined.
    T& Self() { return static_cast<T&>(*this); }
};

} // namespace Velmora
