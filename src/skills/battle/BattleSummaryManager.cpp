/*
 * Adds up kills and damage dealt to the player's enemies, and the time for which skills are
 * enabled. The keys of BuffDamageDic decide where damage goes: an id found there is a buff, and
 * any other id must already have an entry in SkillInfoDic. Init registers the time update alone;
 * the battle events have to be passed in by a caller, with OnBattleStart first.
 */
#include "skills/battle/BattleSummaryManager.h"

#include "actors/ActorExt.h"
#include "progress/Player.h"
#include "shell/GameDriver.h"
#include "skills/damage/DamageCalcResult.h"

namespace Velmora {

namespace {

constexpr int32_t FirstTalliedBuff = 200001;
constexpr int32_t LastTalliedBuff = 200010;

bool IsFoe(const Actor& actor)
{
    return ActorExt::IsEnemy(Player::I().Team, actor.Team);
}

} // namespace

BattleSummaryManager::BattleSummaryManager()
{
    // Both ends are included, which makes ten keys.
    for (int32_t id = FirstTalliedBuff; id <= LastTalliedBuff; ++id)
        BuffDamageDic.Add(id, 0);
}

void BattleSummaryManager::Init()
{
    Component::Init();
    GameDriver::I().RegUpdate(*this, true);
}

void BattleSummaryManager::OnUpdate(float deltaTime)
{
    for (auto& [id, info] : SkillInfoDic)
        if (info.enable)
            info.time += deltaTime;
}

void BattleSummaryManager::OnBattleStart(MapRoomData& /*room*/)
{
    Killed = 0;
    // Skill entries are dropped, so skills must be registered again after this call. The buff keys
    // stay and only their sums return to 0, because without the keys buff damage would be taken
    // for skill damage.
    SkillInfoDic.Clear();
    PotionInfoDic.Clear();
    for (auto& [id, damage] : BuffDamageDic)
        damage = 0;
}

void BattleSummaryManager::OnExcuteDamageResult(DamageCalcResult& r)
{
    if (!IsFoe(*r.Damaged))
        return;
    // Id 200003 adds to a buff's sum, while 200011 falls outside the range and goes to LogDamage.
    if (int32_t* sum = BuffDamageDic.Find(r.Wrap->summaryID))
        *sum = SaturatingAdd(*sum, r.Damage);
    else
        LogDamage(r.Wrap->summaryID, r.Damage);
}

void BattleSummaryManager::OnActorDied(Actor& a)
{
    if (IsFoe(a))
        ++Killed;
}

void BattleSummaryManager::LogDamage(int32_t id, int32_t v)
{
    // Damage of an unregistered skill is logged and left out of the tally, not given a new entry.
    if (SkillSummaryInfo* info = SkillInfoDic.Find(id))
        info->damage = SaturatingAdd(info->damage, v);
    else
        Log::Error("try log damage data from unregistered skill. id:{0}  ", id);
}

} // namespace Velmora
