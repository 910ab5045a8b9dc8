#pragma once

#include "workshop/map/BrainMapScreen.h"

namespace Velmora {

// The brains of a finished run: the maps can be panned and their organs read, but nothing can be changed.
class UISkillViewOnly final : public BrainMapScreen {
public:
    // Opens on the first brain.
    void ShowUI();
    void ShowSkillWorkshop() override;

    SkillNodeIcon* CurSkillNodeIcon() const { return curSkillNodeIcon.Get(); }
    void SetCurSkillNodeIcon(SkillNodeIcon& icon);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetUIByInputMode(Velmora::InputMode mode);
    void SetSkillNodeUnitEvent(SkillNodeIcon& icon) override;
    bool OnCursorHit(SceneObject& hit, bool select) override;
    void OnClickDetail();
    void RefreshTip();

    Ref<Button> ShowDetailBtn;
    Ref<Button> HideDetailBtn;
    Ref<Button> CloseBtn;
    // The entries that offer to show and to hide the panel, for whichever devices the template serves.
    std::vector<Ref<SceneObject>> ShowDetailTips;
    std::vector<Ref<SceneObject>> HideDetailTips;
    Ref<SkillNodeIcon> curSkillNodeIcon;
};

} // namespace Velmora
