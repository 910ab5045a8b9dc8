/*
 * Works out an object's size and local position from its anchors, pivot and size delta within the
 * nearest rectangle above. A change to any of these ends in Place, which finds the anchor point,
 * moves the object and, if its size changed, places the rectangles below in turn. Other code may
 * move the object directly, so AnchoredPosition reads the offset back from the local position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

RectTransform& RectTransform::Of(SceneObject& object)
{
    return object.GetOrAdd<RectTransform>();
}

Vector2 RectTransform::AnchoredPosition() const
{
    // The stored value is exact, where the difference would carry a rounding error.
    const Vector2 local = Owner().LocalPosition();
    return local == m_anchorPoint + m_anchoredPosition ? m_anchoredPosition : local - m_anchorPoint;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
    // The offset is read before Place replaces m_anchorPoint, so it survives and the object moves
    // along with its anchors.
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vector2 pivot)
{
    if (pivot == m_pivot)
        return;
    m_pivot = pivot;
    Place(AnchoredPosition());
    // Place reaches the children only when the size changes, but a new pivot also shifts the
    // LocalRect from which they are placed.
    PlaceChildren(Owner());
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    if (sizeDelta == m_sizeDelta)
        return;
    m_sizeDelta = sizeDelta;
    Place(AnchoredPosition());
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    m_anchoredPosition = position;
    Owner().SetLocalPosition(m_anchorPoint + position);
}

void RectTransform::SetSize(Vector2 size)
{
    const RectTransform* parent = ParentRect();
    // Solves size = anchor span + delta for the delta: a width of 100 in a parent 400 wide, with
    // anchors at 0 and 0.5, needs 100 - 200 = -100.
    SetSizeDelta(parent ? size - parent->m_size * (m_anchorMax - m_anchorMin) : size);
}

void RectTransform::SetSize(Axis axis, float size)
{
    if (size == Along(m_size, axis))
        return;
    const RectTransform* parent = ParentRect();
    Vector2 delta = m_sizeDelta;
    Along(delta, axis) = size - (parent ? Along(parent->m_size, axis) * Along(m_anchorMax - m_anchorMin, axis) : 0);
    SetSizeDelta(delta);
}

Rect RectTransform::LocalRect() const
{
    // The pivot is the local origin: 100 by 40 with a pivot of (0.5, 0) spans -50 to 50 across and
    // 0 to 40 up.
    return {-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y};
}

std::array<Vector2, 4> RectTransform::WorldCorners() const
{
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return Owner().TransformPoint({rect.x + x * rect.width, rect.y + y * rect.height});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::WorldBounds() const
{
    const auto corners = WorldCorners();
    // A rotation can bring any corner to any side, so all four are compared.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, bottom, right - left, top - bottom};
}

Vector2 RectTransform::WorldCenter() const
{
    return Owner().TransformPoint(LocalRect().Center());
}

RectTransform* RectTransform::ParentRect() const
{
    // Looks past objects without a rectangle, as PlaceChildren does on the way down.
    for (SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
        if (RectTransform* rect = above->Get<RectTransform>())
            return rect;
    }
    return nullptr;
}

void RectTransform::OnBuilt()
{
    Place(AnchoredPosition());
}

void RectTransform::OnParentChanged()
{
    // An object that was moved, as it is to keep its place in the world, stays there. Any other follows its anchors.
    const Vector2 local = Owner().LocalPosition();
    // Has to be compared before Place, which overwrites both the local position and the anchor
    // point.
    const bool moved = local != m_anchorPoint + m_anchoredPosition;
    Place(m_anchoredPosition);
    // m_anchorPoint is the new parent's by now, so this restores the local position from before
    // Place.
    if (moved)
        SetAnchoredPosition(local - m_anchorPoint);
}

void RectTransform::Place(Vector2 anchoredPosition)
{
    const RectTransform* parent = ParentRect();
    // Without a parent the area is empty, and the size is the delta alone, as SetSize assumes.
    const Rect area = parent ? parent->LocalRect() : Rect();
    const Vector2 span = area.Size() * (m_anchorMax - m_anchorMin);
    // In a parent of 400 by 300 with a centred pivot, both anchors at (0, 1) give (-200, -150) +
    // (0, 300) = (-200, 150), its top left. With anchors apart, the pivot picks the point between
    // them.
    m_anchorPoint = area.Min() + area.Size() * m_anchorMin + span * m_pivot;
    SetAnchoredPosition(anchoredPosition);

    if (const Vector2 size = span + m_sizeDelta; size != m_size) {
        // Stored before the children are placed, since they read it through ParentRect. Where the
        // size stays the same, the descent ends.
        m_size = size;
        PlaceChildren(Owner());
    }
}

void RectTransform::PlaceChildren(SceneObject& object)
{
    for (const Ref<SceneObject>& child : object.Children()) {
        if (RectTransform* rect = child->Get<RectTransform>())
            rect->Place(rect->AnchoredPosition());
        else
            PlaceChildren(*child);
    }
}

} // namespace Engine
