/*
 * Scrolls by changing the content's anchored position, with Shift as the one place that writes it
 * and Overshoot as the common measure of how far it lies out of range. A drag places the content
 * from the pointer, while Advance measures the speed of that movement. After the drag, Advance
 * lets Coast carry the content on, slow it down and bring it back into range. Advance also
 * compares the position with that of its previous call, which is how it notices movement from any
 * source and raises OnValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float UnitsPerNotch = 48;
// The share of its speed that coasting content keeps after a second.
constexpr float SpeedKeptPerSecond = 0.1f;
constexpr float RestSpeed = 2;
// An overshoot below this counts as none, so that float noise does not start the spring.
constexpr float RoundingError = 0.001f;
// Rates, per second.
constexpr float SpringRate = 14;
constexpr float OvershootBrake = 40;
constexpr float VelocitySmoothing = 20;

// How far the content follows a finger that has pulled it `pull` past its end: ever less, and never a whole view.
float Resist(float pull, float viewSize)
{
    // With a view of 100, a pull of 100 moves the content about 35 and a pull of 1000 about 85.
    // The view size is a divisor and must not be zero.
    return std::copysign(viewSize * (1 - 1 / (std::abs(pull) * 0.55f / viewSize + 1)), pull);
}

} // namespace

RectTransform& ScrollView::Viewport() const
{
    return m_viewport ? *m_viewport : Require(m_content->ParentRect());
}

Rect ScrollView::ContentBounds() const
{
    // Summed from local positions, which are exact wherever the camera has carried the canvas.
    Rect bounds = m_content->LocalRect();
    const SceneObject* viewport = &Viewport().Owner();
    // Adds up the offsets from the content to just below the viewport. Only positions count, so a
    // rotation or scale on the way is not reflected.
    for (const SceneObject* object = &m_content->Owner(); object && object != viewport; object = object->Parent()) {
        bounds.x += object->LocalPosition().x;
        bounds.y += object->LocalPosition().y;
    }
    return bounds;
}

Vector2 ScrollView::NormalizedPosition() const
{
    // How far the content's low corner lies below and left of the viewport's. With content 300
    // high in a view of 100, the range is 200, and 50 scrolled gives 0.25. Content that fits
    // reports the left and top ends.
    const Vector2 scrolled = Viewport().LocalRect().Min() - ContentBounds().Min();
    const Vector2 range = m_content->Size() - Viewport().Size();
    return {range.x > 0 ? scrolled.x / range.x : 0, range.y > 0 ? scrolled.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position)
{
    const float scrolled = Along(Viewport().LocalRect().Min() - ContentBounds().Min(), axis);
    const float range = Along(m_content->Size() - Viewport().Size(), axis);
    // With a range of 200 and 50 scrolled, going to 1 shifts by 50 - 200 = -150: the content sinks
    // until its top meets the view's.
    Shift(axis, scrolled - position * range);
    Along(m_velocity, axis) = 0;
}

float ScrollView::Overshoot(Axis axis, float shift) const
{
    const float gap = Along(ContentBounds().Min() - Viewport().LocalRect().Min(), axis) + shift;
    const float spare = Along(Viewport().Size() - m_content->Size(), axis);
    // Content that fits has one resting place, set by its pivot. Larger content may have a gap
    // from `spare` to 0: in a view of 100, content of 300 has a spare of -200, so a gap of 30
    // overshoots by 30 and one of -230 by -30.
    return spare >= 0 ? gap - spare * Along(m_content->Pivot(), axis) : gap - std::clamp(gap, spare, 0.0f);
}

void ScrollView::Shift(Axis axis, float distance)
{
    Vector2 position = m_content->AnchoredPosition();
    Along(position, axis) += distance;
    m_content->SetAnchoredPosition(position);
}

bool ScrollView::Advance(float seconds)
{
    if (seconds <= 0)
        return false;
    if (m_dragging) {
        const Vector2 measured = (m_content->AnchoredPosition() - m_lastPosition) / seconds;
        // Moves the speed only part of the way to the latest measurement, a third at 60 frames a
        // second, so that one uneven frame does not decide the throw. The cap stops a long frame
        // from going past the measured value.
        m_velocity += (measured - m_velocity) * std::min(seconds * VelocitySmoothing, 1.0f);
    } else {
        for (const Axis axis : BothAxes) {
            if (Scrolls(axis))
                Coast(axis, seconds);
        }
    }

    const Vector2 position = m_content->AnchoredPosition();
    // The previous position is replaced only here, after the drag speed above has been measured
    // against it.
    if (std::exchange(m_lastPosition, position) == position)
        return false;
    OnValueChanged(NormalizedPosition());
    return true;
}

void ScrollView::Coast(Axis axis, float seconds)
{
    float& speed = Along(m_velocity, axis);
    bool& springing = m_springing[static_cast<size_t>(axis)];
    const float overshoot = Overshoot(axis, 0);
    if (std::abs(overshoot) < RoundingError) {
        // Remembers that the content was in motion, so that if it runs past its end it springs
        // back instead of snapping.
        springing = speed != 0;
        // The power makes the decay independent of the frame rate: a speed of 1000 is 100 after a
        // second, in however many steps.
        speed = std::abs(speed) < RestSpeed ? 0 : speed * std::pow(SpeedKeptPerSecond, seconds);
        Shift(axis, speed * seconds);
        return;
    }

    // Only what a finger pulled or threw springs back. Content that code moved or resized is simply put in range.
    speed *= std::exp(-OvershootBrake * seconds);
    // The spring ends once the content is both near its end and slow; the last line then removes
    // the remaining overshoot in one step.
    springing = springing && (std::abs(overshoot) > 0.1f || std::abs(speed) >= RestSpeed);
    if (!springing)
        speed = 0;
    // The spring closes a fixed share of the gap for a given time, about a fifth in a sixtieth of
    // a second.
    Shift(axis, springing ? speed * seconds - overshoot * (1 - std::exp(-SpringRate * seconds)) : -overshoot);
}

Vector2 ScrollView::ToViewport(Vector2 screenPoint) const
{
    return Viewport().Owner().InverseTransformPoint(Require(Camera::Main()).ScreenToWorldPoint(screenPoint));
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    m_dragging = true;
    m_velocity = {};
    // Keeping this offset makes the content follow from where it was grabbed instead of jumping to
    // the pointer.
    m_grabOffset = m_content->AnchoredPosition() - ToViewport(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const Vector2 wanted = ToViewport(event.position) + m_grabOffset - m_content->AnchoredPosition();
    for (const Axis axis : BothAxes) {
        const float viewSize = Along(Viewport().Size(), axis);
        if (m_dragging && Scrolls(axis) && Along(m_content->Size(), axis) > viewSize) {
            const float pull = Overshoot(axis, Along(wanted, axis));
            // Goes as far as the end in full and beyond it only by the resisted part. In a view of
            // 100, a wanted move of 150 that would overshoot by 100 becomes 50 + 35. The pull is
            // derived afresh from the pointer, so the resistance does not build up from event to
            // event.
            Shift(axis, Along(wanted, axis) - pull + Resist(pull, std::max(viewSize, 1.0f)));
        }
    }
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    m_dragging = false;
    // The speed is left as Advance last measured it, which is what throws the content.
    m_springing = {true, true};
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    // Vertical wins where both are on. A view that only scrolls sideways takes either direction of
    // the wheel.
    const Axis axis = vertical ? Axis::Vertical : Axis::Horizontal;
    if (!Scrolls(axis) || m_dragging)
        return;
    const float distance =
        (vertical ? -event.scrollDelta.y : event.scrollDelta.y - event.scrollDelta.x) * UnitsPerNotch;
    m_velocity = {};
    // Stops at the end without a spring: with 20 units left, a notch of 48 overshoots by 28 and
    // moves 20.
    Shift(axis, distance - Overshoot(axis, distance));
}

void ScrollView::OnBuilt()
{
    Widget::OnBuilt();
    Viewport().Owner().GetOrAdd<Mask>();
}

void ScrollView::OnEnable()
{
    // Keeps a move made while disabled from being reported as a change.
    m_lastPosition = m_content->AnchoredPosition();
    Interface::I().Add(*this);
}

void ScrollView::OnDisable()
{
    m_dragging = false;
    m_velocity = {};
    m_springing = {};
    Interface::I().Remove(*this);
}

void ScrollView::Bind(Fields& fields)
{
    fields.Required("Content", m_content);
    fields.Optional("Viewport", m_viewport);
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
}

} // namespace Engine
