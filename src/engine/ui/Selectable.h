#pragma once

#include "base/Color.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace Engine {

class Selectable;

enum class NavigationMode : int32_t { None, Horizontal, Vertical, Explicit };

// A control's neighbours, for screens that move the selection with keys or a stick.
struct Navigation {
    NavigationMode mode = NavigationMode::None;
    Weak<Selectable> selectOnUp;
    Weak<Selectable> selectOnDown;
    Weak<Selectable> selectOnLeft;
    Weak<Selectable> selectOnRight;
};

// The manners that all controls share. A control is hit over its whole rectangle, with or without art, and a small
// one also in a margin around it that yields to its neighbours. While pressed it gives: it and its children are drawn
// smaller and darker, without any change to their transforms or colours.
class Selectable : public Widget,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
public:
    // In canvas units.
    static constexpr float MinTouchSize = 44;

    bool interactable = true;
    Navigation navigation;
    // The share of its size that the control loses while pressed. 0 also leaves its colour alone.
    float give = 0.06f;
    // Canvas units around the rectangle that still count as a hit.
    float hitPadding = 4;

    Selectable() : Widget(Role::Control) {}

    // Also asks the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return m_down && m_inside; }
    bool IsSelected() const;
    void Select();

    // The rectangle and its margin, in the object's space.
    Rect TouchRect() const;
    float DrawScale() const;
    Color DrawTint() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Bind(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override;

private:
    bool m_down = false;
    bool m_inside = false;
    float m_depth = 0; // 0 at rest, 1 fully pressed.
};

} // namespace Engine
