/*
 * Sorts a stick's vector into one of four quarters by its angle, and writes an action's bindings
 * as a device prefix followed by a control name. Both binding helpers change the action they are
 * given and return it, so calls can be chained.
 */
#include "shell/input/CustomInputManagerExtension.h"

#include "engine/input/InputAction.h"
#include "shell/input/Hotkey.h"

namespace Velmora::CustomInputManagerExtension {

namespace {

// Degrees from +x, in -180..180. With exactly these roundings the diagonals come out as whole multiples of 45.
float Heading(Vector2 v)
{
    const float length = v.Length();
    if (length < 1e-15f)
        return 0;
    // Rounding can carry the quotient just past 1, for which acos has no value. acos covers 0 to
    // 180 and loses the sign of y, which is put back below.
    const double cosine = Clamp(v.x / length, -1.0f, 1.0f);
    const float degrees = static_cast<float>(std::acos(cosine)) * 57.29578f;
    return v.y >= 0 ? degrees : -degrees;
}

} // namespace

InputDirection ToInputDirection(Vector2 v)
{
    const float degrees = Heading(v);
    // The lower bound is included and the upper is not: (1, -1) gives -45 and so Right, (1, 1)
    // gives 45 and so Up.
    if (degrees >= -45 && degrees < 45)
        return InputDirection::Right;
    if (degrees >= 45 && degrees < 135)
        return InputDirection::Up;
    // This quarter spans the seam at 180, hence two tests joined by "or".
    if (degrees >= 135 || degrees < -135)
        return InputDirection::Left;
    return InputDirection::Down;
}

InputAction& AddBinding(InputAction& input, const std::string& group, const Hotkey& key,
                        const std::optional<std::string>& path)
{
    const std::string control = path.value_or(std::string(key.ControlName()));
    switch (key.HotkeyDevice) {
    case HotkeyDevice::KeyBoard: input.AddBinding("<Keyboard>/" + key.KeyName, group); break;
    case HotkeyDevice::MouseButton: input.AddBinding("<Mouse>/" + control, group); break;
    case HotkeyDevice::GamepadButton:
    case HotkeyDevice::GamepadStick: input.AddBinding("<Gamepad>/" + control, group); break;
    case HotkeyDevice::None: break;
    }
    return input;
}

InputAction& AddCompositeBinding(InputAction& input, const std::vector<std::pair<std::string, std::string>>& values,
                                 const std::string& composite, const std::string& group)
{
    // The parts don't name their composite, so it has to be added before them.
    input.AddCompositeBinding(composite);
    for (const auto& [name, path] : values)
        input.AddCompositePart(name, path, group);
    return input;
}

} // namespace Velmora::CustomInputManagerExtension
