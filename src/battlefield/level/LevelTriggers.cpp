/*
 * Turns the level's clock into enemy calls. A trigger compares the elapsed seconds, as
 * milliseconds, with its own times and then sends a formation name or a list of actor rows through
 * EventHub. Repeating triggers share their timing and differ only in what they fire and how they
 * recognise a boss.
 */
#include "battlefield/level/LevelTriggers.h"

#include "battlefield/EnemyFormationData.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "framework/collections/FC.h"
#include "progress/Player.h"
#include "shell/EventHub.h"

namespace Velmora {

namespace {

int32_t DrawMonster(MonsterType type)
{
    const auto isOfType = [type](const CsvActor* row) { return row->monstertype == type; };
    const CsvActor* row = FC::GetRamdomElemWithFilter(CsvManager::I().GetCsvActors().Values(), isOfType,
                                                      Require(Player::I().EndlessEnemyDrand));
    // A type without actors fails here, so a caller gets only ids of existing rows.
    if (!row)
        Fail("no actor has the monster type {}", static_cast<int32_t>(type));
    return row->tid;
}

} // namespace

void RepeatingLevelTrigger::OnLevelTimeElaps(float elapsed)
{
    const float now = elapsed * 1000;
    if (now < static_cast<float>(Next) || now < static_cast<float>(Start) || now >= static_cast<float>(End))
        return;
    // One step for each firing, so a late clock is caught up over several calls: with start 1000
    // and interval 500, a call at 2.2 seconds fires for 1000 and the next two for 1500 and 2000.
    // The sum saturates, since a wrapped, negative time would be due at once.
    Next = SaturatingAdd(Next, Interval);
    Fire();
}

bool RepeatingLevelTrigger::BringsBoss(float elapsed, int32_t duration) const
{
    // A firing that is due at this very moment no longer counts as still to come.
    return IsBossTrigger() && elapsed * 1000 < static_cast<float>(Next) && Next < duration;
}

void LevelTrigger::Fire()
{
    EventHub::I().NotifyEnemyFormation(Formation);
}

bool LevelTrigger::IsBossTrigger() const
{
    return Require(AssetManager::LoadEnemyFormationSync(Formation)).BossFormation;
}

void EndlessLevelTrigger::Fire()
{
    // A copy, so that drawn actors do not pile up in the timeline between firings.
    std::vector<int> enemies = TimeLine.Fixed;
    for (int32_t i = 0; i < TimeLine.RandomCount; ++i)
        enemies.push_back(DrawMonster(TimeLine.MonsterType));
    EventHub::I().NotifyEndlessEnemyFormation(enemies);
}

bool EndlessLevelTrigger::IsBossTrigger() const
{
    return TimeLine.MonsterType == MonsterType::Boss || TimeLine.MonsterType == MonsterType::EpicBoss;
}

void EndlessRandomElite::OnLevelTimeElaps(float elapsed)
{
    if (Triggered || elapsed * 1000 < static_cast<float>(Start))
        return;
    // Set first, so that nothing the event sets off can fire it again.
    Triggered = true;
    EventHub::I().NotifyEndlessEnemyFormation({DrawMonster(MonsterType::Elite)});
}

} // namespace Velmora
