#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Animator;
class Canvas;
class Image;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Velmora {

class CsvAchievementReward;
class GeneralBottomBtns;
class Player;
class SelCharacterUnit;

// Reveals, one at a time, what the achievements of a run have unlocked. They have been granted already.
class UIAchievementReward final : public UIMain {
public:
    // Takes at least one id of a reward row. After the last, a run like that of `playerToRetry` starts; with none the
    // title screen opens.
    void ShowUI(std::vector<int32_t> achievementRewards, Player* playerToRetry);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowReward();
    void ShowPicture(const CsvAchievementReward& reward);
    void OnClickConfirm();
    void OnStateExit();

    Ref<Animator> Ani;
    Ref<SceneObject> CharacterRewardObj;
    Ref<SceneObject> OrganRewardObj;
    Ref<SceneObject> DifficultyRewardObj;
    Ref<SceneObject> EndlessDifficultyRewardObj;
    Ref<SceneObject> EndlessReservePointObj;
    Ref<SceneObject> FunModeObj;
    Ref<SceneObject> DailyChallengObj;
    Ref<Velmora::SelCharacterUnit> SelCharacterUnit;
    Ref<Image> DifficultyImg;
    Ref<Image> EndlessDifficultyImg;
    Ref<Image> OrganImg;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Text> RewardNameText;
    Ref<ParticleSystem> PSR;
    Ref<Canvas> ChildCanvas;

    std::vector<int32_t> rewards;
    int32_t rewardIndex = 0; // of the next one to show
    Ref<Player> m_player;
};

} // namespace Velmora
