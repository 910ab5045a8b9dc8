#pragma once

#include "shell/input/HotkeyDefine.h"
#include "ui/UIContent.h"

namespace Velmora {

// The base of every screen. It has a canvas of its own, whose order UIManager sets, and binds hotkeys to callbacks.
// Hotkeys reach it only if it was enabled and on top of the general layer at the end of the previous frame.
//
// An override of OnCreate, OnAfterFrame, OnDisable or OnDestroy calls this one first. Binding an action again
// replaces the earlier binding. All held actions of a screen share the same timers.
class UIMain : public UIContent {
public:
    using CustomButtonInputCallback = std::function<void()>;
    using CustomInputCallbackV2 = std::function<void(Vector2)>;
    using CustomInputCallbackBool = std::function<void(bool)>;
    using CustomInputCallbackDirection = std::function<void(InputDirection)>;

    bool EnabledLastFrame = false;
    bool TopLastFrame = false;

    Velmora::InputMode InputMode() const;
    virtual bool ActiveInput(HotkeyDefine hotkey);
    // Hides the screen if it is shown.
    virtual void CloseUI();

    void AddHotkeyOp(HotkeyDefine hotkey, CustomInputCallbackV2 callback);
    void AddHotkeyOp(HotkeyDefine hotkey, CustomInputCallbackBool callback);
    void AddV2HotkeyButtonOp(HotkeyDefine hotkey, CustomInputCallbackV2 callback);
    // With `se`, the click sound follows the callback.
    void AddHotkeyButtonOp(HotkeyDefine hotkey, CustomButtonInputCallback callback, bool se = true);
    // Times are in seconds.
    void AddLongPressV2InputRepeatOp(HotkeyDefine hotkey, float interval, CustomInputCallbackV2 callback);
    void AddLongPressButtonOp(HotkeyDefine hotkey, float additionalPressTime, CustomButtonInputCallback callback);
    void AddLongPressButtonOp(HotkeyDefine hotkey, float additionalPressTime, CustomButtonInputCallback onStart,
                              CustomButtonInputCallback callback);
    // The one binding that also runs while the screen is covered or hidden.
    void AddStopLongPressButtonOp(HotkeyDefine hotkey, CustomButtonInputCallback callback);
    void AddLongPressButtonRepeatOp(HotkeyDefine hotkey, float interval, CustomButtonInputCallback callback);
    void AddHotkeyDirctionInput(HotkeyDefine hotkey, CustomInputCallbackDirection callback);
    void AddAnykeyButtonOp(CustomButtonInputCallback callback);

    // For UIManager.
    void AddUICanvas(Canvas& parent);
    void AjustCanvasSortingOrder(int i);

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class Binding>
    using Bindings = OrderedMap<HotkeyDefine, Binding>;

    struct Press {
        CustomButtonInputCallback callback;
        bool se = false;
    };
    template <class Callback>
    struct Repeat {
        float interval = 0;
        Callback callback;
    };
    struct Hold {
        float additionalPressTime = 0;
        CustomButtonInputCallback onStart;
        CustomButtonInputCallback callback;
    };

    void OnCustomInputBool(HotkeyDefine hotkey, bool value);
    void OnCustomInputV2(HotkeyDefine hotkey, Vector2 value);
    void OnCustomV2ButtonInput(HotkeyDefine hotkey, Vector2 value);
    void OnCustomButtonInput(HotkeyDefine hotkey);
    void OnCustomLongPressV2PersistentInput(HotkeyDefine hotkey, Vector2 value);
    void OnCustomLongPressPersistentInput(HotkeyDefine hotkey);
    void OnCustomLongPressStopInput(HotkeyDefine hotkey);
    void OnCustomV2DirectionInput(HotkeyDefine hotkey, InputDirection direction);
    void AdvanceHold(Hold hold);

    Ref<Canvas> m_canvas;
    Bindings<CustomInputCallbackV2> CustomInputCallbackV2Dic;
    Bindings<CustomInputCallbackBool> CustomInputCallbackBoolDic;
    Bindings<CustomInputCallbackV2> CustomV2ButtonInputActionDic;
    Bindings<Press> CustomButtonInputActionDic;
    Bindings<Repeat<CustomInputCallbackV2>> CustomLongPressV2InputRepeatActionDic;
    Bindings<Repeat<CustomButtonInputCallback>> CustomLongPressButtonRepeatActionDic;
    Bindings<Hold> CustomLongPressButtonActionDic;
    Bindings<CustomButtonInputCallback> CustomStopLongPressButtonActionDic;
    Bindings<CustomInputCallbackDirection> CustomV2DirectionInputActionDic;
    CustomButtonInputCallback AnykeyButtonAction;

    std::optional<float> long_press_v2_repeat_elapsed;
    std::optional<float> long_press_elapsed;
    bool long_press_triggered = false;
    bool long_press_started = false;
    std::optional<float> long_press_button_repeat_elapsed;
};

} // namespace Velmora
