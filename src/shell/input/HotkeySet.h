/*
 * A plain table of controls with one named field per action. Each field starts with the device
 * None, for which AddBinding adds nothing. Test the device to see whether a field is assigned: a
 * KeyID of 0 is also LeftStick's number.
 */
#pragma once

#include "shell/input/Hotkey.h"

namespace Velmora {

// Which control of one device stands for each action. A new set assigns none: the game is played by touch.
struct HotkeySet {
    // The fields don't follow the order of HotkeyDefine, so its values can't serve as an index
    // here.
    Hotkey MoveStick;
    Hotkey MoveUp;
    Hotkey MoveDown;
    Hotkey MoveLeft;
    Hotkey MoveRight;
    // The four arrow controls have no HotkeyDefine value of their own.
    Hotkey ArrowMoveUp;
    Hotkey ArrowMoveDown;
    Hotkey ArrowMoveLeft;
    Hotkey ArrowMoveRight;
    Hotkey Escape;
    Hotkey Detail;
    Hotkey Confirm;
    Hotkey GiveUp;
    Hotkey Inventory;
    Hotkey PageLeft;
    Hotkey PageRight;
    Hotkey RightStick;
    Hotkey ResetOrReroll;
    Hotkey GallerySkillLvUp;
    Hotkey GallerySkillLvDown;
    Hotkey EnterCultivation;
    Hotkey SwitchExperiment;
    Hotkey SkillNodeComponentOp;
    Hotkey SkillNodeRecycle;
    Hotkey SkillWorkShopA;
    Hotkey SkillWorkShopX;
    Hotkey SkillWorkShopY;
    Hotkey SkillWorkShopB;
    Hotkey SkillWorkShopRB;
    Hotkey SkillWorkShopLB;
    Hotkey SkillWorkShopLT;
    Hotkey SkillWorkShopRT;
    Hotkey SkillWorkShopComponent;
    Hotkey SkillWorkShopLS;
    Hotkey TrainOpenSetting;
    Hotkey GeneralLB;
    Hotkey GeneralRB;
    Hotkey Retry;
    Hotkey Reserve;
    Hotkey ReserveOp;
    Hotkey ResetOp;
    Hotkey GeneralKbX;
    Hotkey GeneralPadStart;
    Hotkey GeneralPadSelect;
};

} // namespace Velmora
