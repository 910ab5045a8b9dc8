/*
 * Turns input actions into hotkey calls on `OpManager`: raw values, taps, single direction steps
 * and long presses. An action is bound to a hotkey, and its performed and canceled callbacks feed
 * state shared by all bindings: the current stick push, the pressed buttons, the last direction
 * and one long-press timer. `OnFrame` advances that timer, so holds are reported from there and
 * not from the callbacks. Since the state is shared, the push and long-press code compares the
 * stored hotkey before ending anything.
 */
#include "shell/input/CustomInputManager.h"

#include "engine/input/Input.h"
#include "shell/OpManager.h"
#include "shell/input/CustomInputManagerExtension.h"
#include "shell/input/TouchControlExt.h"

namespace Velmora {

namespace {

// Both in shares of a stick's full travel.
constexpr float DeadZone = 0.05f;
// Between the two limits a stick's value is still sent on, but it neither counts towards a flick
// nor starts a direction.
constexpr float PushThreshold = 0.2f;

Weak<CustomInputManager>& Instance()
{
    // Allocated once and never freed, so no destructor runs for it at program exit.
    static auto* instance = new Weak<CustomInputManager>();
    return *instance;
}

} // namespace

CustomInputManager& CustomInputManager::I()
{
    return Require(Instance().Get());
}

Vector2 CustomInputManager::CompareV2Input(Vector2 first, Vector2 second)
{
    // Each axis is chosen on its own and a tie takes the second value: (0.3, -0.9) and (-0.5, 0.2)
    // give (-0.5, -0.9).
    const auto stronger = [](float a, float b) { return std::abs(a) > std::abs(b) ? a : b; };
    return {stronger(first.x, second.x), stronger(first.y, second.y)};
}

Vector2 CustomInputManager::ThresholdV2Input(Vector2 v)
{
    // Works per axis, so a slight slant is dropped: (0.9, 0.1) becomes (0.9, 0).
    const auto cut = [](float axis) { return std::abs(axis) < PushThreshold ? 0.0f : axis; };
    return {cut(v.x), cut(v.y)};
}

bool CustomInputManager::MouseAnyBtn()
{
    const Input& input = Input::I();
    return input.State(MouseButton::LeftButton).isPressed || input.State(MouseButton::RightButton).isPressed;
}

void CustomInputManager::OnCreate()
{
    // The first live instance stays registered; a later one does not replace it.
    if (!Instance().Get())
        Instance() = this;
}

void CustomInputManager::OnFrame()
{
    TimeLongPress(Time::Delta());
    for (const TouchSlot& slot : Input::I().Touches())
        TouchControlExt::Update(slot);
}

// In both bindings the long press is updated after the value, because a release reads the timer to tell a tap.
InputAction& CustomInputManager::InitV2Input(InputAction& input, HotkeyDefine hotkey, InputMode mode)
{
    // Hotkey and mode are captured by value because the callback runs long after this call has
    // returned.
    input.Performed.Add(this, [this, hotkey, mode](Vector2 v) {
        PerformedV2(hotkey, mode, v);
        PerformedLongPressV2(hotkey, v);
        PerformedV2Direction(hotkey, v);
    });
    input.Canceled.Add(this, [this, hotkey, mode](Vector2) {
        CanceledV2(hotkey, mode);
        CancelLongPress(hotkey);
        StopDirInput();
    });
    input.Enable();
    return input;
}

InputAction& CustomInputManager::InitAsButton(InputAction& input, HotkeyDefine hotkey, InputMode mode)
{
    input.Performed.Add(this, [this, hotkey, mode](Vector2) {
        PerformedButton(hotkey, mode);
        StartLongPress(hotkey);
    });
    input.Canceled.Add(this, [this, hotkey, mode](Vector2) {
        CanceledButton(hotkey, mode);
        CancelLongPress(hotkey);
    });
    input.Enable();
    return input;
}

void CustomInputManager::StartDirInput(HotkeyDefine hotkey, InputDirection dir)
{
    curDirInput = hotkey;
    OpManager::I().CustomV2DirectionInput(hotkey, dir);
}

void CustomInputManager::StopDirInput()
{
    curDirInput.reset();
}

void CustomInputManager::PerformedV2(HotkeyDefine hotkey, InputMode mode, Vector2 v)
{
    const float length = v.Length();
    if (length < DeadZone) {
        // Small values from a stick that does not own the current push are ignored, so its drift
        // cannot end another stick's push.
        if (curPerformedV2Btn == hotkey) {
            OpManager::I().CustomHotkeyInput(hotkey, Vector2{});
            EndPush(hotkey);
        }
        return;
    }
    curInputMode = mode;
    OpManager::I().CustomHotkeyInput(hotkey, v);
    // Keeps the strongest value per axis over the whole push, because the stick is already back
    // near the centre when the flick is judged.
    if (length >= PushThreshold)
        curPerformedV2Value = curPerformedV2Value ? CompareV2Input(*curPerformedV2Value, v) : v;
    curPerformedV2Btn = hotkey;
}

void CustomInputManager::CanceledV2(HotkeyDefine hotkey, InputMode mode)
{
    curInputMode = mode;
    OpManager::I().CustomHotkeyInput(hotkey, Vector2{});
    // If the stick passed through the dead zone first, the push has already ended and the owner is
    // empty, so the flick is not reported twice.
    if (curPerformedV2Btn == hotkey)
        EndPush(hotkey);
}

// A quick flick of a stick also counts as a button.
void CustomInputManager::EndPush(HotkeyDefine hotkey)
{
    // The value is empty when the push never reached `PushThreshold`, and then no button is
    // reported.
    if (IsStillATap() && curPerformedV2Value)
        OpManager::I().CustomV2ButtonInput(hotkey, ThresholdV2Input(*curPerformedV2Value));
    curPerformedV2Btn.reset();
    curPerformedV2Value.reset();
}

void CustomInputManager::PerformedV2Direction(HotkeyDefine hotkey, Vector2 v)
{
    const float length = v.Length();
    // One push gives one direction: lengths 0.3, 0.1, 0.3 report it once, as 0.1 changes nothing,
    // while 0.3, 0.04, 0.3 report it twice.
    if (length < DeadZone)
        StopDirInput();
    else if (length > PushThreshold && curDirInput != hotkey)
        StartDirInput(hotkey, CustomInputManagerExtension::ToInputDirection(v));
}

void CustomInputManager::PerformedButton(HotkeyDefine hotkey, InputMode mode)
{
    curInputMode = mode;
    OpManager::I().CustomHotkeyInput(hotkey, true);
    curPerformedBtn.Add(hotkey);
}

void CustomInputManager::CanceledButton(HotkeyDefine hotkey, InputMode mode)
{
    curInputMode = mode;
    OpManager::I().CustomHotkeyInput(hotkey, false);
    if (curPerformedBtn.Contains(hotkey) && IsStillATap()) {
        OpManager::I().CustomButtonInput(hotkey);
        curPerformedBtn.Remove(hotkey);
    } else if (curLongPress == hotkey && elapsed_btn && *elapsed_btn >= longPressThreshold) {
        OpManager::I().CustomLongPressStopInput(hotkey);
        curLongPress.reset();
    }
}

void CustomInputManager::PerformedLongPressV2(HotkeyDefine hotkey, Vector2 v)
{
    if (v.Length() < DeadZone) {
        CancelLongPress(hotkey);
        return;
    }
    longPressPs = v;
    StartLongPress(hotkey);
}

void CustomInputManager::StartLongPress(HotkeyDefine hotkey)
{
    // A held stick performs repeatedly; returning here keeps its timer running instead of
    // restarting it with every movement.
    if (curLongPress == hotkey)
        return;
    curLongPress = hotkey;
    elapsed_btn = 0.0f;
    if (lastLongPress) {
        OpManager::I().CustomLongPressStopInput(*lastLongPress);
        lastLongPress.reset();
    }
}

void CustomInputManager::CancelLongPress(HotkeyDefine hotkey)
{
    // Another hotkey may have taken over the timer, and releasing the older one must not stop it.
    if (curLongPress != hotkey)
        return;
    curLongPress.reset();
    elapsed_btn.reset();
}

void CustomInputManager::TimeLongPress(float deltaTime)
{
    if (!elapsed_btn)
        return;
    *elapsed_btn += deltaTime;
    // Past the threshold this repeats on every frame. The hotkey is checked too, because
    // `CanceledButton` can clear it while the timer still runs.
    if (*elapsed_btn > longPressThreshold && curLongPress) {
        lastLongPress = curLongPress;
        OpManager::I().CustomLongPressPersistentInput(*curLongPress, longPressPs);
    }
}

} // namespace Velmora
