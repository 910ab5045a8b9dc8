#pragma once

#include "base/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Places.h"

#include <array>

namespace Engine {

// The rectangle of an interface object, in canvas units with y up. Its anchors are fractions of the parent's
// rectangle; its size is the span between them plus the size delta; and the object's position is its pivot, which
// lies at the anchored position from the anchors. Every change takes effect at once, also in the children and also
// while the object is hidden, and moving the object by its own position moves the anchored position with it.
//
// An object without a rectangle is skipped: its children anchor to the nearest rectangle above.
class RectTransform final : public Behaviour {
public:
    // The object's rectangle. One that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    Vector2 AnchoredPosition() const;
    // These three keep the anchored position and the size delta, so the rectangle may move.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Vector2 anchor) { SetAnchors(anchor, anchor); }
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);

    Vector2 Size() const { return m_size; }
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    // Choose the size delta that gives this size under the current anchors.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);

    // In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> WorldCorners() const;
    // The upright box around the corners.
    Rect WorldBounds() const;
    Vector2 WorldCenter() const;
    // The nearest rectangle above this one, or none.
    RectTransform* ParentRect() const;

    void Bind(Fields& fields) override;
    void OnBuilt() override;
    void OnParentChanged() override;

private:
    void Read(Fields& fields);
    void Place(Vector2 anchoredPosition);
    static void PlaceChildren(SceneObject& object);

    Vector2 m_anchorMin;
    Vector2 m_anchorMax{1, 1};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta;
    Vector2 m_size;
    Vector2 m_anchoredPosition;
    Vector2 m_anchorPoint; // Where an anchored position of zero lies, in the parent's space.
};

} // namespace Engine
