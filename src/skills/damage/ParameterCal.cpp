/*
 * Applies a holder's bonuses to one value of a node. GetParameterValue picks a function by column
 * name, and GetsBonuses decides whether holder and node qualify before their scales are read.
 * Attenuation by depth feeds into damage, summon count and recover power, the last two of which
 * also scale with the parent's efficiency. Purchased values are stored as whole numbers and
 * divided down here, and they count only on the player's side.
 */
#include "skills/damage/ParameterCal.h"

#include "actors/SaturateToInt.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "skills/damage/DamageCalc.h"

namespace Velmora {

namespace {

constexpr int32_t BaseCritPercent = 150;
constexpr float LowestAttackSpeedScale = -0.95f;
// Under RetinaDown, a mark trigger deeper than this has no efficiency.
constexpr int32_t DeepestWorkingRetina = 4;

bool GetsBonuses(const Actor* holder, const SkillNode* node)
{
    // Also serves as the null check: callers use both pointers freely once this has returned true.
    return holder && node && node->IsConnectWithBrain();
}

// As a fraction; 0 for an actor who is not on the player's side.
float Purchased(const Actor& actor, PurchaseType type)
{
    return ParameterCal::IsPlayerSide(actor) ? static_cast<float>(Player::I().GetPurchasedValue(type)) / 10000 : 0;
}

bool HasRaySibling(const SkillNode& node)
{
    // The node must have a parent; GetSkillNodeAttenuation checks that before it calls this.
    return std::ranges::any_of(node.ParentNode()->ChildNodes, [&](const SkillNode* sibling) {
        return sibling != &node && sibling->NodeType == EnumNodeType::RayLine;
    });
}

} // namespace

bool ParameterCal::IsPlayerSide(const Actor& actor)
{
    const Actor* player = Player::GetPlayer();
    // Only a direct summoner counts, so a summon made by the player's summon is not on the
    // player's side.
    return player && (&actor == player || actor.Summoner.Get() == player);
}

float ParameterCal::GetParameterValue(const std::string& para, float v, const CsvSkillNode* csv, const Actor* owner,
                                      const SkillNode* skillnode)
{
    if (para == "recover_power")
        return GetRecoverPowerWithAddScale(v, owner, skillnode);
    if (para == "bullet_speed")
        return GetBulletSpeedWithAddScale(v, owner, skillnode);
    if (para == "duration")
        return GetDurationEffectWithAddScale(v, skillnode, owner);
    if (para == "atk_speed")
        return GetAttackSpeed(v, owner, skillnode);
    // Without a target and with a multiplier of 1, the figure leaves out crits and whatever the
    // target would add.
    if (para == "damage")
        return static_cast<float>(DamageCalc::GetDamageCalculeteRes(ToInt(v), owner, nullptr, 1, 0, 0, skillnode));
    if (para == "summon_count")
        return GetSummonWithAddScale(v, owner, skillnode);
    if (para == "crit_probability")
        return GetCritProbability(csv, v, owner, skillnode);
    if (para == "max_charge_times")
        return static_cast<float>(GetMaxChargeCount(v, owner, skillnode));
    // The clamp matters for values that come back early without bonuses, since that path does not
    // limit them.
    if (para == "damage_efficiency")
        return std::max(0.0f, GetGetNodeDamageEffectWithActorAddScale(v, skillnode, owner));
    if (para == "adjuster_brain_capacity")
        return static_cast<float>(GetAdjusterBrainCapacity(v, owner, skillnode));
    if (para == "range")
        return GetNodeRangeWithAddScale(v, owner, skillnode);
    return v;
}

int32_t ParameterCal::GetTargetCritDamageAddScale(const Actor* attacker)
{
    if (!attacker)
        return BaseCritPercent;
    int32_t percent = BaseCritPercent;
    // The purchase is in hundredths of a percent: 1000 adds 10 to make 160, and an
    // ExCritDamageMultScale of 0.25 then makes 200.
    if (IsPlayerSide(*attacker))
        percent += PlayerManager::I().GetPurchasedCritDamageIncrease() / 100;
    return SaturateToInt(static_cast<float>(percent) * (1 + attacker->ExCritDamageMultScale));
}

float ParameterCal::GetCritProbability(const CsvSkillNode* csv, float basicProbility, const Actor* atker,
                                       const SkillNode* node)
{
    // A row whose crit range starts at 0 keeps its basic value, so no bonus or flag below reaches
    // it.
    if (!GetsBonuses(atker, node) || Require(csv).range_crit_probability.min == 0)
        return basicProbility;
    // Tested before MeleeCirt, so NoCrite wins when an attacker has both.
    if (atker->NoCrite)
        return 0;
    if (atker->MeleeCirt && node->Is<MeleeEffectNode>())
        return 1;
    if (!IsPlayerSide(*atker))
        return basicProbility;
    // The purchase is added before the multiplier: 0.1 basic with 0.05 purchased and a scale of
    // 0.2 gives 1.2 * 0.15 = 0.18.
    return (1 + Player::I().ExCritProbabilityMultScale) *
           (Purchased(*atker, PurchaseType::CritIncrease) + basicProbility);
}

float ParameterCal::GetAttackSpeed(float basic, const Actor* atker, const SkillNode* node)
{
    if (!GetsBonuses(atker, node))
        return std::trunc(basic);
    float scale = node->NodeType == EnumNodeType::Diffuse ? atker->AreaDiffuseFrequencyAddScale : 0;
    scale += Purchased(*atker, PurchaseType::SkillNodeAtkSpeedIncrease);
    // Grows with each missing hit point: an activation of 0.01 with 30 HP lost adds 0.3.
    scale += atker->HPActivation * static_cast<float>(atker->MaxHP - atker->HP);
    if (atker->CurMoveSpeed > 0)
        scale -= atker->MoveAtkSpeedDown;
    // The floor keeps the factor positive: a scale of -1.2 is raised to -0.95 and leaves 5 percent
    // of the basic value, before the actor's own attack speed applies.
    return atker->AttackSpeed() * ((1 + std::max(scale, LowestAttackSpeedScale)) * basic);
}

float ParameterCal::GetNodeRangeWithAddScale(float basicValue, const Actor* actor, const SkillNode* node)
{
    if (!GetsBonuses(actor, node))
        return basicValue;
    float scale = node->Is<MeleeEffectNode>() ? actor->MeleeRangeAddScale : 0;
    if (node->NodeType == EnumNodeType::Aura)
        scale += actor->AuraRangeAddScale;
    // All range bonuses are summed and applied once, so 0.1 and 0.2 give a factor of 1.3, not
    // 1.32.
    scale += actor->ExNodeRangeAddScale;
    scale += Purchased(*actor, PurchaseType::SkillNodeRangeIncrease);
    return (1 + scale) * basicValue;
}

float ParameterCal::GetDurationEffectWithAddScale(float basicTime, const SkillNode* node, const Actor* atker)
{
    if (!GetsBonuses(atker, node))
        return basicTime;
    const float supplies = node->Is<SuppliesEffectNode>() ? atker->SuppliesDurationAddScale : 0;
    return (1 + atker->NodeDurationAddScale + supplies) * basicTime;
}

float ParameterCal::GetSummonWithAddScale(float basicCount, const Actor* atker, const SkillNode* node)
{
    if (!GetsBonuses(atker, node))
        return basicCount;
    const float count = (1 + atker->SummonCountAddScale) * basicCount;
    // A node without a parent gets only the count bonus; NoChildCount, efficiency and attenuation
    // concern child nodes alone.
    if (!node->ParentNode())
        return count;
    if (atker->NoChildCount)
        return 0;
    // A count of 4 with a scale of 0.5 is 6; a parent efficiency of 0.5 and an attenuation of -0.2
    // bring it to 2.4.
    return std::max(0.0f, count * node->ParentNode()->DamageEffectcale() * (1 + GetSkillNodeAttenuation(node, atker)));
}

float ParameterCal::GetRecoverPowerWithAddScale(float basicValue, const Actor* actor, const SkillNode* node)
{
    // The order matters: GetsBonuses rules out a null node before ParentNode is called on it.
    if (!GetsBonuses(actor, node) || !node->ParentNode())
        return basicValue;
    const float attenuated = (1 + GetSkillNodeAttenuation(node, actor)) * basicValue;
    return std::max(0.0f, attenuated * node->ParentNode()->DamageEffectcale());
}

float ParameterCal::GetGetNodeDamageEffectWithActorAddScale(float basic, const SkillNode* node, const Actor* actor)
{
    // A value of 0 stays 0, so the additive bonuses below cannot give efficiency to a node that
    // has none.
    if (basic == 0 || !GetsBonuses(actor, node))
        return basic;
    // At depth 4 a mark trigger still works, while at depth 5 every other bonus is skipped and it
    // gets 0.
    if (actor->RetinaDown && node->NodeType == EnumNodeType::MarkTrigger && node->DeepFormBrain > DeepestWorkingRetina)
        return 0;
    if (node->ParentNode() && node->ParentNode()->Is<BrainNode>())
        basic += actor->DirConnectBrainEfficiencyAddScale;
    if (node->NodeType == EnumNodeType::Monitoring)
        basic += actor->CochleaDamageEffectAddScale;
    return std::max(0.0f, basic + GetActorEffectAddScale(actor, node));
}

float ParameterCal::GetActorEffectAddScale(const Actor* actor, const SkillNode* node)
{
    if (!GetsBonuses(actor, node))
        return 0;
    float scale = actor->OrganEfficiencyAddScale;
    if (IsPlayerSide(*actor))
        scale += static_cast<float>(PlayerManager::I().GetPurchaseDamageEfficiencyIncrease()) / 10000;
    // Counts per child that is not an EmptyNode and cannot hold children itself: two of them at
    // 0.1 each add 0.2.
    if (actor->EfficiencyAddScaleWhenChildNoSolt != 0)
        for (const SkillNode* child : node->ChildNodes)
            if (!child->Is<EmptyNode>() && child->MaxChildNodeCount <= 0)
                scale += actor->EfficiencyAddScaleWhenChildNoSolt;
    return scale;
}

float ParameterCal::GetBulletSpeedWithAddScale(float basic, const Actor* atker, const SkillNode* node)
{
    return GetsBonuses(atker, node) ? (1 + atker->BulletSpeedAddScale) * basic : basic;
}

int32_t ParameterCal::GetMaxChargeCount(float basic, const Actor* atker, const SkillNode* node)
{
    return ToInt(GetsBonuses(atker, node) ? (1 + atker->MaxChargeAddScale) * basic : basic);
}

int32_t ParameterCal::GetAdjusterBrainCapacity(float basic, const Actor* atker, const SkillNode* node)
{
    // A node that reports its own capacity overrides the rolled value; basic is used only for the
    // others.
    const auto* sized = GetsBonuses(atker, node) ? node->As<INodeCapacity>() : nullptr;
    return sized ? sized->GetCapacity() : ToInt(basic);
}

float ParameterCal::GetSkillNodeAttenuation(const SkillNode* node, const Actor* atker)
{
    if (!GetsBonuses(atker, node) || !node->ParentNode())
        return 0;
    const CsvSkillNode& row = node->Row();
    // Depth weakens only nodes whose row fills at least one of these three columns.
    if (row.summon_count.empty() && row.recover_power.empty() && row.damage.empty())
        return 0;
    if (atker->NoRootAttenuation && node->Is<SuppliesEffectNode>())
        return 0;
    if (atker->HornAntidecay && HasRaySibling(*node))
        return 0;

    float horn = 0;
    // The horn scales apply only to rows with damage: ray lines take HornEnhance and the rest
    // HornDecay. Summons and healing without damage keep the plain decay rate.
    if (!row.damage.empty())
        horn = node->NodeType == EnumNodeType::RayLine ? atker->HornEnhance : atker->HornDecay;
    // The depth is the parent's, not the node's own: a rate of 0.1 under a parent at depth 3 gives
    // -0.3. At depth 12 it would be -1.2, and the clamp holds it at -1 so that 1 plus the result
    // cannot go below zero.
    return std::max(-1.0f, (horn + node->Decay_Rate) * -static_cast<float>(node->ParentNode()->DeepFormBrain));
}

float ParameterCal::GetSkillNodeAttenuation(const SkillNode* node, const std::string& key, const Actor* atker)
{
    // Only these three columns are weakened by depth, the same three that the other overload looks
    // for in the row.
    const bool attenuates = key == "summon_count" || key == "recover_power" || key == "damage";
    return attenuates ? GetSkillNodeAttenuation(node, atker) : 0;
}

} // namespace Velmora
