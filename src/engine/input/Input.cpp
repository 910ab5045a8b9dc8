/*
 * Collects raw events in one queue and replays them at the start of a frame, in the order they
 * came. BeginFrame clears the last frame's edges, applies events until one has to wait, then polls
 * the actions against the settled state. Wheel turns and text are summed apart from the queue and
 * handed over whole, while the mouse position and the sticks are written as soon as they are fed.
 */
#include "engine/input/Input.h"

#include "base/Error.h"
#include "engine/input/InputAction.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {

// The mouse's number among the fingers. A touch fed with this same number would be taken for the
// mouse.
constexpr int64_t MouseFinger = std::numeric_limits<int64_t>::min();

// Raises an edge whatever the old state was, so callers first make sure that the state really
// differs.
void Change(ButtonState& button, bool down)
{
    button.isPressed = down;
    button.wasPressedThisFrame = down;
    button.wasReleasedThisFrame = !down;
}

bool IsBusy(const TouchSlot& slot)
{
    // A slot stays taken for the frame that shows its release. A new finger in that frame gets
    // another slot and does not overwrite it.
    return slot.press.isPressed || slot.press.wasReleasedThisFrame;
}

} // namespace

Input& Input::I()
{
    static Input* instance = new Input;
    return *instance;
}

void Input::Reset()
{
    // Saved because the assignment below replaces every member. An action registers only on its
    // first Enable, so one lost here would not be polled again.
    std::vector<Weak<InputAction>> actions = std::move(m_actions);
    *this = Input();
    m_actions = std::move(actions);
}

Input::Input()
{
    for (int i = 0; i < TouchSlotCount; ++i)
        m_touches[i].index = i;
}

const TouchSlot* Input::FirstTouch() const
{
    const auto found = std::find_if(m_touches.begin(), m_touches.end(), IsBusy);
    return found == m_touches.end() ? nullptr : &*found;
}

Vector2 Input::PointerPosition() const
{
    const TouchSlot* touch = FirstTouch();
    return touch ? touch->position : m_mousePosition;
}

void Input::FeedTouchDown(int64_t finger, Vector2 position)
{
    m_pending.push_back(TouchEvent{finger, Phase::Down, position});
}

void Input::FeedTouchMove(int64_t finger, Vector2 position)
{
    m_pending.push_back(TouchEvent{finger, Phase::Move, position});
}

void Input::FeedTouchUp(int64_t finger, Vector2 position)
{
    m_pending.push_back(TouchEvent{finger, Phase::Up, position});
}

void Input::FeedMouseMove(Vector2 position)
{
    m_mousePosition = position;
    // With the left button up no slot holds this finger, and Apply drops the move.
    FeedTouchMove(MouseFinger, position);
}

void Input::FeedMouseButton(MouseButton button, bool down, Vector2 position)
{
    m_mousePosition = position;
    // The pointer stays valid while the event waits, since the state arrays are part of this
    // object and never reallocate. The `at` throws for a value out of range.
    m_pending.push_back(ButtonEvent{&m_mouseButtons.at(static_cast<size_t>(button)), down});
    if (button == MouseButton::LeftButton)
        m_pending.push_back(TouchEvent{MouseFinger, down ? Phase::Down : Phase::Up, position});
}

void Input::FeedWheel(Vector2 notches)
{
    m_pendingWheel += notches;
}

void Input::FeedKey(Key key, bool down)
{
    if (key != Key::None)
        m_pending.push_back(ButtonEvent{&m_keys.at(static_cast<size_t>(key)), down});
}

void Input::FeedText(std::string text)
{
    m_pendingText += text;
}

void Input::FeedGamepadButton(GamepadButton button, bool down)
{
    m_pending.push_back(ButtonEvent{&m_padButtons.at(static_cast<size_t>(button)), down});
}

void Input::FeedGamepadStick(GamepadAxis axis, Vector2 value)
{
    m_sticks.at(static_cast<size_t>(axis)) = value;
}

void Input::FeedCancel()
{
    m_pending.push_back(CancelEvent{});
}

template <class Visit>
void Input::ForEachButton(Visit visit)
{
    for (TouchSlot& slot : m_touches)
        visit(slot.press);
    // The visitor is copied into each of these calls, so one that gathers a result must capture it
    // by reference.
    std::for_each(m_mouseButtons.begin(), m_mouseButtons.end(), visit);
    std::for_each(m_keys.begin(), m_keys.end(), visit);
    std::for_each(m_padButtons.begin(), m_padButtons.end(), visit);
}

void Input::BeginFrame()
{
    // Must come before the events are applied: Apply reads these flags to tell whether a control
    // has already changed this frame.
    ForEachButton([](ButtonState& button) { button.wasPressedThisFrame = button.wasReleasedThisFrame = false; });
    m_wheel = std::exchange(m_pendingWheel, {});
    m_typedText = std::exchange(m_pendingText, {});

    const auto apply = [this](const auto& event) { return Apply(event); };
    // The first event that must wait also holds back those behind it, even for other controls,
    // which keeps their order. A key fed down, up, down at once is pressed in this frame, released
    // in the next and pressed again in the third.
    while (!m_pending.empty() && std::visit(apply, m_pending.front()))
        m_pending.pop_front();

    std::erase_if(m_actions, [](const Weak<InputAction>& action) { return !action.Get(); });
    // By index: a callback may enable another action.
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (InputAction* action = m_actions[i].Get())
            Guarded("input action", [action] { action->Poll(); });
    }
}

bool Input::Apply(const TouchEvent& event)
{
    const auto finger = std::find(m_fingers.begin(), m_fingers.end(), event.finger);
    if (finger == m_fingers.end()) {
        // A move or release of an unknown finger is used up without effect. Such events come after
        // a cancel, or from a touch that found no slot.
        if (event.phase == Phase::Down)
            BeginTouch(event);
        return true;
    }

    TouchSlot& slot = m_touches[finger - m_fingers.begin()];
    // Moves wait too, so a new touch shows its starting position for a whole frame.
    if (slot.press.wasPressedThisFrame)
        return false;
    slot.position = event.position;
    if (event.phase == Phase::Up) {
        Change(slot.press, false);
        // The number is free at once, so the same finger may land again in this frame, in a
        // different slot.
        finger->reset();
    }
    return true;
}

void Input::BeginTouch(const TouchEvent& event)
{
    const auto slot = std::find_if_not(m_touches.begin(), m_touches.end(), IsBusy);
    if (slot == m_touches.end())
        return;
    // Asked before the new finger is entered, or it would find itself. If slot 0 was released this
    // frame and no other finger is down, the new touch takes slot 1 and becomes the primary one.
    if (std::none_of(m_fingers.begin(), m_fingers.end(), [](const auto& finger) { return finger.has_value(); }))
        m_primary = slot->index;
    m_fingers[slot->index] = event.finger;
    slot->position = event.position;
    slot->cancelled = false;
    Change(slot->press, true);
}

bool Input::Apply(const ButtonEvent& event)
{
    // Comes before the wait below, so a repeated key-down is swallowed and does not block the
    // queue.
    if (event.button->isPressed == event.down)
        return true;
    if (event.button->ChangedThisFrame())
        return false;
    Change(*event.button, event.down);
    return true;
}

bool Input::Apply(const CancelEvent&)
{
    bool justPressed = false;
    ForEachButton([&](const ButtonState& button) { justPressed |= button.wasPressedThisFrame; });
    // Everything pressed this frame is seen as pressed before the cancel releases it.
    if (justPressed)
        return false;

    // Marked before the release below clears isPressed. A touch already released this frame is not
    // marked.
    for (TouchSlot& slot : m_touches)
        slot.cancelled |= slot.press.isPressed;
    ForEachButton([](ButtonState& button) {
        if (button.isPressed)
            Change(button, false);
    });
    m_fingers.fill(std::nullopt);
    m_sticks.fill({});
    return true;
}

} // namespace Engine
