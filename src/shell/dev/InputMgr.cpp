/*
 * Each input action is switched on and given one device path as the object is created, after which
 * stick movement, stick release and Escape write to the log.
 */
#include "shell/dev/InputMgr.h"

namespace Velmora {

void InputMgr::OnCreate()
{
    const auto bind = [](InputAction& action, const char* path) {
        action.Enable();
        action.AddBinding(path);
    };
    bind(*MoveStickInput, "<Gamepad>/LeftStick");
    bind(*MoveInput_Left, "<Keyboard>/A");
    bind(*MoveInput_Up, "<Keyboard>/W");
    bind(*MoveInput_Down, "<Keyboard>/S");
    bind(*MenuInput, "<Keyboard>/Escape");

    // The counter goes up before it is printed, so the first report is number 1.
    MoveStickInput->Performed.Add(
        this, [this](Vector2 value) { Log::Info("{} ({:.2f}, {:.2f})", ++m_stickReports, value.x, value.y); });
    MoveStickInput->Canceled.Add(this, [](Vector2) { Log::Info("MoveStickInput_canceled"); });
    MenuInput->Performed.Add(this, [this](Vector2) {
        for (const InputAction::Binding& binding : MoveStickInput->Bindings())
            Log::Info("{}", binding.path);
    });
}

} // namespace Velmora
