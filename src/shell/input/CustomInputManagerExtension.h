#pragma once

#include "shell/Prelude.h"
#include "shell/input/HotkeyDefine.h"

namespace Engine {
class InputAction;
}

namespace Velmora {

struct Hotkey;

namespace CustomInputManagerExtension {

// The quarter that a stick points into. A diagonal belongs to the quarter counter-clockwise of it, and zero is Right.
InputDirection ToInputDirection(Vector2 v);

// Binds the hotkey's control to the action. `path` replaces the control's name, except on the keyboard.
InputAction& AddBinding(InputAction& input, const std::string& group, const Hotkey& key,
                        const std::optional<std::string>& path = std::nullopt);

// Binds a composite such as "2DVector", given as pairs of a part's name and its path.
InputAction& AddCompositeBinding(InputAction& input, const std::vector<std::pair<std::string, std::string>>& values,
                                 const std::string& composite, const std::string& group);

} // namespace CustomInputManagerExtension

} // namespace Velmora
