/*
 * Reacts to battle events that Init subscribes to, plus one sweep per update. Damage passes
 * through the before-damage event, then through the player's shells or straight to ActorManager; a
 * death leads to drops and kill statistics; the removal of a boss decides whether the death ring
 * stays. Player::DeathRingEffecting is the state that the ring handlers share, and it keeps the
 * add and remove events in step. PM, RM and LM are filled by Init, so no handler can work before
 * it.
 */
#include "skills/battle/BattleManager.h"

#include "actors/ActorExt.h"
#include "actors/ActorFactory.h"
#include "actors/ActorManager.h"
#include "battlefield/GameConfig.h"
#include "battlefield/LevelManager.h"
#include "battlefield/MapRoomData.h"
#include "data/rows/ActorRows.h"
#include "data/rows/NodeRows.h"
#include "engine/Prefetch.h"
#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/RandomManager.h"
#include "progress/achievements/AchievementManager.h"
#include "screens/tutorial/UITutorial.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/damage/DamageCalcResult.h"
#include "skills/damage/HealCalc.h"
#include "skills/mapobjects/CellRewward.h"
#include "skills/mapobjects/OrganBoxReward.h"

namespace Velmora {

namespace {

// The actor rows of drops follow these: organ boxes by quality, cells by the rank of the enemy.
constexpr int32_t OrganBoxActorBase = 1029;
constexpr int32_t CellActorBase = 1039;
constexpr int32_t CellTutorial = 2;

// Require insists on a row, so code that runs after a RankOf call may read actor.Csv directly, as
// DropCells does.
MonsterType RankOf(const Actor& actor)
{
    return Require(actor.Csv).monstertype;
}

// Finds the part of a fresh drop that holds its reward. An actor row used for drops must therefore
// carry a map function of that kind, or the drop ends in Fail.
template <class Kind>
Kind& FirstMapFunc(const Actor& actor)
{
    for (MapActorFuncs* func : actor.MapFuncs)
        if (auto* found = func->As<Kind>())
            return *found;
    Fail("the dropped actor {} lacks the map function that pays it out", actor.TID);
}

} // namespace

void BattleManager::Init()
{
    Component::Init();
    EventHub& hub = EventHub::I();
    hub.OnExcuteDamageResult += Handler(this, &BattleManager::OnExcuteDamageResult);
    hub.OnExcuteHealResult += Handler(this, &BattleManager::OnExcuteHealResult);
    hub.AfterActorDied += Handler(this, &BattleManager::CheckChestRewardAfterActorDied);
    hub.AfterActorDied += Handler(this, &BattleManager::DataStat_MonsterKilled);
    hub.OnRemoveActor += Handler(this, &BattleManager::OnRemoveActor);
    hub.OnBattleEndLogic += Handler(this, &BattleManager::OnBattleEndLogic);
    hub.OnBossFormation += Handler(this, &BattleManager::OnBossFormation);
    PM = GetCom<PlayerManager>();
    RM = GetCom<RandomManager>();
    LM = GetCom<LevelManager>();
    // Registered last, because the sweep in OnUpdate reads LM.
    GameDriver::I().RegUpdate(*this, true);
}

void BattleManager::OnUpdate(float /*deltaTime*/)
{
    RemoveEnemiesFarAway();
}

void BattleManager::RemoveEnemiesFarAway()
{
    const Player* player = Player::GetPlayer();
    if (!player || !player->Map() || LM->OnTrainMode)
        return;
    const float limit = GameConfig::I().RemoveDistance;
    // Each actor of the room is a block of its own, whose first line holds its place and side: it is asked for a few
    // turns ahead. The row, which lies elsewhere, is read only of an actor that is far enough.
    const std::vector<Ref<Actor>>& actors = player->Map()->Actors;
    const size_t count = actors.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count)
            PrefetchBytes(actors[i + PrefetchDistance].Get(), 1);
        Actor& actor = *actors[i];
        // Elites and bosses stay however far away they are, since the rank must be exactly Normal.
        // An actor at exactly the limit stays too.
        if (ActorExt::Distance(*player, actor) > limit && RankOf(actor) == MonsterType::Normal &&
            ActorExt::IsEnemy(*player, actor))
            waitForRemove.emplace_back(actor);
    }
    // Removal waits until the scan is over, so that the room's actor list does not change while it
    // is indexed. The exchange empties the member before the first RemoveActor call, which leaves
    // it ready for the next sweep.
    for (Actor* straggler : std::exchange(waitForRemove, {}))
        ActorManager::I().RemoveActor(*straggler, "FarAway");
}

void BattleManager::OnExcuteDamageResult(DamageCalcResult& r)
{
    if (r.Damaged->IsDead())
        return;
    // Must precede the reads of r.Damage below, because listeners may change it: ImmuneDamage sets
    // it to 0 for a dodged hit.
    EventHub::I().NotifyOnBeforeExecuteDamageResult(r);
    if (Player* player = Player::GetPlayer(); r.Damaged.Get() == player)
        HurtPlayer(*player, r.Damage);
    else
        ActorManager::I().ActorLoseHP(*r.Damaged, r.Damage, false, &r);
}

// Spends the temporary shell first, then the shell, then hit points. With 20 temporary shell and
// 10 shell, a hit of 50 loses 20, then 10, and the remaining 20 reach ActorLoseHP. A hit that the
// shells absorb whole never gets there.
void BattleManager::HurtPlayer(Player& player, int32_t damage)
{
    if (player.TempShell() > 0) {
        const int32_t absorbed = std::min(damage, player.TempShell());
        PM->LoseTempShell(absorbed);
        damage -= absorbed;
        if (damage == 0)
            return;
    }
    if (player.Shell > 0) {
        const int32_t absorbed = std::min(damage, player.Shell);
        PM->LoseShell(absorbed);
        damage -= absorbed;
        if (damage == 0)
            return;
    }
    ActorManager::I().ActorLoseHP(player, damage, false, nullptr);
}

void BattleManager::OnExcuteHealResult(HealCalcResult& r)
{
    // The dead are not healed back to life, and the saturating sum keeps a huge heal from wrapping
    // to a negative value.
    if (!r.Healed->IsDead())
        r.Healed->HP = SaturatingAdd(r.Healed->HP, r.Heal);
}

void BattleManager::CheckChestRewardAfterActorDied(Actor& actor)
{
    if (RankOf(actor) == MonsterType::Default || LM->CurrentLevelFinished || LM->OnTrainMode)
        return;
    // The two drops are decided independently, so one death can leave both a box and cells.
    DropOrganBox(Player::I(), actor);
    DropCells(Player::I(), actor);
}

void BattleManager::DropOrganBox(Player& player, const Actor& dead)
{
    // Two hurdles: the drop check for the dead actor's rank, then an offer of one node. An empty
    // offer means no box, even after the check has passed.
    if (!RM->CheckSkillNodeDrop(player, RankOf(dead)))
        return;
    const std::vector<Ref<SkillNode>> offer = RM->GetRandomSkillNode(player, 1, 0);
    if (offer.empty())
        return;
    const Ref<SkillNode>& organ = offer.front();
    // The quality is an offset into consecutive actor rows: a quality of 2 gives 1029 + 2 = 1031.
    const int32_t box = OrganBoxActorBase + static_cast<int32_t>(organ->Row().quality);
    // The callback captures its own Ref to the organ, so it does not depend on the local offer
    // list.
    ActorFactory::I().CreateActorAndAdd(box, dead.x, dead.y,
                                        [organ](Actor& drop) { FirstMapFunc<OrganBoxReward>(drop).SetReward(*organ); });
}

void BattleManager::DropCells(const Player& player, const Actor& dead)
{
    const int32_t cells = dead.Csv->drop_cell;
    if (player.NoCellDrop || cells <= 0)
        return;
    UITutorial::AutoShowUI(CellTutorial);
    // Ranks above Boss share the Boss chest, which keeps the id within the rows set aside for
    // cells.
    const int32_t chest = CellActorBase + static_cast<int32_t>(std::min(RankOf(dead), MonsterType::Boss));
    // The cells are credited to PlayerManager as the drop is set up, and the drop itself is told
    // the same number.
    ActorFactory::I().CreateActorAndAdd(chest, dead.x, dead.y, [this, cells](Actor& drop) {
        PM->AddRemainedCell(Player::I(), cells);
        FirstMapFunc<CellRewward>(drop).CellCount = cells;
    });
}

void BattleManager::DataStat_MonsterKilled(Actor& actor)
{
    const MonsterType rank = RankOf(actor);
    if (rank == MonsterType::Default)
        return;
    AchievementManager& achievements = AchievementManager::I();
    const bool boss = ActorExt::IsBoss(actor);
    // A boss counts in both statistics, one each. Other ranks outside Normal and Elite add to
    // neither, yet still reach CheckOnMonsterKill below.
    if (boss || rank == MonsterType::Normal || rank == MonsterType::Elite)
        achievements.AddDataStatValue(DataStatType::MonsterKilled, 1);
    if (boss)
        achievements.AddDataStatValue(DataStatType::BossKilled, 1);
    achievements.CheckOnMonsterKill(actor.TID);
    if (boss)
        achievements.CheckOnBossKill(actor.TID);
}

void BattleManager::OnBossFormation()
{
    // The exchange raises the flag and yields its old value, so a second boss formation while the
    // ring is up sends no second event.
    if (!std::exchange(Player::I().DeathRingEffecting, true))
        EventHub::I().NotifyAddDeathRing();
}

void BattleManager::OnRemoveActor(Actor& actor, const std::string& /*reason*/)
{
    Player* player = Player::GetPlayer();
    if (!player || !player->DeathRingEffecting || !ActorExt::IsBoss(actor))
        return;
    // Once the level is finished the ring is forced away, without looking for other bosses.
    if (LM->CurrentLevelFinished) {
        OnBattleEndLogic();
        return;
    }
    // The leaving actor may still be in the room's list, so it must not count as a boss that
    // remains. With two bosses, the first removal keeps the ring and the second takes it down.
    const auto isOtherBoss = [&](const Actor* other) { return other != &actor && ActorExt::IsBoss(*other); };
    if (player->Map() && std::ranges::any_of(player->Map()->Actors, isOtherBoss))
        return;
    player->DeathRingEffecting = false;
    EventHub::I().NotifyRemoveDeathRing();
}

// Sends the forced removal whatever the flag says, and even when there is no player.
void BattleManager::OnBattleEndLogic()
{
    if (Player* player = Player::GetPlayer())
        player->DeathRingEffecting = false;
    EventHub::I().NotifyForceRemoveDeathRing();
}

} // namespace Velmora
