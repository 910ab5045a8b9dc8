#pragma once

#include "progress/ChestType.h"
#include "screens/common/StickScroll.h"
#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class ItemInfoUnit;
class MapActorSkill;
class Potion;

// A choice among skills or potions. The game rewards with organs instead, so play never opens it; an offer can be
// rerolled or given up, but taking one only logs an error.
class UISelectReward final : public UIMain {
public:
    enum class Mode : int32_t { InitialSkill = 0, Skill = 1, Potion = 2, SkillRetain = 3 };

    void ShowInitialSkill(const std::vector<Ref<MapActorSkill>>& skills);
    void ShowSkillReward(const std::vector<Ref<MapActorSkill>>& skills, int32_t giveUpTechPoint);
    // With `gainTechPoint`, `num` points are paid out after an animation, and only then do the potions appear.
    void ShowChestReward(const std::vector<Ref<Potion>>& potions, Velmora::ChestType chestType, bool gainTechPoint,
                         int32_t num, int32_t giveUpTechPoint);
    void ShowActorSkillsRetain(const std::vector<Ref<MapActorSkill>>& skills);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Mode CurMode = Mode::InitialSkill;
    int32_t CurIndex = -1;

private:
    void BindHotkeys();
    void ShowMode(Mode mode, int32_t giveUpTechPoint);
    void ShowCards();
    void ShowBottomBar();
    void ShowGain(bool gaining);
    // Skill and potion rewards can be rerolled and given up; the other choices must be made.
    bool CanGiveUp() const { return CurMode == Mode::Skill || CurMode == Mode::Potion; }
    void SetCurUnit(ItemInfoUnit& unit);
    void MoveSelection(int32_t step);
    void RefreshRerollState();
    void OnSelCurItem();
    void OnClickUnit(ItemInfoUnit& unit);
    void OnClickGiveUpBtn();
    void OnClickRerollBtn();
    void OnClickInventory();
    void OnGainCellAniEnd();
    void OnNotifySetInfoDetail(bool detail);

    Ref<SceneObject> UpgradeOptionTrans;
    Ref<Button> RerollBtn;
    Ref<Text> CostRerollText;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Canvas> ChildCanvas;
    Ref<ParticleSystem> PSR;
    Ref<Animator> GainTechPoint;
    Ref<Text> GainCellNumText;
    Ref<SceneObject> RewardSelsObj;

    std::vector<Ref<ItemInfoUnit>> UpgradeOptionUnits;
    Ref<ItemInfoUnit> curUnit;
    std::vector<Ref<MapActorSkill>> Skills;
    std::vector<Ref<Potion>> Potions;
    Velmora::ChestType ChestType = Velmora::ChestType::Bronze;
    int32_t GiveUpTechPoint = 0;
    int32_t m_pendingTechPoint = 0; // paid out when the gain animation ends
    StickScroll movedown;
};

} // namespace Velmora
