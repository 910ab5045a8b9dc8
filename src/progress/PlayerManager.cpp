/*
 * Changes the current player's cells, keys, shells and experience, and tells the rest of the game
 * through EventHub. Init makes the object reachable through I(), subscribes it to input and battle
 * events and registers the frame update, which runs down the temporary shells. Experience flows
 * from GetExp through CheckLvUp to LevelUP, which adds to the node choices that the player is
 * owed.
 */
#include "progress/PlayerManager.h"

#include "actors/ActorExt.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "progress/CellMath.h"
#include "progress/Player.h"
#include "progress/achievements/AchievementManager.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {

namespace {

Weak<PlayerManager> instance;

} // namespace

PlayerManager& PlayerManager::I()
{
    return Require(instance);
}

Player* PlayerManager::Me()
{
    return Player::GetPlayer();
}

void PlayerManager::Init()
{
    Component::Init();
    instance = this;
    GameDriver::I().RegUpdate(*this, true);

    EventHub& hub = EventHub::I();
    hub.OnDirInput += Handler(this, &PlayerManager::DirMove);
    hub.OnNormalAttackInput += Handler(this, &PlayerManager::NormalAttackInput);
    hub.OnSpecialAttackInput += Handler(this, &PlayerManager::SpecialAttackInput);
    hub.OnDodgeRollInput += Handler(this, &PlayerManager::DodgeRollInput);
    hub.OnBattleStarWithLevel += Handler(this, &PlayerManager::OnBattleStarWithLevel);
    hub.OnBattleEndWithLevel += Handler(this, &PlayerManager::OnBattleEndWithLevel);
    hub.OnFinishAchievement += Handler(this, &PlayerManager::OnFinishAchievement);
    hub.OnEndGetReward += Handler(this, &PlayerManager::OnEndGetReward);
    hub.OnConnectToBrain += Handler(this, &PlayerManager::OnConnectToBrain);
    hub.OnDisconnectFromBrain += Handler(this, &PlayerManager::OnDisconnectFromBrain);
}

void PlayerManager::Close()
{
    Component::Close();
    GameDriver::I().RegUpdate(*this, false);
}

void PlayerManager::OnUpdate(float deltaTime)
{
    // Shell times are kept in milliseconds while the frame time comes in seconds: 0.02 becomes 20.
    TempShellCountdown(deltaTime * 1000);
}

void PlayerManager::AddCell(Player& p, int32_t num)
{
    p.AddCell(ScaleCells(RateFactor(p.GetPurchasedValue(PurchaseType::GainCellNumIncrease)), num));
    EventHub::I().NotifyPlayerCellNumUpdated();
}

bool PlayerManager::CostCell(Player& p, int32_t num)
{
    if (p.Cell < num)
        return false;
    p.CostCell(num);
    EventHub::I().NotifyPlayerCellNumUpdated();
    return true;
}

void PlayerManager::AddRemainedCell(Player& p, int32_t num)
{
    p.AddRemainedCell(num);
}

void PlayerManager::LootCell(Player& p, int32_t loot)
{
    // The statistic takes the amount picked up, before doubling, the bought bonus or stored cells
    // raise it.
    p.LootCell(loot);
    AchievementManager::I().AddDataStatValue(DataStatType::LootCell, loot);

    // The bought value is a chance in ten-thousandths: at 2500, a roll of 2499 doubles the loot
    // and a roll of 2500 does not.
    if (p.DRandom.Next10000() < p.GetPurchasedValue(PurchaseType::LootCellCopy))
        loot = SaturatingMul(loot, 2);
    AddCell(p, loot);

    if (p.StoredCell > 0) {
        // The payout follows the loot after doubling but before AddCell's bonus. With 30 looted,
        // doubled to 60, and 45 stored, it is 45; with 100 stored it is 60. The minimum keeps the
        // store from being overdrawn.
        const int32_t payout = std::min(loot, p.StoredCell);
        CostStoredCell(p, payout);
        AddCell(p, payout);
    }
}

void PlayerManager::AddStoredCell(Player& p, int32_t num)
{
    p.AddStoredCell(num);
    EventHub::I().NotifyPlayerStoredCellNumUpdated();
}

void PlayerManager::CostStoredCell(Player& p, int32_t num)
{
    p.CostStoredCell(num);
    EventHub::I().NotifyPlayerStoredCellNumUpdated();
}

void PlayerManager::GetDoorKey(int32_t num)
{
    Player& me = Player::I();
    EventHub::I().NotifyItemNumChange(DoorKeyItemID, num, true);
    me.DoorKey += num;
    Log::Info("获得钥匙,剩余钥匙数量{0}", me.DoorKey);
}

bool PlayerManager::ConsumeDoorKey(int32_t num)
{
    Player& me = Player::I();
    if (me.DoorKey < num)
        return false;
    EventHub::I().NotifyItemNumChange(DoorKeyItemID, num, false);
    me.DoorKey -= num;
    Log::Info("消耗钥匙,剩余钥匙数量{0}", me.DoorKey);
    return true;
}

void PlayerManager::AddTechPoint(int32_t num)
{
    Player::I().AddTechPoint(num);
    EventHub::I().NotifyTechPointUpdated();
}

void PlayerManager::CostTechPoint(int32_t num)
{
    Player::I().CostTechPoint(num);
    EventHub::I().NotifyTechPointUpdated();
}

void PlayerManager::AddShell(int32_t shell)
{
    Player& me = Player::I();
    // The cap is MaxHP, and the event reports what was really gained: with 3 shells, MaxHP 5 and 4
    // more offered, the count becomes 5 and the event says 2. At the cap nothing is sent.
    const int32_t before = std::exchange(me.Shell, std::min(SaturatingAdd(me.Shell, shell), me.MaxHP));
    if (me.Shell != before)
        EventHub::I().NotifyPlayerAddShell(me.Shell - before);
}

void PlayerManager::LoseShell(int32_t shell)
{
    Player& me = Player::I();
    me.Shell = std::max(me.Shell - shell, 0);
    EventHub::I().NotifyPlayerLoseShell(shell);
}

void PlayerManager::AddTempShell(int32_t shell, float last)
{
    // Each temporary shell is its own queue entry holding its remaining time, so 3 shells of 5000
    // append three entries of 5000.
    for (int32_t i = 0; i < shell; ++i)
        Player::I().TempShellQueue.push_back(last);
    EventHub::I().NotifyPlayerAddTempShell(shell);
}

void PlayerManager::LoseTempShell(int32_t shell)
{
    std::deque<float>& queue = Player::I().TempShellQueue;
    // Shells leave from the front, the oldest first. The clamp keeps the erased range inside the
    // queue for a negative or too large amount.
    queue.erase(queue.begin(), queue.begin() + Clamp(shell, 0, SizeOf(queue)));
    EventHub::I().NotifyPlayerLoseTempShell(shell);
}

void PlayerManager::TempShellCountdown(float time)
{
    Player* me = Me();
    if (!me)
        return;
    for (float& left : me->TempShellQueue)
        left -= time;
    // Several shells can run out in one frame, so this loops. Testing the front alone keeps
    // removal in the order of adding, and the count test must come first because front() needs a
    // non-empty queue.
    while (me->TempShell() > 0 && me->TempShellQueue.front() < 0)
        LoseTempShell(1);
}

void PlayerManager::GetExp(int32_t num)
{
    // Experience gained at the highest level is dropped. Me() is tested before CheckLevelMax,
    // which goes through Player::I().
    if (num == 0 || !Me() || CheckLevelMax())
        return;
    Me()->Exp = SaturatingAdd(Me()->Exp, num);
    EventHub::I().NotifyPlayerGetExp(num);
    CheckLvUp();
}

bool PlayerManager::CheckLevelMax() const
{
    // A level without a row in the experience table counts as the highest.
    return !CsvManager::I().GetLvExp(Player::I().Level);
}

void PlayerManager::CheckLvUp()
{
    // LevelUP does not subtract from Exp, so the table is compared with a running total. If level
    // 1 needs 100, level 2 needs 250 and level 3 needs 500, a total of 260 raises level 1 to 3 in
    // one call. CheckLevelMax comes first since the row is dereferenced after it.
    while (!CheckLevelMax() && Me()->Exp >= CsvManager::I().GetLvExp(Me()->Level)->exp)
        LevelUP();
}

void PlayerManager::LevelUP()
{
    Player* me = Me();
    if (!me)
        return;
    ++me->Level;
    EventHub::I().NotifyOnActorLevelUp(*me, 1);
    AddUpgradeReward();
}

void PlayerManager::AddUpgradeReward()
{
    ++Player::I().LevelUpSkillNodeSelectChance;
}

void PlayerManager::AddBattleEndReward()
{
    ++Player::I().PassLevelSkillNodeSelectChance;
}

bool PlayerManager::DirMove(Vector2 start, Vector2 dir)
{
    // The stick sends this every step, so the path keeps its storage.
    m_stepPath.assign(1, start + dir);
    EventHub::I().NotifyStartMove(
        m_stepPath, [](Vector2) {}, MoveCallback());
    return true;
}

void PlayerManager::NormalAttackInput(Actor& actor)
{
    // Attack input for another actor is dropped here; special attacks and rolls are passed on for
    // whichever actor is given.
    if (&actor == Me())
        EventHub::I().NotifyNormalAttack(actor);
}

void PlayerManager::SpecialAttackInput(Actor& actor)
{
    EventHub::I().NotifySpecialAttack(actor);
}

void PlayerManager::DodgeRollInput(Actor& actor)
{
    EventHub::I().NotifyDodgeRoll(actor);
}

void PlayerManager::SetPlayerDir(Dir dir)
{
    Player::I().Dir = dir;
    EventHub::I().NotifyUpdateDir(Player::I());
}

void PlayerManager::FaceToTarget(const Player& p, const Actor& target)
{
    switch (ActorExt::GetRelPos(p, target)) {
    case RelPos::Left: return SetPlayerDir(Dir::Left);
    case RelPos::Right: return SetPlayerDir(Dir::Right);
    case RelPos::Up: return SetPlayerDir(Dir::Up);
    case RelPos::Down: return SetPlayerDir(Dir::Down);
    default: return;
    }
}

void PlayerManager::OnUpdatePos(float x, float y)
{
    Player::I().SetPos({x, y});
    Log::Info("player moved to ({}, {})", x, y);
}

void PlayerManager::EquipEmitter(int32_t tid)
{
    if (Me())
        EventHub::I().NotifyEquipEmitter(*Me());
    EquipProjetile(tid);
}

void PlayerManager::EquipProjetile(int32_t)
{
    if (Me())
        EventHub::I().NotifyEquipProjectile(*Me());
}

void PlayerManager::OnConnectToBrain(Actor* actor, SkillNode& node)
{
    // The null test matters: without it, a null actor would equal a null Me(), which would then be
    // dereferenced.
    if (actor && actor == Me())
        Me()->AddReMouldSkillNode(node);
}

void PlayerManager::OnDisconnectFromBrain(Actor* actor, SkillNode& node, BrainNode*)
{
    if (actor && actor == Me())
        Me()->RemoveRemouldSkillNode(node);
}

void PlayerManager::OnFinishAchievement(Achievement& achievement)
{
    if (Me())
        Me()->PlayerGameData.Achievements.push_back(achievement.ID);
}

} // namespace Velmora
