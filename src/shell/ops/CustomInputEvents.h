#pragma once

#include "shell/Prelude.h"
#include "shell/input/HotkeyDefine.h"

namespace Engine {
struct TouchSlot;
}

namespace Velmora {

// OpManager's input events, each beside its raiser: hotkeys for the screens, touches for the on-screen stick, and the
// stick for the player's controller.
struct CustomInputEvents {
    // A button went down (true) or up.
    Event<HotkeyDefine, bool> OnCustomInputBool;
    void CustomHotkeyInput(HotkeyDefine hotkey, bool b) { OnCustomInputBool(hotkey, b); }

    // A stick's value, which is zero when it is let go.
    Event<HotkeyDefine, Vector2> OnCustomInputV2;
    void CustomHotkeyInput(HotkeyDefine hotkey, Vector2 value) { OnCustomInputV2(hotkey, value); }

    // A stick was flicked; carries its strongest value.
    Event<HotkeyDefine, Vector2> OnCustomV2ButtonInput;
    void CustomV2ButtonInput(HotkeyDefine hotkey, Vector2 value) { OnCustomV2ButtonInput(hotkey, value); }

    // A button was tapped.
    Event<HotkeyDefine> OnCustomButtonInput;
    void CustomButtonInput(HotkeyDefine hotkey) { OnCustomButtonInput(hotkey); }

    // Every frame of a long press.
    Event<HotkeyDefine, Vector2> OnCustomLongPressV2PersistentInput;
    Event<HotkeyDefine> OnCustomLongPressPersistentInput;
    void CustomLongPressPersistentInput(HotkeyDefine hotkey, Vector2 value)
    {
        OnCustomLongPressV2PersistentInput(hotkey, value);
        OnCustomLongPressPersistentInput(hotkey);
    }

    Event<HotkeyDefine> OnCustomLongPressV2StopInput;
    Event<HotkeyDefine> OnCustomLongPressStopInput;
    void CustomLongPressStopInput(HotkeyDefine hotkey)
    {
        OnCustomLongPressV2StopInput(hotkey);
        OnCustomLongPressStopInput(hotkey);
    }

    // Once for each push of a stick.
    Event<HotkeyDefine, InputDirection> OnCustomV2DirectionInput;
    void CustomV2DirectionInput(HotkeyDefine hotkey, InputDirection dir) { OnCustomV2DirectionInput(hotkey, dir); }

    // The on-screen stick's direction: a unit vector, or zero at its centre.
    Event<Vector2> OnCustomJoystickInput;
    void CustomJoystickInput(Vector2 dir) { OnCustomJoystickInput(dir); }

    Event<> OnCustomJoystickStop;
    void CustomJoystickStop() { OnCustomJoystickStop(); }

    Event<const TouchSlot&> OnTouchScreenPressed;
    void TouchScreenPressed(const TouchSlot& slot) { OnTouchScreenPressed(slot); }

    // Every frame in which the touch is down.
    Event<const TouchSlot&> OnTouchScreenPresistant;
    void TouchScreenPresistant(const TouchSlot& slot) { OnTouchScreenPresistant(slot); }

    Event<const TouchSlot&> OnTouchScreenReleased;
    void TouchScreenReleased(const TouchSlot& slot) { OnTouchScreenReleased(slot); }
};

} // namespace Velmora
