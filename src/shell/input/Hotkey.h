#pragma once

#include "engine/input/Controls.h"
#include "shell/Prelude.h"

namespace Velmora {

enum class HotkeyDevice : int32_t { None, KeyBoard, MouseButton, GamepadButton, GamepadStick };

enum class GamepadStick : int32_t { LeftStick, RightStick, LeftStickPress };

// One key, button or stick of one device.
struct Hotkey {
    Hotkey() = default;
    explicit Hotkey(Key key);
    explicit Hotkey(MouseButton button);
    explicit Hotkey(GamepadButton button);
    explicit Hotkey(GamepadStick stick);

    // The device and the control, as in "KeyBoard Escape".
    std::string ToString() const;
    // The name that KeyID has on the device; empty when it has none.
    std::string_view ControlName() const;

    Velmora::HotkeyDevice HotkeyDevice = Velmora::HotkeyDevice::None;
    // The control's number in its device's enumeration.
    int32_t KeyID = 0;
    std::string KeyName;

private:
    Hotkey(Velmora::HotkeyDevice device, int32_t id);
};

} // namespace Velmora
