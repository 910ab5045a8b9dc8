/*
 * Answers battle and reward events by opening a screen and handing it the event's data. Init
 * passes on the canvases first and then adds its handlers to the event hub. Most handlers go
 * through Open, which fetches the screen from the manager by template id, and then call one Show
 * method on it. No handler keeps a screen, so the lookup is repeated at each event.
 */
#include "ui/UIManager.h"

#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "screens/ending/UIGameResult.h"
#include "screens/items/UISelectReward.h"
#include "screens/lobby/UILobby.h"
#include "screens/rewards/UILevelReward.h"
#include "screens/rewards/UISelectSkillNodeReward.h"
#include "shell/EventHub.h"
#include "ui/hud/UICombatStage.h"

namespace Velmora {

// The events whose only effect is to open a screen.

namespace {

using Skills = std::vector<Ref<MapActorSkill>>;
using NodeRewardMode = UISelectSkillNodeReward::Mode;

// The null that ShowUIContent gives for a failed load or a wrong class ends in Require, so the
// handlers can chain a call on the result without a test.
template <class Screen>
Screen& Open(const char* id)
{
    return Require(UIManager::I().ShowUIContent<Screen>(id));
}

UIGameResult& OpenResult()
{
    return Open<UIGameResult>("UIGameResult");
}

UISelectReward& OpenRewards()
{
    return Open<UISelectReward>("UISelectReward");
}

// Three events share one screen and differ only in the mode. It is captured by value because the
// handler outlives this call.
auto OfferNodes(NodeRewardMode mode)
{
    return [mode](const std::vector<Ref<SkillNode>>& nodes) {
        Open<UISelectSkillNodeReward>("UISelectSkillNodeReward").ShowUI(nodes, mode);
    };
}

// Between two levels: first what was dropped, then the choices that are owed, then the lobby.
void OnWaitForNextLevel()
{
    // One branch runs per event, so a later stage is reached only when the event is raised again.
    // With nothing looted or remaining and one level-up choice owed, the choice is offered and the
    // lobby has to wait.
    const Player& player = Player::I();
    if (!player.LevelLooted.empty() || !player.LevelRemained.empty())
        Open<UILevelReward>("UILevelReward").ShowUI();
    else if (player.LevelUpSkillNodeSelectChance == 0 && player.PassLevelSkillNodeSelectChance == 0)
        Open<UILobby>("UILobby").ShowUI();
    else
        PlayerManager::I().ProvideSkillNodeRewardRemainds();
}

} // namespace

void UIManager::Init(SceneObject& gen, SceneObject& tip)
{
    // Must come before the handlers, since screens need a canvas to be placed on.
    SetCanvases(gen, tip);

    EventHub& hub = EventHub::I();
    hub.OnBattleResult.Add([](bool win, bool autoShowHintObj) { OpenResult().ShowWin(win, autoShowHintObj); });
    hub.OnShowUIBattleResultHintKey.Add([] { OpenResult().ShowHintObj(); });
    hub.OnBattleStart.Add([](MapRoomData&) { Open<UICombatStage>("UICombatStage").ShowUI(); });
    hub.OnPlayerInitialSkill.Add([](const Skills& skills) { OpenRewards().ShowInitialSkill(skills); });
    hub.OnPlayerUpgradeReward.Add(
        [](const Skills& skills, int giveUpCell) { OpenRewards().ShowSkillReward(skills, giveUpCell); });
    hub.OnChestRewardForSelect.Add(
        [](const std::vector<Ref<Potion>>& potions, ChestType type, bool gainCell, int num, int giveUpCell) {
            OpenRewards().ShowChestReward(potions, type, gainCell, num, giveUpCell);
        });
    hub.OnActorSkillOverflow.Add([](const Skills& skills) { OpenRewards().ShowActorSkillsRetain(skills); });
    hub.OnWaitForNextLevel += &OnWaitForNextLevel;
    hub.OnPurchaseSkillNodeSelection.Add(OfferNodes(NodeRewardMode::Purchase));
    hub.OnReceiveLevelUpReward.Add(OfferNodes(NodeRewardMode::LevelUpReward));
    hub.OnReceivePassLevelReward.Add(OfferNodes(NodeRewardMode::PassLevel));
}

} // namespace Velmora
