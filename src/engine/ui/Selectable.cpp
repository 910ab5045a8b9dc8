/*
 * Tracks whether a pointer is down and inside, and turns that into a press depth that OnFrame
 * moves between 0 and 1. DrawScale and DrawTint derive the pressed look from this depth alone, so
 * the layout is untouched.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/EventSystem.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.12f;
constexpr float PressedShade = 0.15f;
constexpr Color DisabledTint{0.6f, 0.6f, 0.6f, 0.7f};
// Canvas units. A wide row or a card would lurch if it lost the same share as a small button.
constexpr float MaxGive = 10;

} // namespace

bool Selectable::IsInteractable() const
{
    // Starts at the control itself and goes up to the root; one enabled group that is off is
    // enough to refuse.
    for (SceneObject* object = &Owner(); object; object = object->Parent()) {
        if (const CanvasGroup* group = EnabledOn<CanvasGroup>(*object); group && !group->interactable)
            return false;
    }
    return interactable;
}

bool Selectable::IsSelected() const
{
    return EventSystem::I().Selected() == &Owner();
}

void Selectable::Select()
{
    EventSystem::I().SetSelected(&Owner());
}

Rect Selectable::TouchRect() const
{
    const Rect rect = RectTrans().LocalRect();
    // The larger margin wins on either axis: a control of 100 by 20 gets 4 at the sides and 12
    // above and below, so 108 by 44.
    const float x = std::max(hitPadding, (MinTouchSize - rect.width) / 2);
    const float y = std::max(hitPadding, (MinTouchSize - rect.height) / 2);
    return {rect.x - x, rect.y - y, rect.width + 2 * x, rect.height + 2 * y};
}

float Selectable::DrawScale() const
{
    if (m_depth == 0)
        return 1;
    // At full depth a 100 wide button gives 6%, but a 300 wide row only 10 / 300, about 3%. The 1
    // avoids division by zero.
    return 1 - m_depth * std::min(give, MaxGive / std::max({RectTrans().Width(), RectTrans().Height(), 1.0f}));
}

Color Selectable::DrawTint() const
{
    if (!interactable)
        return DisabledTint;
    const float shade = give > 0 ? 1 - PressedShade * m_depth : 1;
    return {shade, shade, shade, 1};
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    m_inside = true;
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    // The press itself is kept, so sliding back in while still held presses the control again.
    m_inside = false;
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    m_down = m_inside = true;
    Select();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    m_down = false;
}

void Selectable::OnFrame()
{
    // Pressing takes 0.05 seconds and release 0.12; a control at rest skips the work.
    if (IsPressed() || m_depth > 0)
        m_depth = std::clamp(m_depth + Time::Delta() / (IsPressed() ? PressSeconds : -ReleaseSeconds), 0.0f, 1.0f);
}

void Selectable::OnDisable()
{
    m_down = m_inside = false;
    m_depth = 0;
}

void Selectable::Bind(Fields& fields)
{
    fields.Optional("interactable", interactable);
    fields.Optional("give", give);
    fields.Optional("hitPadding", hitPadding);
}

} // namespace Engine
