/*
 * Routes the input events of OpManager to the callbacks that a screen has bound to its hotkeys.
 * The Add methods fill one map for each kind of input, and the OnCustom handlers look the hotkey
 * up there after asking ActiveInput. Handlers stay subscribed while the screen is hidden, so that
 * check is what keeps covered and hidden screens quiet. Held input arrives as repeated events that
 * advance the timers, and the stop event resets them.
 */
#include "ui/UIMain.h"

#include "engine/ui/Canvas.h"
#include "shell/OpManager.h"
#include "shell/input/CustomInputManager.h"
#include "ui/UIManager.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

namespace {

// Leaves room between two screens for what one of them draws apart from its canvas.
constexpr int SortingOrderStep = 10;

// A hotkey without a binding is ignored. The callback is passed by value, so it may change the map
// that it came from.
template <class Callback, class... Args>
void CallBound(const OrderedMap<HotkeyDefine, Callback>& bindings, HotkeyDefine hotkey, Args... args)
{
    if (const Callback* callback = bindings.Find(hotkey))
        CallIfSet(*callback, args...);
}

// Whether a repeat fires in this frame: at once, and then whenever more than the interval has gathered.
bool IsRepeatDue(std::optional<float>& elapsed, float interval)
{
    // An empty timer marks the first event of a hold, which fires without waiting.
    if (!elapsed) {
        elapsed = 0;
        return true;
    }
    *elapsed += Time::Delta();
    // The remainder is kept, so late frames do not slow the average rate. With an interval of 0.2
    // and frames of 0.15, the second event gathers 0.15 and waits, and the third reaches 0.30,
    // fires and keeps 0.10.
    if (*elapsed <= interval)
        return false;
    *elapsed -= interval;
    return true;
}

} // namespace

InputMode UIMain::InputMode() const
{
    return CustomInputManager::I().CurInputMode();
}

bool UIMain::ActiveInput(HotkeyDefine /*hotkey*/)
{
    // Both flags date from the end of the previous frame, so the key press that opens a screen
    // does not also act on it in the same frame.
    return EnabledLastFrame && TopLastFrame;
}

void UIMain::CloseUI()
{
    if (Owner().IsActiveInHierarchy())
        UIManager::I().HideUIContent(*this);
}

void UIMain::AddUICanvas(Canvas& parent)
{
    // A canvas already on the object is reused. Only the sorting layer comes from the parent, as
    // the order is set by AjustCanvasSortingOrder.
    m_canvas = &Owner().GetOrAdd<Canvas>();
    m_canvas->SetSortingLayer(parent.SortingLayer());
}

void UIMain::AjustCanvasSortingOrder(int i)
{
    // A screen that has not been through AddUICanvas has no canvas to order. Otherwise index 2
    // gives order 20.
    if (m_canvas)
        m_canvas->sortingOrder = i * SortingOrderStep;
}

void UIMain::OnAfterFrame()
{
    EnabledLastFrame = true;
    TopLastFrame = UIManager::I().TopUI() == this;
}

void UIMain::OnDisable()
{
    // Cleared at once, so that hotkeys stop within the frame that hides the screen. TopLastFrame
    // may keep its old value, because ActiveInput needs both.
    EnabledLastFrame = false;
}

void UIMain::OnCreate()
{
    UIContent::OnCreate();
    OpManager& input = OpManager::I();
    input.OnCustomInputBool += Handler(this, &UIMain::OnCustomInputBool);
    input.OnCustomInputV2 += Handler(this, &UIMain::OnCustomInputV2);
    input.OnCustomV2ButtonInput += Handler(this, &UIMain::OnCustomV2ButtonInput);
    input.OnCustomButtonInput += Handler(this, &UIMain::OnCustomButtonInput);
    input.OnCustomLongPressV2PersistentInput += Handler(this, &UIMain::OnCustomLongPressV2PersistentInput);
    input.OnCustomLongPressPersistentInput += Handler(this, &UIMain::OnCustomLongPressPersistentInput);
    input.OnCustomLongPressStopInput += Handler(this, &UIMain::OnCustomLongPressStopInput);
    input.OnCustomV2DirectionInput += Handler(this, &UIMain::OnCustomV2DirectionInput);
}

// Mirrors OnCreate. A subscription added there needs its removal here, with the same object and
// method.
void UIMain::OnDestroy()
{
    UIContent::OnDestroy();
    OpManager& input = OpManager::I();
    input.OnCustomInputBool -= Handler(this, &UIMain::OnCustomInputBool);
    input.OnCustomInputV2 -= Handler(this, &UIMain::OnCustomInputV2);
    input.OnCustomV2ButtonInput -= Handler(this, &UIMain::OnCustomV2ButtonInput);
    input.OnCustomButtonInput -= Handler(this, &UIMain::OnCustomButtonInput);
    input.OnCustomLongPressV2PersistentInput -= Handler(this, &UIMain::OnCustomLongPressV2PersistentInput);
    input.OnCustomLongPressPersistentInput -= Handler(this, &UIMain::OnCustomLongPressPersistentInput);
    input.OnCustomLongPressStopInput -= Handler(this, &UIMain::OnCustomLongPressStopInput);
    input.OnCustomV2DirectionInput -= Handler(this, &UIMain::OnCustomV2DirectionInput);
}

void UIMain::AddHotkeyOp(HotkeyDefine hotkey, CustomInputCallbackV2 callback)
{
    CustomInputCallbackV2Dic.GetOrAdd(hotkey) = std::move(callback);
}

// The parameter type of the callable chooses between the two overloads, so a lambda that takes
// `auto` cannot be passed directly.
void UIMain::AddHotkeyOp(HotkeyDefine hotkey, CustomInputCallbackBool callback)
{
    CustomInputCallbackBoolDic.GetOrAdd(hotkey) = std::move(callback);
}

void UIMain::AddV2HotkeyButtonOp(HotkeyDefine hotkey, CustomInputCallbackV2 callback)
{
    CustomV2ButtonInputActionDic.GetOrAdd(hotkey) = std::move(callback);
}

void UIMain::AddHotkeyButtonOp(HotkeyDefine hotkey, CustomButtonInputCallback callback, bool se)
{
    CustomButtonInputActionDic.GetOrAdd(hotkey) = {std::move(callback), se};
}

void UIMain::AddLongPressV2InputRepeatOp(HotkeyDefine hotkey, float interval, CustomInputCallbackV2 callback)
{
    CustomLongPressV2InputRepeatActionDic.GetOrAdd(hotkey) = {interval, std::move(callback)};
}

void UIMain::AddLongPressButtonOp(HotkeyDefine hotkey, float additionalPressTime, CustomButtonInputCallback callback)
{
    // Both overloads write to the same map, so either replaces the other's binding. The empty
    // start callback is skipped by CallIfSet.
    CustomLongPressButtonActionDic.GetOrAdd(hotkey) = {additionalPressTime, {}, std::move(callback)};
}

void UIMain::AddLongPressButtonOp(HotkeyDefine hotkey, float additionalPressTime, CustomButtonInputCallback onStart,
                                  CustomButtonInputCallback callback)
{
    CustomLongPressButtonActionDic.GetOrAdd(hotkey) = {additionalPressTime, std::move(onStart), std::move(callback)};
}

void UIMain::AddStopLongPressButtonOp(HotkeyDefine hotkey, CustomButtonInputCallback callback)
{
    CustomStopLongPressButtonActionDic.GetOrAdd(hotkey) = std::move(callback);
}

void UIMain::AddLongPressButtonRepeatOp(HotkeyDefine hotkey, float interval, CustomButtonInputCallback callback)
{
    CustomLongPressButtonRepeatActionDic.GetOrAdd(hotkey) = {interval, std::move(callback)};
}

void UIMain::AddHotkeyDirctionInput(HotkeyDefine hotkey, CustomInputCallbackDirection callback)
{
    CustomV2DirectionInputActionDic.GetOrAdd(hotkey) = std::move(callback);
}

void UIMain::OnCustomInputBool(HotkeyDefine hotkey, bool value)
{
    if (ActiveInput(hotkey))
        CallBound(CustomInputCallbackBoolDic, hotkey, value);
}

void UIMain::OnCustomInputV2(HotkeyDefine hotkey, Vector2 value)
{
    if (ActiveInput(hotkey))
        CallBound(CustomInputCallbackV2Dic, hotkey, value);
}

void UIMain::OnCustomV2ButtonInput(HotkeyDefine hotkey, Vector2 value)
{
    if (ActiveInput(hotkey))
        CallBound(CustomV2ButtonInputActionDic, hotkey, value);
}

void UIMain::OnCustomV2DirectionInput(HotkeyDefine hotkey, InputDirection direction)
{
    if (ActiveInput(hotkey))
        CallBound(CustomV2DirectionInputActionDic, hotkey, direction);
}

void UIMain::AddAnykeyButtonOp(CustomButtonInputCallback callback)
{
    AnykeyButtonAction = std::move(callback);
}

void UIMain::OnCustomButtonInput(HotkeyDefine hotkey)
{
    if (!ActiveInput(hotkey))
        return;
    if (const Press* press = CustomButtonInputActionDic.Find(hotkey)) {
        // Read before the call, because the callback may bind this hotkey again and change the
        // entry that `press` points to.
        const bool clicks = press->se;
        CallIfSet(press->callback);
        if (clicks)
            SoundManager::I().PlaySE(SoundManager::ClickSEName, false);
    }
    // Runs for hotkeys with and without a binding, after the bound callback. ActiveInput is not
    // asked again, so it also runs if that callback has just closed the screen.
    CallIfSet(AnykeyButtonAction);
}

void UIMain::OnCustomLongPressV2PersistentInput(HotkeyDefine hotkey, Vector2 value)
{
    if (!ActiveInput(hotkey))
        return;
    const auto* repeat = CustomLongPressV2InputRepeatActionDic.Find(hotkey);
    // The timer advances only for a hotkey with a binding, since the test for `repeat` comes
    // first.
    if (repeat && IsRepeatDue(long_press_v2_repeat_elapsed, repeat->interval))
        CallIfSet(repeat->callback, value);
}

void UIMain::OnCustomLongPressPersistentInput(HotkeyDefine hotkey)
{
    if (!ActiveInput(hotkey))
        return;
    // AdvanceHold receives a copy of the binding, so its callbacks may bind the hotkey again.
    if (const Hold* hold = CustomLongPressButtonActionDic.Find(hotkey))
        AdvanceHold(*hold);
    // A hotkey may have a hold and a repeat together, each with its own timer. This lookup comes
    // after the hold callbacks and sees what they have changed.
    const auto* repeat = CustomLongPressButtonRepeatActionDic.Find(hotkey);
    if (repeat && IsRepeatDue(long_press_button_repeat_elapsed, repeat->interval))
        CallIfSet(repeat->callback);
}

// Moves a hold one event forward. With a press time of 0.5 and frames of 0.2, the first event sets
// the timer to 0, the second runs onStart and reaches 0.2, the third reaches 0.4, and the fourth
// reaches 0.6 and runs the callback. Further events do nothing until the stop event.
void UIMain::AdvanceHold(Hold hold)
{
    if (!long_press_elapsed) {
        long_press_elapsed = 0;
        return;
    }
    if (long_press_triggered)
        return;
    if (!long_press_started) {
        CallIfSet(std::move(hold.onStart));
        long_press_started = true;
    }
    // If onStart led to a stop event, the timer is empty again and counting resumes from 0.
    long_press_elapsed = long_press_elapsed.value_or(0) + Time::Delta();
    if (*long_press_elapsed > hold.additionalPressTime) {
        // Set before the call, so that a stop event raised by the callback can clear it and have
        // the last word.
        long_press_triggered = true;
        CallIfSet(std::move(hold.callback));
    }
}

void UIMain::OnCustomLongPressStopInput(HotkeyDefine hotkey)
{
    // There is no ActiveInput check, because a screen covered in the middle of a hold would
    // otherwise carry its old timers into the next one. The stop of one hotkey clears the timers
    // for all of them.
    long_press_v2_repeat_elapsed.reset();
    long_press_elapsed.reset();
    long_press_button_repeat_elapsed.reset();
    long_press_triggered = false;
    long_press_started = false;
    CallBound(CustomStopLongPressButtonActionDic, hotkey);
}

} // namespace Velmora
