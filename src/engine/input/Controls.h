#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// Keys by their place on a US keyboard. Letters, digits and function keys are consecutive.
// clang-format off
enum class Key : int32_t {
    None, Space, Enter, Tab, Escape, Backspace, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

enum class GamepadButton : int32_t {
    DpadUp, DpadDown, DpadLeft, DpadRight, North, East, South, West,
    LeftStickPress, RightStickPress, LeftShoulder, RightShoulder, Start, Select, LeftTrigger, RightTrigger,
};
// clang-format on

enum class MouseButton : int32_t { LeftButton, RightButton, MiddleButton };

enum class GamepadAxis : int32_t { LeftStick, RightStick };

inline constexpr int KeyCount = static_cast<int>(Key::F12) + 1;
inline constexpr int GamepadButtonCount = static_cast<int>(GamepadButton::RightTrigger) + 1;
inline constexpr int MouseButtonCount = 3;
inline constexpr int GamepadAxisCount = 2;

// The enumerator's name, which is also the control's name in a binding path. Empty for a value out of range.
std::string_view NameOf(Key key);
std::string_view NameOf(GamepadButton button);
std::string_view NameOf(MouseButton button);
std::string_view NameOf(GamepadAxis axis);

// A key, button or finger. It changes at most once a frame, so a press and its release are never seen together.
struct ButtonState {
    bool isPressed = false;
    bool wasPressedThisFrame = false;
    bool wasReleasedThisFrame = false;

    float ReadValue() const { return isPressed ? 1.0f : 0.0f; }
    bool ChangedThisFrame() const { return wasPressedThisFrame || wasReleasedThisFrame; }
};

} // namespace Engine
