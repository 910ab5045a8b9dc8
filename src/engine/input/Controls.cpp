/*
 * Turns control values into their names through tables indexed by the enumerator's number. Each
 * NameOf overload passes its own table to Pick, which does the range check for all four.
 */
#include "engine/input/Controls.h"

#include <iterator>
#include <span>

namespace Engine {
namespace {

// clang-format off
constexpr std::string_view KeyNames[] = {
    "None", "Space", "Enter", "Tab", "Escape", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
constexpr std::string_view GamepadButtonNames[] = {
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight", "North", "East", "South", "West",
    "LeftStickPress", "RightStickPress", "LeftShoulder", "RightShoulder", "Start", "Select",
    "LeftTrigger", "RightTrigger",
};
// clang-format on
constexpr std::string_view MouseButtonNames[] = {"LeftButton", "RightButton", "MiddleButton"};
constexpr std::string_view GamepadAxisNames[] = {"LeftStick", "RightStick"};

// These catch a missing or extra name, but not two swapped ones: a new enumerator needs its name
// at the same position in the table.
static_assert(std::size(KeyNames) == KeyCount);
static_assert(std::size(GamepadButtonNames) == GamepadButtonCount);

template <class Enum>
std::string_view Pick(std::span<const std::string_view> names, Enum value)
{
    // The unsigned cast turns a negative value into a huge index, so one comparison covers both
    // ends. For MouseButton, 2 gives "MiddleButton", while 3 and -1 give an empty name.
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

} // namespace

std::string_view NameOf(Key key)
{
    return Pick(KeyNames, key);
}

std::string_view NameOf(GamepadButton button)
{
    return Pick(GamepadButtonNames, button);
}

std::string_view NameOf(MouseButton button)
{
    return Pick(MouseButtonNames, button);
}

std::string_view NameOf(GamepadAxis axis)
{
    return Pick(GamepadAxisNames, axis);
}

} // namespace Engine
