/*
 * Turns a row of buttons into a volume control in which step i stands for the value i + 1.
 * Clicking, entering and leaving a step all end in OnClickBtn, which repaints the row and then
 * reports the value. The left and right buttons only report, and leave the value to the owner.
 */
#include "ui/widgets/VolumeBar.h"

#include "engine/render/Camera.h"
#include "ui/Widgets.h"
#include "ui/widgets/VelmoraButton.h"

namespace Velmora {

void VolumeBar::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Optional("SelState", SelState);
    fields.Required("IconsTrans", IconsTrans);
    fields.Required("FullHighlight", FullHighlight);
    fields.Required("FullNormal", FullNormal);
    fields.Required("EmptyHighlight", EmptyHighlight);
    fields.Required("EmptyNormal", EmptyNormal);
    fields.Required("LeftBtn", LeftBtn);
    fields.Required("RightBtn", RightBtn);
}

void VolumeBar::OnCreate()
{
    UIContent::OnCreate();
    // The order found here numbers the steps, so it must run from the lowest to the highest.
    Btns = IconsTrans->GetAllInChildren<VelmoraButton>();
    Total = static_cast<int>(Btns.size());
    for (int i = 0; i < Total; ++i) {
        VelmoraButton& step = *Btns[i];
        OpManagerExt::AddClickOp(step, [this, i] { OnClickBtn(i); });
        step.Action_OnPointerEnter = [this, i](VelmoraButton&, const PointerEvent&) { OnPointerEnterBtn(i); };
        step.Action_OnPointerExit = [this, i](VelmoraButton&, const PointerEvent& event) {
            OnPointerExitBtn(i, event);
        };
    }
    OpManagerExt::AddClickOp(*LeftBtn, [this] { CallIfSet(Action_OnClickLeftBtn, SelState); });
    OpManagerExt::AddClickOp(*RightBtn, [this] { CallIfSet(Action_OnClickRightBtn, SelState); });
    LeftBtn->Owner().SetActive(true);
    RightBtn->Owner().SetActive(true);
}

void VolumeBar::SetValue(int v)
{
    Value = v;
    const Ref<Sprite>& full = Highlight ? FullHighlight : FullNormal;
    const Ref<Sprite>& empty = Highlight ? EmptyHighlight : EmptyNormal;
    // With v at 4, steps 0 to 3 are full.
    for (int i = 0; i < Total; ++i)
        Require(Btns[i]->Owner().GetInChildren<Image>()).sprite = i < v ? full : empty;
}

void VolumeBar::SetHighlight(bool b)
{
    Highlight = b;
    // Repaints the same value in the other sprites, without reporting it.
    SetValue(Value);
}

void VolumeBar::OnClickBtn(int i)
{
    // Set before SetValue, which picks its sprites by it.
    Highlight = true;
    SetValue(i + 1);
    CallIfSet(Action_OnSetValue, i + 1);
}

void VolumeBar::OnPointerEnterBtn(int i)
{
    OnClickBtn(i);
}

void VolumeBar::OnPointerExitBtn(int i, const PointerEvent& event)
{
    // A finger that lifts also leaves, but a tap on a step's left half still means that step.
    const Vector2 finger = Require(Camera::Main()).ScreenToWorldPoint(event.position);
    const RectTransform& step = Btns[i]->RectTrans();
    const bool leftwards = finger.x < step.WorldCenter().x && !step.WorldBounds().Contains(finger);
    // Leaving step 3 leftwards gives 3, otherwise 4. Leaving step 0 leftwards passes -1 and so
    // gives 0, which no click on a step can.
    OnClickBtn(leftwards ? i - 1 : i);
}

} // namespace Velmora
