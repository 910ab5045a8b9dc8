#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Velmora {

class GeneralBottomBtns;
class MapActorSkill;
class SkillIconForReplace;

// Picks a skill to give up for a new one. A run has no such skills, so the row is empty and confirming only logs an
// error. No other screen leads here.
class UIReplaceSkill final : public UIMain {
public:
    void SelReplaceSkill(MapActorSkill* skill);

    void Bind(Fields& fields) override;
    void OnCreate() override;

    int32_t Index = 0;

private:
    void SetCurIcon(SkillIconForReplace& icon);
    void MoveSelection(int32_t step);
    void OnClickConfirm();
    void OnReturnToSelect() { CloseUI(); }

    Ref<SceneObject> OldSkillIconTrans;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;

    std::vector<Ref<SkillIconForReplace>> OldSkillIcons;
    Ref<SkillIconForReplace> curIcon;
};

} // namespace Velmora
