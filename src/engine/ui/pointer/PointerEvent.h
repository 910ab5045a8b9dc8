#pragma once

#include "base/Object.h"
#include "base/Vector2.h"

namespace Engine {

using namespace Base;

class SceneObject;

// A finger, or the mouse with its left button down. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0; // The touch slot's index.
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;       // Since the previous frame.
    Vector2 scrollDelta; // Wheel notches.
    bool dragging = false;
    Weak<SceneObject> hit; // The front object under the pointer, if any.
};

// A behaviour implements these to hear pointers. An event goes to the object that was hit or, when none of its
// enabled behaviours handles it, to the nearest ancestor with one that does. Enter and exit go to all of them.
// A touch sends enter, down, up, click and exit, in that order.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that got the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// The pointer went down and came up on the same handler, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag starts once the pointer has moved a little from the press. It sends up to what was pressed, cancels the
// click, and stays with its handler wherever the pointer goes.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // A press that may yet become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// Hears its own object becoming, and ceasing to be, the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace Engine
