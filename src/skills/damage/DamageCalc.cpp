/*
 * Works out what a hit deals and passes it to the listeners of the damage events. Both Excute
 * overloads run a Calc, which fills a pooled result that points to its input, and then Announce,
 * which notifies and gives the result back. A node's hit settles its crit before the formula runs,
 * while a plain amount goes straight into the formula. The developer flags come last and can
 * override the outcome.
 */
#include "skills/damage/DamageCalc.h"

#include "base/ScopeExit.h"
#include "data/rows/ActorRows.h"
#include "framework/collections/FC.h"
#include "nodegraph/effects/BeamEffectNode.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "skills/buffs/AbnormalBuff.h"
#include "skills/damage/ParameterCal.h"

namespace Velmora {

namespace {

constexpr int32_t CellsPerDamageStep = 20;
constexpr int64_t DamageInfinityFactor = 1000;

float NodeBonus(const SkillNode& node, const Actor& attacker)
{
    float bonus = 0;
    if (node.IsConnectWithBrain()) {
        if (node.NodeType == EnumNodeType::Dot)
            bonus = attacker.PoisonDamageAddScale;
        else if (node.Is<BeamEffectNode>())
            bonus = attacker.BeamDamageAddScale;
        if (attacker.CurMoveSpeed == 0)
            bonus += attacker.StationaryDamage;
    }
    // Depth is added to the same sum as the bonuses: 0.3 of bonus with an attenuation of -0.2
    // leaves 0.1.
    return bonus + ParameterCal::GetSkillNodeAttenuation(&node, &attacker);
}

float WithAttackerBonus(float scale, const Actor& attacker)
{
    scale += attacker.DamageAddScale;
    if (ParameterCal::IsPlayerSide(attacker))
        scale += static_cast<float>(PlayerManager::I().GetPurchasedDamageIncrease()) / 10000;
    if (const Player* player = Player::GetPlayer(); player == &attacker) {
        // Integer division counts only full steps: 59 cells give 2, and 60 give 3.
        const int32_t steps = player->Cell / CellsPerDamageStep;
        scale += attacker.CellAddDamageScale_20_Cell * static_cast<float>(steps);
    }
    return scale;
}

// How many different rows the target's harmful buffs come from.
int32_t DebuffKindCount(const Actor& target)
{
    int32_t count = 0;
    for (auto buff = target.Buffs.begin(); buff != target.Buffs.end(); ++buff) {
        // A buff counts only if no earlier one in the list has its row, so three buffs from two
        // rows give 2.
        const auto sameRow = [&](const ActorBuff* other) { return other->CsvActorBuff == (*buff)->CsvActorBuff; };
        if ((*buff)->Is<AbnormalBuff>() && std::none_of(target.Buffs.begin(), buff, sameRow))
            ++count;
    }
    return count;
}

void ApplyDeveloperFlags(DamageCalcResult& result)
{
    const Player* player = Player::GetPlayer();
    if (!player)
        return;
    // Being hit is tested first, so a player who damages himself is subject to GodMode but not to
    // the two attack flags.
    if (result.Damaged.Get() == player) {
        if (player->GodMode)
            result.Damage = 0;
    } else if (result.Wrap->attacker.Get() == player) {
        // The 64-bit factor widens the product before the cap: 5 becomes 5,000, while 200,000
        // would become 200,000,000 and is held at MaxDamage.
        if (player->DamageInfinity)
            result.Damage = Saturate(std::min<int64_t>(result.Damage * DamageInfinityFactor, DamageCalc::MaxDamage));
        // Set after DamageInfinity, so it wins when both flags are on, and it also raises a damage
        // of 0 to 1.
        if (player->Damage1)
            result.Damage = 1;
    }
}

DamageCalcResult& ResultFor(DamageCalcInputDataWrap& input)
{
    DamageCalcResult& result = *ObjectPool<DamageCalcResult>::I().Get();
    result.Wrap = &input;
    result.Damaged = input.target;
    result.Damage = input.damage;
    return result;
}

void Announce(DamageCalcResult& result)
{
    // The result must outlive both notifications, so it is released only on leaving the scope.
    const ScopeExit release([&result] { ObjectPool<DamageCalcResult>::I().Release(result); });
    EventHub::I().NotifyExcuteDamageResult(result);
    EventHub::I().NotifyAfterExcuteDamageResult(result);
}

} // namespace

int32_t DamageCalc::Excute(DamageCalcInputDataWrap& dataWrap, bool& isCrite)
{
    DamageCalcResult& result = Calc(dataWrap);
    // Damage and crit are copied out now because Announce returns the result to its pool, which
    // resets it.
    const int32_t damage = result.Damage;
    isCrite = result.crit;
    Announce(result);
    return damage;
}

void DamageCalc::Excute(Actor* atker, Actor& target, int32_t damage)
{
    Announce(Calc(atker, target, damage));
}

DamageCalcResult& DamageCalc::Calc(DamageCalcInputDataWrap& DataWrap)
{
    DamageCalcResult& result = ResultFor(DataWrap);
    const Actor* attacker = DataWrap.attacker;

    result.crit = FC::GetRandomResult0_1(DataWrap.criteProbility, Player::I().BattleDRandom);
    int changeLevel = 0;
    // Listeners may change the crit here, so the multiplier is chosen only afterwards.
    EventHub::I().NotifyOnChangeCritRes(*DataWrap.target, DataWrap.SkillNode, result.crit, changeLevel);

    const float multiplier =
        result.crit ? static_cast<float>(ParameterCal::GetTargetCritDamageAddScale(attacker)) / 100 : 1;
    result.Damage = GetDamageCalculeteRes(DataWrap.damage, attacker, DataWrap.target, multiplier,
                                          DataWrap.skillAddScale, DataWrap.skillEffiencyScale, DataWrap.SkillNode);
    // This looks at the crit as the listeners left it, and discards the computed damage of a
    // normal hit.
    if (attacker && attacker->NoCritNoDamage && !result.crit)
        result.Damage = 0;
    ApplyDeveloperFlags(result);
    return result;
}

DamageCalcResult& DamageCalc::Calc(Actor* atker, Actor& target, int32_t damage)
{
    DamageCalcInputDataWrap& input = *ObjectPool<DamageCalcInputDataWrap>::I().Get();
    // The input stores the damage after the formula, and ResultFor copies it unchanged; in the
    // other overload the input keeps the basic damage.
    input.damage = GetDamageCalculeteRes(damage, atker, &target, 1, 0, 0, nullptr);
    input.attacker = atker;
    input.target = target;
    DamageCalcResult& result = ResultFor(input);
    ApplyDeveloperFlags(result);
    return result;
}

int32_t DamageCalc::GetDamageCalculeteRes(int32_t basicDamage, const Actor* atker, const Actor* target,
                                          float critdamage, float outDamageAddScale, float outDamageEffectAddScale,
                                          const SkillNode* node)
{
    if (atker && atker->NoDamage)
        return 0;

    float efficiency = outDamageEffectAddScale;
    // The parent's efficiency is a factor around 1, so 1.2 adds 0.2 and 0.7 takes off 0.3.
    if (node && node->ParentNode())
        efficiency += node->ParentNode()->DamageEffectcale() - 1;
    const float nodeBonus = node && atker ? NodeBonus(*node, *atker) : 0;
    const float dealt = atker ? WithAttackerBonus(outDamageAddScale, *atker) : outDamageAddScale;

    float suffered = 0;
    if (target) {
        // The flat addition comes before the scales, so they multiply it too.
        basicDamage = SaturatingAdd(basicDamage, target->SufferDamageAdd);
        suffered = target->SufferDamageAddScale;
        if (atker && atker->TargetDebuffAddDamageScale != 0)
            suffered += atker->TargetDebuffAddDamageScale * static_cast<float>(DebuffKindCount(*target));
    }

    const float base = (1 + nodeBonus) * static_cast<float>(basicDamage);
    // With a base damage of 100, a node bonus of 0.2, dealt 0.5, no efficiency, a crit of 1.5 and
    // suffered 0.1, this gives 120, 180, 270 and finally 297.
    const float damage = (1 + suffered) * ((1 + efficiency) * ((1 + dealt) * base) * critdamage);
    // Scales below -1 can turn the product negative, which counts as 0; the cap is applied before
    // the conversion to an integer.
    return damage > 0 ? ToInt(std::min(damage, static_cast<float>(MaxDamage))) : 0;
}

} // namespace Velmora
