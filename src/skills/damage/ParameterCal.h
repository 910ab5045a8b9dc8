#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

class CsvSkillNode;

// Turns a node's rolled value into what it is worth to its holder, for the battle and for the screens alike. Bonuses
// count only while the node is connected to a brain. Purchases count for the player and the player's summons.
namespace ParameterCal {

// By the name of the value's column. Values that no bonus touches come back as they are.
float GetParameterValue(const std::string& para, float v, const CsvSkillNode* csv, const Actor* owner,
                        const SkillNode* skillnode);

bool IsPlayerSide(const Actor& actor);

// In percent: 150 without any bonus.
int32_t GetTargetCritDamageAddScale(const Actor* attacker);
float GetCritProbability(const CsvSkillNode* csv, float basicProbility, const Actor* atker, const SkillNode* node);
float GetAttackSpeed(float basic, const Actor* atker, const SkillNode* node);
float GetNodeRangeWithAddScale(float basicValue, const Actor* actor, const SkillNode* node);
float GetDurationEffectWithAddScale(float basicTime, const SkillNode* node, const Actor* atker);
float GetSummonWithAddScale(float basicCount, const Actor* atker, const SkillNode* node);
float GetRecoverPowerWithAddScale(float basicValue, const Actor* actor, const SkillNode* node);
// A trigger's damage efficiency, and the part of its bonus that every trigger gets.
float GetGetNodeDamageEffectWithActorAddScale(float basic, const SkillNode* node, const Actor* actor);
float GetActorEffectAddScale(const Actor* actor, const SkillNode* node);
float GetBulletSpeedWithAddScale(float basic, const Actor* atker, const SkillNode* node);
int32_t GetMaxChargeCount(float basic, const Actor* atker, const SkillNode* node);
int32_t GetAdjusterBrainCapacity(float basic, const Actor* atker, const SkillNode* node);

// What depth below the brain adds to a node's scale: usually negative, and never below -1.
float GetSkillNodeAttenuation(const SkillNode* node, const Actor* atker);
// 0 for a value that depth leaves alone.
float GetSkillNodeAttenuation(const SkillNode* node, const std::string& key, const Actor* atker);

} // namespace ParameterCal

} // namespace Velmora
