#pragma once

#include <cstdint>

namespace Velmora {

// The logical actions that screens bind their keyboard and gamepad handlers to.
enum class HotkeyDefine : int32_t {
    DirectionMove,
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    Escape,
    Detail,
    GiveUp,
    Confirm,
    Inventory,
    PageLeft,
    PageRight,
    RightStick,
    ResetOrReroll,
    GallerySkillLvUp,
    GallerySkillLvDown,
    EnterCultivation,
    SwitchExperiment,
    SkillNodeComponentOp,
    SkillNodeRecycle,
    SkillWorkShopY,
    SkillWorkShopX,
    SkillWorkShopA,
    SkillWorkShopB,
    SkillWorkShopRB,
    SkillWorkShopLB,
    SkillWorkShopLT,
    SkillWorkShopRT,
    SkillWorkShopComponent,
    SkillWorkShopLS,
    TrainOpenSetting,
    GeneralLB,
    GeneralRB,
    Retry,
    Reserve,
    ReserveOp,
    ResetOp,
    GeneralPadStart,
    GeneralPadSelect,
    GeneralKbX,
};

// The family of devices that the player last used.
enum class InputMode : int32_t { Mobile };

enum class InputDirection : int32_t { Up, Down, Left, Right };

} // namespace Velmora
