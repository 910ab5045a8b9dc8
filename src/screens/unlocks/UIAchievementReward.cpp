/*
 * Steps through a queue of reward ids, showing one panel, picture and name at a time. ShowReward
 * hides the confirm button and an animator state exit brings it back, so each reward can be
 * confirmed only after that signal. OnClickConfirm then shows the next reward or, when the queue
 * is used up, closes the screen and goes on to a new game or the title.
 */
#include "screens/unlocks/UIAchievementReward.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Player.h"
#include "screens/common/EffectLayers.h"
#include "screens/common/OpenScreen.h"
#include "screens/newrun/SelCharacterUnit.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/start/UIStartGame.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

void UIAchievementReward::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("Ani", Ani);
    fields.Required("CharacterRewardObj", CharacterRewardObj);
    fields.Required("OrganRewardObj", OrganRewardObj);
    fields.Required("DifficultyRewardObj", DifficultyRewardObj);
    fields.Required("EndlessDifficultyRewardObj", EndlessDifficultyRewardObj);
    fields.Required("EndlessReservePointObj", EndlessReservePointObj);
    fields.Required("FunModeObj", FunModeObj);
    fields.Required("DailyChallengObj", DailyChallengObj);
    fields.Required("SelCharacterUnit", SelCharacterUnit);
    fields.Required("DifficultyImg", DifficultyImg);
    fields.Required("EndlessDifficultyImg", EndlessDifficultyImg);
    fields.Required("OrganImg", OrganImg);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("RewardNameText", RewardNameText);
    fields.Required("PSR", PSR);
    fields.Required("ChildCanvas", ChildCanvas);
}

void UIAchievementReward::OnCreate()
{
    UIMain::OnCreate();
    GeneralBottomBtns->Show({{BottomBtnType::Confirm, [this] { OnClickConfirm(); }}});
    AddHotkeyButtonOp(HotkeyDefine::Confirm, [this] { OnClickConfirm(); });
    // The handler ignores which state was left, so any exit reported here brings the button back.
    AnimatorStateBehaviour::Regist(*Ani, AnimatorStateBehaviour::StateType::OnStateExit,
                                   [this](const AnimatorStateInfo&, int) { OnStateExit(); });
}

void UIAchievementReward::OnFrame()
{
    LayerEffect(*this, *PSR, *ChildCanvas);
}

void UIAchievementReward::ShowUI(std::vector<int32_t> achievementRewards, Player* playerToRetry)
{
    rewards = std::move(achievementRewards);
    m_player = playerToRetry;
    // Starts from the front again, whatever an earlier showing left behind.
    rewardIndex = 0;
    ShowReward();
}

// Takes the next id and moves rewardIndex past it, so afterwards the index equals the number
// already shown. With two rewards it is 1 after the first, and 1 < 2 lets a confirm show the
// second; it is then 2, and the next confirm leaves. An empty queue makes at() throw.
void UIAchievementReward::ShowReward()
{
    GeneralBottomBtns->Owner().SetActive(false);
    const CsvAchievementReward& reward = CsvManager::I().GetCsvAchievementRewards().At(rewards.at(rewardIndex++));
    // Every panel is set on each call, so the one from the previous reward is switched off as
    // well.
    CharacterRewardObj->SetActive(reward.type == AchievementReward::Character);
    OrganRewardObj->SetActive(reward.type == AchievementReward::Organ);
    DifficultyRewardObj->SetActive(reward.type == AchievementReward::Difficulty);
    EndlessDifficultyRewardObj->SetActive(reward.type == AchievementReward::EndlessDifficulty);
    EndlessReservePointObj->SetActive(reward.type == AchievementReward::ReservePoint);
    FunModeObj->SetActive(reward.type == AchievementReward::FunMode);
    DailyChallengObj->SetActive(reward.type == AchievementReward::DailyChallenge);
    ShowPicture(reward);
    RewardNameText->SetText(reward.rewardname());
}

void UIAchievementReward::ShowPicture(const CsvAchievementReward& reward)
{
    const CsvManager& tables = CsvManager::I();
    // A lambda, so that the difficulty table is consulted only for the two difficulty types. For
    // other types the value is not a difficulty id, and the lookup could miss or find an unrelated
    // row.
    const auto mapIcon = [&] {
        return AssetManager::LoadMapIcon(tables.GetCsvDifficultys().At(reward.value).icon, &Owner());
    };
    switch (reward.type) {
    case AchievementReward::Character:
        SelCharacterUnit->SetCharacter(tables.GetCsvCharacters().At(reward.value), false);
        SelCharacterUnit->PlayIdle();
        break;
    case AchievementReward::Organ:
        OrganImg->sprite =
            AssetManager::LoadSkillIcon(tables.GetCsvSkillOrganInfoDic().At(reward.value).icon, &Owner());
        break;
    case AchievementReward::Difficulty: DifficultyImg->sprite = mapIcon(); break;
    case AchievementReward::EndlessDifficulty: EndlessDifficultyImg->sprite = mapIcon(); break;
    // The remaining types have no picture to load; switching on their panel is enough.
    default: break;
    }
}

void UIAchievementReward::OnStateExit()
{
    GeneralBottomBtns->Owner().SetActive(true);
}

void UIAchievementReward::OnClickConfirm()
{
    // The hotkey reaches this method even while the button is hidden, so its visibility is what
    // holds back an early confirm.
    if (!GeneralBottomBtns->Owner().IsActive())
        return;
    if (rewardIndex < SizeOf(rewards)) {
        Ani->SetTrigger("start");
        ShowReward();
        return;
    }
    CloseUI();
    // The exchange empties m_player so that this screen stops holding the old player, while the
    // local reference keeps it for the call that reads it. With no player given, the title opens
    // instead.
    if (const Ref<Player> ended = std::exchange(m_player, nullptr))
        UISelectDifficulty::CreateNewGameLike(*ended);
    else
        OpenScreen<UIStartGame>("UIStartGame").ShowUI();
}

} // namespace Velmora
