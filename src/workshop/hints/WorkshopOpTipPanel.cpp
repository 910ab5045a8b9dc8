/*
 * Shows a mask of operations as a bar of hint entries. The entries are collected once at creation,
 * and each call to Show then switches every one on or off by its own bit. The recycle number and
 * the hold fills are passed on to the widgets concerned, and nothing happens where a layout has
 * none.
 */
#include "workshop/hints/WorkshopOpTipPanel.h"

#include "engine/ui/Text.h"
#include "shell/input/CustomInputManager.h"

namespace Velmora {

void WorkshopOpTipPanel::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("ListTrans", ListTrans);
    fields.Optional("GamepadRecycleText", GamepadRecycleText);
    fields.Optional("KeyboardRecycleText", KeyboardRecycleText);
    fields.Required("MobileRecycleText", MobileRecycleText);
    fields.Optional("KeyboardObjs", KeyboardObjs);
    fields.Optional("GamepadObjs", GamepadObjs);
    fields.Required("MobildObjs", MobildObjs);
}

void WorkshopOpTipPanel::OnCreate()
{
    UIContent::OnCreate();
    // Entries added under the list after this are not seen by Show or by the fills.
    OpTips = ListTrans->GetAllInChildren<WorkshopOpTip>(true);
}

void WorkshopOpTipPanel::Show(int32_t ops)
{
    SetUIByInputMode(CustomInputManager::I().CurInputMode());
    m_curOps = ops;
    Owner().SetActive(true);
    for (const Ref<WorkshopOpTip>& tip : OpTips)
        tip->Owner().SetActive((ops & tip->GetOp()) != 0);
}

void WorkshopOpTipPanel::Hide()
{
    // The mask is kept, so CurOps still reports the last one shown.
    Owner().SetActive(false);
}

void WorkshopOpTipPanel::SetRecycleNum(int32_t num)
{
    // The gamepad and keyboard texts are optional in the data and may be null.
    for (Text* text : {GamepadRecycleText.Get(), KeyboardRecycleText.Get(), MobileRecycleText.Get()})
        if (text)
            text->SetText(std::to_string(num));
}

void WorkshopOpTipPanel::SetUIByInputMode(InputMode mode)
{
    if (!Owner().IsActiveInHierarchy())
        return;
    // The loop goes over addresses of the members, since the comparison below tells the sets apart
    // by address. The touch set is on only in Mobile mode; the other two are switched off in every
    // mode.
    for (const auto* set : {&KeyboardObjs, &GamepadObjs, &MobildObjs})
        for (const Ref<SceneObject>& object : *set)
            object->SetActive(set == &MobildObjs && mode == InputMode::Mobile);
}

void WorkshopOpTipPanel::StartFillAni(WorkshopOpTip::OpDefine type, float duration)
{
    for (const Ref<WorkshopOpTipWithFillAni>& entry : FillEntries(type))
        entry->StartFillAni(duration);
}

void WorkshopOpTipPanel::ClearFillAni(WorkshopOpTip::OpDefine type)
{
    for (const Ref<WorkshopOpTipWithFillAni>& entry : FillEntries(type))
        entry->ClearFillAni();
}

// Compares for equality and not by mask, so `type` has to be a single operation. Entries without a
// fill are left out, and the result may be empty.
std::vector<Ref<WorkshopOpTipWithFillAni>> WorkshopOpTipPanel::FillEntries(WorkshopOpTip::OpDefine type) const
{
    std::vector<Ref<WorkshopOpTipWithFillAni>> entries;
    for (const Ref<WorkshopOpTip>& tip : OpTips)
        if (auto* entry = tip->As<WorkshopOpTipWithFillAni>(); entry && entry->GetOp() == type)
            entries.emplace_back(entry);
    return entries;
}

} // namespace Velmora
