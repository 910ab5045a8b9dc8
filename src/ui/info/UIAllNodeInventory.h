#pragma once

#include "ui/UIMain.h"

namespace Velmora {

// Every organ that the player owns, in a grid beside the panel of the selected one.
class UIAllNodeInventory final : public UIMain {
public:
    void ShowUI();

    OrganIcon* CurIcon() const { return curIcon.Get(); }
    void SetCurIcon(OrganIcon& icon);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickOrganIcon(OrganIcon& icon);
    void OnClickReturn() { CloseUI(); }
    void Move(InputDirection direction);

    Ref<ScrollView> IconScroll;
    Ref<SceneObject> IconTrans;
    Ref<Velmora::MoreHint> MoreHint;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Velmora::SkillNodeInfoUnit> SkillNodeInfoUnit;
    std::vector<Ref<OrganIcon>> organIcons;
    Ref<OrganIcon> curIcon;
};

} // namespace Velmora
