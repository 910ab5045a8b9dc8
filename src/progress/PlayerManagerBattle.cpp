/*
 * Applies what the start and the end of a battle do to the current player. At the start, interest
 * on cells comes first, then the optional erase and recycling. A won battle runs the end steps in
 * a fixed order, from healing to the reset of the reroll count; a lost one runs none of them.
 */
#include "progress/PlayerManager.h"

#include "actors/ActorManager.h"
#include "battlefield/LevelManager.h"
#include "data/rows/LevelRows.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/CellMath.h"
#include "progress/Player.h"
#include "shell/EventHub.h"

namespace Velmora {

namespace {

constexpr int32_t MaxInterest = 5000;

} // namespace

void PlayerManager::StartMapLevel(const CsvLevel& csv, bool newLevel)
{
    Player::I().EnterLevel(csv, newLevel);
}

void PlayerManager::StartMapEndlessLevel(const CsvLevel& csv, bool newLevel)
{
    Player::I().EnterEndlessLevel(csv, newLevel);
}

void PlayerManager::FinishMapLevel(bool win)
{
    Player::I().FinishLevel(win);
}

void PlayerManager::OnBattleStarWithLevel()
{
    // Interest has to be worked out before the erase, which sets the cells to 0 and so takes the
    // interest too.
    BattleStartAddCellByCellManagement();
    BattleStartLostCellByCellErase();
}

void PlayerManager::OnBattleEndWithLevel(bool win)
{
    if (!win)
        return;
    BattleEndFullHpRemoveShell();
    BattleEndAutoRecycleSkillNode();
    BattleEndStoreRemainedCell();
    BattleEndGainCellByBattleTime();
    ClearRollCount();
}

void PlayerManager::BattleStartAddCellByCellManagement()
{
    Player& me = Player::I();
    // The cap applies before AddCell adds its bonus. A scale of 0.25 gives 200 on 800 cells, and
    // on 24000 the 6000 is cut to 5000.
    if (me.CellManagementAddScaleAtBattleStart > 0)
        AddCell(me, std::min(ScaleCells(me.CellManagementAddScaleAtBattleStart, me.Cell), MaxInterest));
}

void PlayerManager::BattleStartLostCellByCellErase()
{
    Player& me = Player::I();
    if (me.CellErase) {
        me.Cell = 0;
        EventHub::I().NotifyPlayerCellNumUpdated();
    }
    if (me.RecycleUnConnectNodeAtBattleStart) {
        for (const Ref<SkillNode>& node : SnapshotOf(me.SkillNodeInventory))
            SkillNodeManager::I().RecycleSkillNodeInInventory(me, *node);
        for (const Ref<SkillNode>& head : SnapshotOf(me.SkillNodeComponentInventory))
            SkillNodeManager::I().RecycleSkillNodeInComponentInventory(me, *head);
    }
}

void PlayerManager::BattleEndFullHpRemoveShell()
{
    if (LevelManager::I().GameEnd())
        return;
    Player& me = Player::I();
    ActorManager::I().ForceAddHp(me, me.MaxHP - me.HP, false);
    LoseShell(me.Shell);
}

void PlayerManager::BattleEndAutoRecycleSkillNode()
{
    Player& me = Player::I();
    SkillNodeManager::I().TransLevelRemainedToCell(me);
    // A next_level of 0 means that no level follows, so no node choice is added.
    if (Require(me.CurCsvLevel).next_level != 0)
        AddBattleEndReward();
}

void PlayerManager::BattleEndStoreRemainedCell()
{
    Player& me = Player::I();
    AddStoredCell(me, me.RemainedCell);
    me.RemainedCell = 0;
}

void PlayerManager::BattleEndGainCellByBattleTime()
{
    Player& me = Player::I();
    // Multiplying in 64 bits before dividing avoids overflow and keeps the fraction: 3 * 1500 /
    // 1000 gives 4, where dividing first would give 3.
    if (me.GetCellWithBattleTime > 0)
        AddCell(me, Saturate(int64_t{me.GetCellWithBattleTime} * Require(me.CurCsvLevel).duration / 1000));
}

void PlayerManager::ClearRollCount()
{
    Player::I().CurLevelRollCount = 0;
}

} // namespace Velmora
