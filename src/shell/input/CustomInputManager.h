#pragma once

#include "shell/Prelude.h"
#include "shell/input/HotkeyDefine.h"
#include "shell/input/HotkeySet.h"
#include "shell/input/InputActionSet.h"

namespace Velmora {

// The input front end. Every frame it relays the touch screen to OpManager. It can also turn engine actions into
// OpManager's hotkey events (press, tap, long press, stick value, flick and direction), for the actions handed to
// InitV2Input or InitAsButton; the game is played by touch and hands it none.
class CustomInputManager final : public Behaviour {
public:
    // The first one created. Throws when the scene has none.
    static CustomInputManager& I();

    // Seconds from which a press is a long press instead of a tap.
    static constexpr float longPressThreshold = 0.5f;

    // Per axis the value of larger magnitude, the second on a tie.
    static Vector2 CompareV2Input(Vector2 first, Vector2 second);
    // Zeroes each axis on which the stick was barely pushed.
    static Vector2 ThresholdV2Input(Vector2 v);
    // Whether the left or the right mouse button is down.
    static bool MouseAnyBtn();

    InputMode CurInputMode() const { return curInputMode; }

    // Each makes the action report as `hotkey`, and enables it.
    InputAction& InitV2Input(InputAction& input, HotkeyDefine hotkey, InputMode mode);
    InputAction& InitAsButton(InputAction& input, HotkeyDefine hotkey, InputMode mode);

    void StartDirInput(HotkeyDefine hotkey, InputDirection dir);
    void StopDirInput();

    void OnCreate() override;
    void OnFrame() override;

    HotkeySet KeyboardSet;
    HotkeySet GamepadSet;
    InputActionSet kb;
    InputActionSet pad;

private:
    void PerformedV2(HotkeyDefine hotkey, InputMode mode, Vector2 v);
    void CanceledV2(HotkeyDefine hotkey, InputMode mode);
    void EndPush(HotkeyDefine hotkey);
    void PerformedV2Direction(HotkeyDefine hotkey, Vector2 v);
    void PerformedButton(HotkeyDefine hotkey, InputMode mode);
    void CanceledButton(HotkeyDefine hotkey, InputMode mode);
    void PerformedLongPressV2(HotkeyDefine hotkey, Vector2 v);
    void StartLongPress(HotkeyDefine hotkey);
    void CancelLongPress(HotkeyDefine hotkey);
    void TimeLongPress(float deltaTime);
    bool IsStillATap() const { return elapsed_btn && *elapsed_btn < longPressThreshold; }

    InputMode curInputMode = InputMode::Mobile;

    // One timer serves all hotkeys: it belongs to the one pressed last.
    std::optional<HotkeyDefine> curLongPress;
    std::optional<float> elapsed_btn;
    Vector2 longPressPs;
    // Passed the threshold; its stop is raised when the next press begins.
    std::optional<HotkeyDefine> lastLongPress;

    std::optional<HotkeyDefine> curPerformedV2Btn;
    std::optional<Vector2> curPerformedV2Value;
    // Has reported its direction for this push.
    std::optional<HotkeyDefine> curDirInput;
    // Pressed, and not yet released as a tap.
    OrderedSet<HotkeyDefine> curPerformedBtn;
};

} // namespace Velmora
