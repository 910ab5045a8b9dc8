#pragma once

#include "engine/input/InputAction.h"
#include "shell/Prelude.h"

namespace Velmora {

// Tries out the engine's input actions: logs the left stick, and the stick's bindings when Escape is pressed.
class InputMgr final : public Behaviour {
public:
    Ref<InputAction> MoveStickInput = Make<InputAction>();
    Ref<InputAction> MoveInput_Left = Make<InputAction>();
    Ref<InputAction> MoveInput_Up = Make<InputAction>();
    Ref<InputAction> MoveInput_Down = Make<InputAction>();
    Ref<InputAction> MenuInput = Make<InputAction>();

    void OnCreate() override;

private:
    int m_stickReports = 0;
};

} // namespace Velmora
