#pragma once

#include "engine/input/Input.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace Engine {

// Turns the frame's touches and wheel turns into pointer events, and remembers the selected widget.
//
// Only one finger operates the interface at a time: while one holds a control or a drag, another that comes down
// sends nothing. A finger that came down on nothing, such as the one on the joystick, is in nobody's way.
class EventSystem {
public:
    // How far a pointer moves before a press becomes a drag, as a fraction of the screen's height.
    static constexpr float DragThreshold = 10.0f / 540;

    static EventSystem& I();

    SceneObject* Selected() const;
    // A press selects the control that it hits, or nothing.
    void SetSelected(SceneObject* object);

    // Once a frame, after Input::BeginFrame.
    void Dispatch();
    // Forgets every pointer and the selection.
    void Reset() { *this = EventSystem(); }

private:
    struct Pointer {
        PointerEvent event;
        bool active = false;
        std::vector<Weak<SceneObject>> entered; // Innermost first.
        Weak<SceneObject> pressed;
        Weak<SceneObject> clickTarget;
        Weak<SceneObject> dragTarget;
    };

    bool IsBusy() const;
    void Press(Pointer& pointer, const TouchSlot& touch);
    void Move(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, bool cancelled);
    void Hover(Pointer& pointer, SceneObject* hit);
    void EndPress(Pointer& pointer);
    void Scroll();

    std::array<Pointer, Input::TouchSlotCount> m_pointers;
    Weak<SceneObject> m_selected;
};

} // namespace Engine
