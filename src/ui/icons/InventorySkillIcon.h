#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// A skill in the inventory.
class InventorySkillIcon final : public UIContent {
public:
    std::function<void(InventorySkillIcon&)> Action_OnClickIconBtn;

    Ref<Button> IconBtn;

    // None hides the icon.
    void SetSkill(MapActorSkill* skill);
    void SetHighlight(bool b);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Image> IconImg;
    Ref<SceneObject> HighlightObj;
    Ref<Animator> Ani;
};

} // namespace Velmora
