#pragma once

#include "engine/ui/pointer/PointerEvent.h"
#include "ui/UIContent.h"

namespace Velmora {

// One of the skills from which the player picks the one to give up.
class SkillIconForReplace final : public UIContent, public IPointerEnterHandler {
public:
    Ref<MapActorSkill> Skill;
    std::function<void(MapActorSkill*)> Action_OnClickIconBtn;
    std::function<void(SkillIconForReplace&)> Action_OnPointerEnterIcon;

    Ref<Image> SkillImg;
    Ref<Text> LvText;
    Ref<Button> IconBtn;

    void SetSkill(MapActorSkill* skill);
    void SetSelect(bool b);

    void OnPointerEnter(const PointerEvent& event) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<SceneObject> HighlightFrame;
};

} // namespace Velmora
