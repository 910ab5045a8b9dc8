#pragma once

#include "screens/common/StickScroll.h"
#include "ui/UIMain.h"

namespace Engine {
class Button;
class Canvas;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class SkillNode;
class SkillNodeInfoUnit;

// Lets the player take one of a few organs, or pay for another offer. One tap takes an organ, and there is no way to
// decline.
class UISelectSkillNodeReward final : public UIMain {
public:
    enum class Mode : int32_t { LevelUpReward, Purchase, PassLevel };

    // An empty offer is an error; it is used up so that the run can go on.
    void ShowUI(std::vector<Ref<SkillNode>> nodes, Mode mode);
    void OnClickUnit(SkillNodeInfoUnit& unit);
    void OnClickConfirmBtn();
    void OnClickRerollBtn();
    void OnClickSkillNode();
    void OnClickDetailBtn();
    void OnDirectionMove(InputDirection direction);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void BindHotkeys();
    void SetCurMode(Mode mode);
    void SetCurUnit(SkillNodeInfoUnit& unit);
    void ShowCells();
    void SkipEmptyOffer();

    // From the template.
    Ref<ParticleSystem> PSR;
    Ref<Canvas> ChildCanvas;
    Ref<SceneObject> SkillNodeInfoList;
    Ref<Button> RerollBtn;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Text> RerollCostText;
    Ref<Text> CellNumText;
    Ref<Text> LevelUpRewardTimesText;
    Ref<SceneObject> PassLevelRewardTitleObj;
    Ref<SceneObject> LevelUpRewardTitleObj;
    Ref<SceneObject> LevelUpRewardTimesObj;

    // Key hints. Touch play never shows them, so a template may leave them out.
    Ref<SceneObject> RerollKeyboard;
    Ref<SceneObject> RerollController;

    std::vector<Ref<SkillNodeInfoUnit>> SkillNodeInfoUnits;
    std::vector<Ref<SkillNode>> CurNodes;
    Color RollButtonOrlColor;
    Mode curMode = Mode::LevelUpReward;
    int CurIndex = 0;
    StickScroll movedown;
};

} // namespace Velmora
