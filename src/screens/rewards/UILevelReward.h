#pragma once

#include "screens/common/StickScroll.h"
#include "ui/UIMain.h"

namespace Engine {
class Canvas;
class ParticleSystem;
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class MoreHint;
class OrganIcon;
class SkillNodeInfoUnit;

// Lists the organs looted in a level, and what those left behind are worth. It grants nothing itself.
class UILevelReward final : public UIMain {
public:
    static constexpr int HORIZONTAL_COUNT = 4;

    void ShowUI();
    void OnClickContinue();
    void OnClickOrganIcon(OrganIcon& icon);
    void OnDirectionMove(InputDirection direction);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetCurIcon(OrganIcon& icon);

    // From the template.
    Ref<SceneObject> ShowSkillNodeObj;
    Ref<SceneObject> IconTrans;
    Ref<ScrollView> IconScroll;
    Ref<Text> TransCellText;
    Ref<Velmora::MoreHint> MoreHint;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Velmora::SkillNodeInfoUnit> SkillNodeInfoUnit;
    Ref<ParticleSystem> PSR;
    Ref<Canvas> ChildCanvas;

    std::vector<Ref<OrganIcon>> organIcons;
    Ref<OrganIcon> curIcon;
    StickScroll scrollDown;
};

} // namespace Velmora
