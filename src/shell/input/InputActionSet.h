/*
 * Creates an engine action for each field, so that code which binds and enables actions finds an
 * object behind every one. The initialisers run anew for each set that is made this way, which
 * gives the keyboard and the gamepad in CustomInputManager separate actions. An action becomes
 * useful in two steps: AddBinding ties it to a control, and InitV2Input or InitAsButton makes it
 * report a hotkey and enables it.
 */
#pragma once

#include "engine/input/InputAction.h"
#include "shell/Prelude.h"

namespace Velmora {

// One device's engine action for each HotkeyDefine. They start without a name or a binding, and disabled.
struct InputActionSet {
    // Stands for DirectionMove, the one action whose field has a different name from its
    // HotkeyDefine value.
    Ref<InputAction> MoveStick = Make<InputAction>();
    // Placed here beside the other stick, unlike in HotkeyDefine, so the two orders can't be
    // matched by index.
    Ref<InputAction> RightStick = Make<InputAction>();
    // HotkeySet offers an arrow control beside each of these four directions, but there is no
    // separate action for it here.
    Ref<InputAction> MoveUp = Make<InputAction>();
    Ref<InputAction> MoveDown = Make<InputAction>();
    Ref<InputAction> MoveLeft = Make<InputAction>();
    Ref<InputAction> MoveRight = Make<InputAction>();
    Ref<InputAction> Escape = Make<InputAction>();
    Ref<InputAction> Detail = Make<InputAction>();
    Ref<InputAction> Confirm = Make<InputAction>();
    Ref<InputAction> GiveUp = Make<InputAction>();
    Ref<InputAction> Inventory = Make<InputAction>();
    Ref<InputAction> PageLeft = Make<InputAction>();
    Ref<InputAction> PageRight = Make<InputAction>();
    Ref<InputAction> ResetOrReroll = Make<InputAction>();
    Ref<InputAction> GallerySkillLvUp = Make<InputAction>();
    Ref<InputAction> GallerySkillLvDown = Make<InputAction>();
    Ref<InputAction> EnterCultivation = Make<InputAction>();
    Ref<InputAction> SwitchExperiment = Make<InputAction>();
    Ref<InputAction> SkillNodeComponentOp = Make<InputAction>();
    Ref<InputAction> SkillNodeRecycle = Make<InputAction>();
    Ref<InputAction> SkillWorkShopA = Make<InputAction>();
    Ref<InputAction> SkillWorkShopX = Make<InputAction>();
    Ref<InputAction> SkillWorkShopY = Make<InputAction>();
    Ref<InputAction> SkillWorkShopB = Make<InputAction>();
    Ref<InputAction> SkillWorkShopRB = Make<InputAction>();
    Ref<InputAction> SkillWorkShopLB = Make<InputAction>();
    Ref<InputAction> SkillWorkShopLT = Make<InputAction>();
    Ref<InputAction> SkillWorkShopRT = Make<InputAction>();
    Ref<InputAction> SkillWorkShopComponent = Make<InputAction>();
    Ref<InputAction> SkillWorkShopLS = Make<InputAction>();
    Ref<InputAction> TrainOpenSetting = Make<InputAction>();
    Ref<InputAction> GeneralLB = Make<InputAction>();
    Ref<InputAction> GeneralRB = Make<InputAction>();
    Ref<InputAction> Retry = Make<InputAction>();
    Ref<InputAction> Reserve = Make<InputAction>();
    Ref<InputAction> ReserveOp = Make<InputAction>();
    Ref<InputAction> ResetOp = Make<InputAction>();
    Ref<InputAction> GeneralKbX = Make<InputAction>();
    Ref<InputAction> GeneralPadStart = Make<InputAction>();
    Ref<InputAction> GeneralPadSelect = Make<InputAction>();
};

} // namespace Velmora
