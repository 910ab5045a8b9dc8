#pragma once

#include "framework/core/Component.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

class LevelManager;
class PlayerManager;
class RandomManager;

// The referee of a battle: it applies damage to shells and hit points, clears away stragglers, drops loot, counts kills
// and keeps the death ring up for as long as a boss is there.
class BattleManager final : public Component, public IUpdate {
public:
    void Init() override;
    void OnUpdate(float deltaTime) override;

    void RemoveEnemiesFarAway();
    void OnExcuteDamageResult(DamageCalcResult& r);
    void OnExcuteHealResult(HealCalcResult& r);
    void CheckChestRewardAfterActorDied(Actor& actor);
    void DataStat_MonsterKilled(Actor& actor);
    void OnBossFormation();
    void OnRemoveActor(Actor& actor, const std::string& reason);
    void OnBattleEndLogic();

private:
    void HurtPlayer(Player& player, int32_t damage);
    void DropOrganBox(Player& player, const Actor& dead);
    void DropCells(const Player& player, const Actor& dead);

    Weak<PlayerManager> PM;
    Weak<RandomManager> RM;
    Weak<LevelManager> LM;
    std::vector<Ref<Actor>> waitForRemove; // empty between frames
};

} // namespace Velmora
