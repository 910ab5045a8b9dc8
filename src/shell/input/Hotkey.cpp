/*
 * Turns a device and a control number into the control's name. Each public constructor fixes the
 * device by the type of its argument and delegates to the private one, which stores the name.
 * ControlName works from the numbers afresh, so a later change of KeyID leaves KeyName as it was.
 */
#include "shell/input/Hotkey.h"

#include <array>

namespace Velmora {

namespace {

using Device = HotkeyDevice;

// Indexed by the value of HotkeyDevice, so the order must match that enumeration. StickNames
// depends on GamepadStick in the same way.
constexpr std::array<std::string_view, 5> DeviceNames{"None", "KeyBoard", "MouseButton", "GamepadButton",
                                                      "GamepadStick"};
constexpr std::array<std::string_view, 3> StickNames{"LeftStick", "RightStick", "LeftStickPress"};

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t index)
{
    // A negative index turns into a huge unsigned one, so the single comparison rejects both ends.
    const auto at = static_cast<size_t>(index);
    return at < N ? names[at] : std::string_view();
}

} // namespace

Hotkey::Hotkey(Device device, int32_t id) : HotkeyDevice(device), KeyID(id)
{
    KeyName = ControlName();
}

Hotkey::Hotkey(Key key) : Hotkey(Device::KeyBoard, static_cast<int32_t>(key)) {}
Hotkey::Hotkey(MouseButton button) : Hotkey(Device::MouseButton, static_cast<int32_t>(button)) {}
Hotkey::Hotkey(GamepadButton button) : Hotkey(Device::GamepadButton, static_cast<int32_t>(button)) {}
Hotkey::Hotkey(GamepadStick stick) : Hotkey(Device::GamepadStick, static_cast<int32_t>(stick)) {}

std::string Hotkey::ToString() const
{
    return std::string(NameAt(DeviceNames, static_cast<int32_t>(HotkeyDevice))) + " " + KeyName;
}

std::string_view Hotkey::ControlName() const
{
    switch (HotkeyDevice) {
    case Device::KeyBoard: return NameOf(static_cast<Key>(KeyID));
    case Device::MouseButton: return NameOf(static_cast<MouseButton>(KeyID));
    case Device::GamepadButton: return NameOf(static_cast<GamepadButton>(KeyID));
    case Device::GamepadStick: return NameAt(StickNames, KeyID);
    case Device::None: break;
    }
    return {};
}

} // namespace Velmora
