#include "shell/input/CustomInputManager.h"

#include "engine/input/Input.h"
#include "shell/OpManager.h"
#include "shell/input/CustomInputManagerExtension.h"
#include "shell/input/TouchControlExt.h"

namespace Velmora {

namespace {

// Both in shares of a stick's full travel.
constexpr float DeadZone = 0.05f;
constexpr float PushThreshold = 0.2f;

Weak<CustomInputManager>& Instance()
{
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
    const auto stronger = [](float a, float b) { return std::abs(a) > std::abs(b) ? a : b; };
    return {stronger(first.x, second.x), stronger(first.y, second.y)};
}

Vector2 CustomInputManager::ThresholdV2Input(Vector2 v)
{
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
    m_curDirInput = hotkey;
    OpManager::I().CustomV2DirectionInput(hotkey, dir);
}

void CustomInputManager::StopDirInput()
{
    m_curDirInput.reset();
}

void CustomInputManager::PerformedV2(HotkeyDefine hotkey, InputMode mode, Vector2 v)
{
    const float length = v.Length();
    if (length < DeadZone) {
        if (m_pushedStick == hotkey) {
            OpManager::I().CustomHotkeyInput(hotkey, Vector2{});
            EndPush(hotkey);
        }
        return;
    }
    m_curInputMode = mode;
    OpManager::I().CustomHotkeyInput(hotkey, v);
    if (length >= PushThreshold)
        m_strongestPush = m_strongestPush ? CompareV2Input(*m_strongestPush, v) : v;
    m_pushedStick = hotkey;
}

void CustomInputManager::CanceledV2(HotkeyDefine hotkey, InputMode mode)
{
    m_curInputMode = mode;
    OpManager::I().CustomHotkeyInput(hotkey, Vector2{});
    if (m_pushedStick == hotkey)
        EndPush(hotkey);
}

// A quick flick of a stick also counts as a button.
void CustomInputManager::EndPush(HotkeyDefine hotkey)
{
    if (IsStillATap() && m_strongestPush)
        OpManager::I().CustomV2ButtonInput(hotkey, ThresholdV2Input(*m_strongestPush));
    m_pushedStick.reset();
    m_strongestPush.reset();
}

void CustomInputManager::PerformedV2Direction(HotkeyDefine hotkey, Vector2 v)
{
    const float length = v.Length();
    if (length < DeadZone)
        StopDirInput();
    else if (length > PushThreshold && m_curDirInput != hotkey)
        StartDirInput(hotkey, CustomInputManagerExtension::ToInputDirection(v));
}

void CustomInputManager::PerformedButton(HotkeyDefine hotkey, InputMode mode)
{
    m_curInputMode = mode;
    OpManager::I().CustomHotkeyInput(hotkey, true);
    m_pressedButtons.Add(hotkey);
}

void CustomInputManager::CanceledButton(HotkeyDefine hotkey, InputMode mode)
{
    m_curInputMode = mode;
    OpManager::I().CustomHotkeyInput(hotkey, false);
    if (m_pressedButtons.Contains(hotkey) && IsStillATap()) {
        OpManager::I().CustomButtonInput(hotkey);
        m_pressedButtons.Remove(hotkey);
    } else if (m_curLongPress == hotkey && m_elapsed && *m_elapsed >= longPressThreshold) {
        OpManager::I().CustomLongPressStopInput(hotkey);
        m_curLongPress.reset();
    }
}

void CustomInputManager::PerformedLongPressV2(HotkeyDefine hotkey, Vector2 v)
{
    if (v.Length() < DeadZone) {
        CancelLongPress(hotkey);
        return;
    }
    m_longPressValue = v;
    StartLongPress(hotkey);
}

void CustomInputManager::StartLongPress(HotkeyDefine hotkey)
{
    if (m_curLongPress == hotkey)
        return;
    m_curLongPress = hotkey;
    m_elapsed = 0.0f;
    if (m_lastLongPress) {
        OpManager::I().CustomLongPressStopInput(*m_lastLongPress);
        m_lastLongPress.reset();
    }
}

void CustomInputManager::CancelLongPress(HotkeyDefine hotkey)
{
    if (m_curLongPress != hotkey)
        return;
    m_curLongPress.reset();
    m_elapsed.reset();
}

void CustomInputManager::TimeLongPress(float deltaTime)
{
    if (!m_elapsed)
        return;
    *m_elapsed += deltaTime;
    if (*m_elapsed > longPressThreshold && m_curLongPress) {
        m_lastLongPress = m_curLongPress;
        OpManager::I().CustomLongPressPersistentInput(*m_curLongPress, m_longPressValue);
    }
}

} // namespace Velmora
