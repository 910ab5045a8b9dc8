/*
 * Loads the entries of the hint bar and runs the fill of those that react to a held button. Each
 * entry takes one operation bit from its data by name, and the panel later tests that bit against
 * its mask. The fill is driven by a single tween whose handle is kept only while it runs, so
 * starting and clearing can be called in any order.
 */
#include "workshop/hints/WorkshopOpTip.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "shell/input/CustomInputManager.h"

namespace Velmora {

void WorkshopOpTip::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    // Data without a mode keeps the member's default, Mobile.
    fields.Optional("Mode", Mode,
                    {{"Keyboard", OpMode::Keyboard}, {"Gamepad", OpMode::Gamepad}, {"Mobile", OpMode::Mobile}});
    // The strings are the spelling used in the data, so they have to stay as they are even if an
    // enumerator is renamed. A new operation needs a line here before data can name it.
    fields.Required("Define", Define,
                    {
                        {"GP_SwitchBrain", GP_SwitchBrain},
                        {"GP_Confirm", GP_Confirm},
                        {"GP_IntoInventory", GP_IntoInventory},
                        {"GP_Splite", GP_Splite},
                        {"GP_Replace", GP_Replace},
                        {"GP_Connect", GP_Connect},
                        {"GP_Recycle", GP_Recycle},
                        {"GP_LongpressTip", GP_LongpressTip},
                        {"GP_ShowComponentDetail", GP_ShowComponentDetail},
                        {"GP_ShowDetail", GP_ShowDetail},
                        {"GP_HideDetail", GP_HideDetail},
                        {"GP_Scale", GP_Scale},
                        {"GP_Return", GP_Return},
                        {"GP_AreaSwitch", GP_AreaSwitch},
                        {"KB_GroupOp", KB_GroupOp},
                        {"KB_Recycle", KB_Recycle},
                        {"KB_ShowDetail", KB_ShowDetail},
                        {"KB_HideDetail", KB_HideDetail},
                        {"KB_Return", KB_Return},
                        {"GP_ReplaceTip", GP_ReplaceTip},
                        {"Mobile_Recycle", Mobile_Recycle},
                        {"Mobile_ShowDetail", Mobile_ShowDetail},
                        {"Mobile_HideDetail", Mobile_HideDetail},
                        {"Mobile_GroupOp", Mobile_GroupOp},
                        {"Mobile_Return", Mobile_Return},
                    });
}

void WorkshopOpTipWithFillAni::Bind(Fields& fields)
{
    WorkshopOpTip::Bind(fields);
    fields.Required("FillImg", FillImg);
}

void WorkshopOpTipWithFillAni::StartFillAni(float duration)
{
    // Stops a fill that is still running, or two tweens would write the same amount.
    ClearFillAni();
    // The button has been down for a while by the time that it counts as held.
    constexpr float held = CustomInputManager::longPressThreshold;
    // Starts at the share of the whole hold that has already passed. With a threshold of 0.25 and
    // 0.75 seconds left, the fill begins at 0.25 and grows linearly to 1, as if it had run since
    // the press.
    FillImg->fillAmount = held / (duration + held);
    Tweener = Tween::Start(*this, FillImg->fillAmount, 1, duration, Ease::Linear,
                           [this](float amount) { FillImg->fillAmount = amount; });
    // Forgets the finished tween, so that ClearFillAni does not kill it later.
    Tweener->OnComplete([this] { Tweener = nullptr; });
}

void WorkshopOpTipWithFillAni::ClearFillAni()
{
    if (Tweener)
        Tweener->Kill();
    Tweener = nullptr;
    FillImg->fillAmount = 0;
}

} // namespace Velmora
