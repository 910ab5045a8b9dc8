#pragma once

#include "base/Event.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace Engine {

// Moves a content rectangle behind a viewport, by drag, inertia and wheel, and clips it to the viewport. Content that
// is pulled past its end resists and springs back; content that fits rests where its pivot puts it. Code scrolls by
// moving the content: it rises as the view scrolls down.
class ScrollView final : public Widget, public IDragHandler, public IScrollHandler {
public:
    // With NormalizedPosition, in the layout step of each frame in which the content has moved for any reason.
    Event<Vector2> OnValueChanged;
    bool horizontal = false;
    bool vertical = true;

    RectTransform& Content() const { return *m_content; }
    RectTransform& Viewport() const;

    // From 0 at the left or bottom end to 1 at the right or top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(Axis::Vertical, 1); }
    void StopMovement() { m_velocity = {}; }
    // The content's rectangle in the viewport's space.
    Rect ContentBounds() const;

    // Inertia and the spring; the loop calls it after layout. Returns whether the content has moved.
    bool Advance(float seconds);

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void Bind(Fields& fields) override;
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    // How far the content would lie beyond its ends after moving by `shift`.
    float Overshoot(Axis axis, float shift) const;
    void Shift(Axis axis, float distance);
    void Coast(Axis axis, float seconds);
    Vector2 ToViewport(Vector2 screenPoint) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_dragging = false;
    Vector2 m_grabOffset; // From the pointer to the content's anchored position.
    Vector2 m_velocity;   // Canvas units a second.
    Vector2 m_lastPosition;
    std::array<bool, 2> m_springing{}; // By axis.
};

} // namespace Engine
