#pragma once

#include "base/Object.h"
#include "engine/input/TouchSlot.h"

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class InputAction;

// The state of the touch screen, mouse, keyboard and gamepad, which is constant during a frame. The backend or a
// script feeds raw events at any time; BeginFrame applies them. Positions are screen pixels from the bottom left.
//
// There is always a touch screen: the left mouse button acts as a finger, and a mouse that is not pressed touches
// nothing.
class Input {
public:
    static constexpr int TouchSlotCount = 10;

    static Input& I();

    std::span<const TouchSlot> Touches() const { return m_touches; }
    // The slot of the touch that began while no other was down.
    const TouchSlot& PrimaryTouch() const { return m_touches[m_primary]; }
    // The first slot that is down or was released this frame, or none.
    const TouchSlot* FirstTouch() const;
    // The first touch's position, or the mouse's when nothing touches.
    Vector2 PointerPosition() const;

    Vector2 MousePosition() const { return m_mousePosition; }
    // This frame's wheel turns, in notches; y is positive away from the user.
    Vector2 Wheel() const { return m_wheel; }
    const ButtonState& State(MouseButton button) const { return m_mouseButtons.at(static_cast<size_t>(button)); }
    const ButtonState& State(Key key) const { return m_keys.at(static_cast<size_t>(key)); }
    const ButtonState& State(GamepadButton button) const { return m_padButtons.at(static_cast<size_t>(button)); }
    // Each axis from -1 to 1, y up.
    Vector2 Stick(GamepadAxis axis) const { return m_sticks.at(static_cast<size_t>(axis)); }
    // What was typed this frame, in UTF-8.
    const std::string& TypedText() const { return m_typedText; }

    // `finger` is any number that tells the fingers that are down apart.
    void FeedTouchDown(int64_t finger, Vector2 position);
    void FeedTouchMove(int64_t finger, Vector2 position);
    void FeedTouchUp(int64_t finger, Vector2 position);
    void FeedMouseMove(Vector2 position);
    void FeedMouseButton(MouseButton button, bool down, Vector2 position);
    void FeedWheel(Vector2 notches);
    void FeedKey(Key key, bool down);
    void FeedText(std::string text);
    void FeedGamepadButton(GamepadButton button, bool down);
    void FeedGamepadStick(GamepadAxis axis, Vector2 value);
    // Lets go of everything without a click: the window lost focus and will not hear the releases.
    void FeedCancel();
    // Forgets every state and pending event, as if nothing had been touched since the start. The actions stay.
    void Reset();

    // Applies the events fed so far and notifies the enabled actions. An event that would change a control a second
    // time waits for the next frame, so that the quickest tap is still seen as a press and then a release.
    void BeginFrame();

private:
    friend class InputAction;

    enum class Phase { Down, Move, Up };
    struct TouchEvent {
        int64_t finger;
        Phase phase;
        Vector2 position;
    };
    struct ButtonEvent {
        ButtonState* button;
        bool down;
    };
    struct CancelEvent {};
    using RawEvent = std::variant<TouchEvent, ButtonEvent, CancelEvent>;

    Input();

    // Each returns false when the event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const ButtonEvent& event);
    bool Apply(const CancelEvent& event);

    void BeginTouch(const TouchEvent& event);
    template <class Visit>
    void ForEachButton(Visit visit);

    std::deque<RawEvent> m_pending;
    Vector2 m_pendingWheel;
    std::string m_pendingText;

    std::array<TouchSlot, TouchSlotCount> m_touches;
    std::array<std::optional<int64_t>, TouchSlotCount> m_fingers;
    size_t m_primary = 0;
    std::array<ButtonState, MouseButtonCount> m_mouseButtons;
    std::array<ButtonState, KeyCount> m_keys;
    std::array<ButtonState, GamepadButtonCount> m_padButtons;
    std::array<Vector2, GamepadAxisCount> m_sticks;
    Vector2 m_mousePosition;
    Vector2 m_wheel;
    std::string m_typedText;
    std::vector<Weak<InputAction>> m_actions;
};

} // namespace Engine
