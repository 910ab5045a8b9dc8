#pragma once

#include "nodegraph/SkillNode.h"
#include "progress/PurchaseType.h"

// The rolls of a node. Each takes one value from a range of the node's row, drawing only when the range is wider than
// one, records it for the interface, and converts it from the table's units.
namespace Velmora::SkillNodeCsvEx {

float GetRandomAtkSpeed(SkillNode& node, DRandom& generator);
int32_t GetRandomNodeCount(SkillNode& node, DRandom& generator);
float GetDuration(SkillNode& node, DRandom& generator);
float GetRange(SkillNode& node, DRandom& generator);
float GetDamageEffectScale(SkillNode& node, DRandom& generator);
int32_t GetDamage(SkillNode& node, DRandom& generator);
int32_t GetBulletSpeed(SkillNode& node, DRandom& generator);
int32_t GetBulletPenetrateCount(SkillNode& node, DRandom& generator);
int32_t GetBulletChainCount(SkillNode& node, DRandom& generator);
int32_t GetBulletCount(SkillNode& node, DRandom& generator);
int32_t GetMaxBulletCount(SkillNode& node, DRandom& generator);
int32_t GetFanAngle(SkillNode& node, DRandom& generator);
float GetCirtProbability(SkillNode& node, DRandom& generator);
float GetSummonCount(SkillNode& node, DRandom& generator);
int32_t GetMaxChargeCount(SkillNode& node, DRandom& generator);
float GetRecover(SkillNode& node, DRandom& generator);
int32_t GetMaxRayEffectCount(SkillNode& node, DRandom& generator);
// In hundredths.
int32_t GetDecayScale(SkillNode& node, DRandom& generator);
int32_t GetMaxSummonCount(SkillNode& node, DRandom& generator);
int32_t GetNodeCapacity(SkillNode& node, DRandom& generator);
int32_t GetMaxLayer(SkillNode& node, DRandom& generator);

// These two are not recorded.
float GetMaxLinkRange(SkillNode& node, DRandom& generator);
float GetMaxRayEffectRange(SkillNode& node, DRandom& generator);

// What the player's purchases add to a node of this row, as a fraction.
float GetNodePurchaseAdd(const CsvSkillNode& row, PurchaseType type);

} // namespace Velmora::SkillNodeCsvEx
