/*
 * Turns the ranges in a node's table row into the node's own numbers. Most getters go through
 * Roll, which draws from the caller's generator, records the raw table value on the node and hands
 * it back for any unit conversion. The node must already have its row, since Row() throws without
 * one. Getters advance the shared generator, so calling them in another order, or one of them
 * twice, changes what a saved seed rebuilds. GetNodePurchaseAdd stands apart: it draws nothing and
 * reads the player's purchases.
 */
#include "nodegraph/SkillNodeCsvEx.h"

#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"

namespace Velmora::SkillNodeCsvEx {
namespace {

int32_t Roll(SkillNode& node, const RangeInt& range, DRandom& generator)
{
    // Drawn even when the key has no display row, so the sequence of draws does not depend on what
    // the interface shows.
    const int32_t value = range.GetRandomValue(generator);
    // Recorded before any conversion: a range roll of 250 is stored as 250, although GetRange
    // returns 2.5.
    SkillNodeEx::SetSkillNodeProperty(&node, range.key, static_cast<float>(value), false);
    return value;
}

float Hundredths(int32_t value)
{
    // The cast comes before the division to keep the fraction: 150 gives 1.5, where integer
    // division would give 1.
    return static_cast<float>(value) / 100;
}

} // namespace

float GetRandomAtkSpeed(SkillNode& node, DRandom& generator)
{
    // Only the type changes here; the value stays in thousandths, the unit that
    // SkillNode::AtkSpeed holds.
    return static_cast<float>(Roll(node, node.Row().range_atk_speed, generator));
}

int32_t GetRandomNodeCount(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_connect_node, generator);
}

float GetDuration(SkillNode& node, DRandom& generator)
{
    // Thousandths here, not hundredths: a roll of 2500 returns 2.5.
    return static_cast<float>(Roll(node, node.Row().range_duration, generator)) / 1000;
}

float GetRange(SkillNode& node, DRandom& generator)
{
    return Hundredths(Roll(node, node.Row().range_range, generator));
}

float GetDamageEffectScale(SkillNode& node, DRandom& generator)
{
    return Hundredths(Roll(node, node.Row().range_damage_efficiency, generator));
}

int32_t GetDamage(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_damage, generator);
}

int32_t GetBulletSpeed(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_bullet_speed, generator);
}

int32_t GetBulletPenetrateCount(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_penetrate_count, generator);
}

int32_t GetBulletChainCount(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_chain_count, generator);
}

int32_t GetBulletCount(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_bullet_count, generator);
}

int32_t GetMaxBulletCount(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_max_projectile_count, generator);
}

int32_t GetFanAngle(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_fan_angle, generator);
}

float GetCirtProbability(SkillNode& node, DRandom& generator)
{
    return Hundredths(Roll(node, node.Row().range_crit_probability, generator));
}

float GetSummonCount(SkillNode& node, DRandom& generator)
{
    return Hundredths(Roll(node, node.Row().range_summon_count, generator));
}

int32_t GetMaxChargeCount(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_max_charge_times, generator);
}

float GetRecover(SkillNode& node, DRandom& generator)
{
    return Hundredths(Roll(node, node.Row().range_recover_power, generator));
}

int32_t GetMaxRayEffectCount(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_ray_effect_count, generator);
}

int32_t GetDecayScale(SkillNode& node, DRandom& generator)
{
    // Returned undivided, unlike the Hundredths getters, so a roll of 50 comes back as 50 and the
    // caller has to scale it.
    return Roll(node, node.Row().range_decay_rate, generator);
}

int32_t GetMaxSummonCount(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_max_summon_count, generator);
}

int32_t GetNodeCapacity(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_adjuster_brain_capacity, generator);
}

int32_t GetMaxLayer(SkillNode& node, DRandom& generator)
{
    return Roll(node, node.Row().range_max_layer, generator);
}

float GetMaxLinkRange(SkillNode& node, DRandom& generator)
{
    // Bypasses Roll, so nothing is recorded, but it uses the same generator and its place among
    // the draws still matters.
    return Hundredths(node.Row().range_max_link_range.GetRandomValue(generator));
}

float GetMaxRayEffectRange(SkillNode& node, DRandom& generator)
{
    return Hundredths(node.Row().range_ray_effect_range.GetRandomValue(generator));
}

float GetNodePurchaseAdd(const CsvSkillNode& row, PurchaseType type)
{
    const Player* player = Player::GetPlayer();
    // A crit purchase counts only for rows whose crit range starts above or below zero; a row with
    // a minimum of 0 gets nothing, even if its maximum is higher. Purchase types other than these
    // two give 0.
    const bool applies = type == PurchaseType::SkillNodeDamageIncrease ||
                         (type == PurchaseType::CritIncrease && row.range_crit_probability.min != 0);
    // Purchases are stored in ten-thousandths, so 1500 becomes 0.15. Without a player the result
    // is 0.
    return player && applies ? static_cast<float>(player->GetPurchasedValue(type)) / 10000 : 0;
}

} // namespace Velmora::SkillNodeCsvEx
