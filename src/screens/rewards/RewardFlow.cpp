/*
 * Turns the player's two counts of owed organ choices and the current level number into the next
 * screen to show after a reward.
 */
#include "screens/rewards/RewardFlow.h"

#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "screens/common/OpenScreen.h"
#include "screens/lobby/UILobby.h"
#include "screens/tutorial/UITutorial.h"

namespace Velmora {

namespace {

constexpr int32_t FirstLevelTutorial = 3;
constexpr int32_t SecondLevelTutorial = 5;

} // namespace

bool RewardFlow::IsChoiceOwed()
{
    return Player::I().LevelUpSkillNodeSelectChance > 0 || Player::I().PassLevelSkillNodeSelectChance > 0;
}

void RewardFlow::GoOn()
{
    // With counts of 0 and 1 the manager is asked for the next offer; the lobby opens only when
    // neither count is above zero.
    if (IsChoiceOwed())
        PlayerManager::I().ProvideSkillNodeRewardRemainds();
    else
        OpenScreen<UILobby>("UILobby").ShowUI();
}

void RewardFlow::ShowTutorial()
{
    if (Player::I().CurLevelCount == 1)
        UITutorial::AutoShowUI(FirstLevelTutorial);
    else if (Player::I().CurLevelCount == 2)
        UITutorial::AutoShowUI(SecondLevelTutorial);
}

} // namespace Velmora
