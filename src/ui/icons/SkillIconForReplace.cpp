/*
 * Holds one skill offered for replacement and forwards clicks and hovers to callbacks.
 */
#include "ui/icons/SkillIconForReplace.h"

#include "skills/MapActorSkill.h"
#include "ui/Widgets.h"

namespace Velmora {

void SkillIconForReplace::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("SkillImg", SkillImg);
    fields.Required("LvText", LvText);
    fields.Required("IconBtn", IconBtn);
    fields.Optional("HighlightFrame", HighlightFrame);
}

void SkillIconForReplace::OnCreate()
{
    UIContent::OnCreate();
    // Skill is read at the moment of the click, so a later SetSkill needs no new registration. The
    // callback can receive null if no skill is set.
    OpManagerExt::AddClickOp(*IconBtn, [this] { CallIfSet(Action_OnClickIconBtn, Skill.Get()); });
}

void SkillIconForReplace::OnPointerEnter(const PointerEvent& /*event*/)
{
    CallIfSet(Action_OnPointerEnterIcon, *this);
}

void SkillIconForReplace::SetSkill(MapActorSkill* skill)
{
    Skill = skill;
}

void SkillIconForReplace::SetSelect(bool b)
{
    // The frame is bound as optional, so a layout without one simply shows no selection.
    if (HighlightFrame)
        HighlightFrame->SetActive(b);
}

} // namespace Velmora
