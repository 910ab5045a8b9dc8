#pragma once

#include "ui/UIContent.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Velmora {

// One entry of the workshop's hint bar: an operation that the current selection allows.
class WorkshopOpTip : public UIContent {
public:
    // Unscoped, because these are combined into masks.
    enum OpDefine : int32_t {
        GP_SwitchBrain = 1 << 0,
        GP_Confirm = 1 << 1,
        GP_IntoInventory = 1 << 2,
        GP_Splite = 1 << 3,
        GP_Replace = 1 << 4,
        GP_Connect = 1 << 5,
        GP_Recycle = 1 << 6,
        GP_LongpressTip = 1 << 7,
        GP_ShowComponentDetail = 1 << 8,
        GP_ShowDetail = 1 << 9,
        GP_HideDetail = 1 << 10,
        GP_Scale = 1 << 11,
        GP_Return = 1 << 12,
        GP_AreaSwitch = 1 << 13,
        KB_GroupOp = 1 << 14,
        KB_Recycle = 1 << 15,
        KB_ShowDetail = 1 << 16,
        KB_HideDetail = 1 << 17,
        KB_Return = 1 << 18,
        GP_ReplaceTip = 1 << 19,
        Mobile_Recycle = 1 << 20,
        Mobile_ShowDetail = 1 << 21,
        Mobile_HideDetail = 1 << 22,
        Mobile_GroupOp = 1 << 23,
        Mobile_Return = 1 << 24,
    };
    enum class OpMode : int32_t { Keyboard, Gamepad, Mobile };

    OpMode Mode = OpMode::Mobile;

    OpDefine GetOp() const { return Define; }

    void Bind(Fields& fields) override;

private:
    OpDefine Define = Mobile_Return;
};

// An entry with a fill that grows while a gamepad button is held.
class WorkshopOpTipWithFillAni final : public WorkshopOpTip {
public:
    Ref<Image> FillImg;

    // `duration` is the seconds that remain of the hold.
    void StartFillAni(float duration);
    void ClearFillAni();

    void Bind(Fields& fields) override;

private:
    Ref<Tween> Tweener;
};

} // namespace Velmora
