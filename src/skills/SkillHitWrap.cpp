/*
 * Fills a hit record with its participants and empties it when it returns to the pool.
 */
#include "skills/SkillHitWrap.h"

#include "actors/Actor.h"
#include "skills/Skill.h"

namespace Velmora {

void SkillHitWrap::Init(Actor* attacker, Actor* struck, Skill* skill)
{
    atker = attacker;
    target = struck;
    hitSkill = skill;
}

void SkillHitWrap::OnRelease()
{
    // Dropping these references keeps an idle record from holding actors or a skill alive.
    Init(nullptr, nullptr, nullptr);
    hitPos = hitDir = {};
    remainChainTimes = skillOverrideDamage = ExAddEffectLayer = 0;
    exSkillDamageScale = exSkillDamageEfficiencyScale = 0;
    m_csv = nullptr;
    DamageCalcResult = nullptr;
    ignoreCanDamageCheck = false;
    bulletObj.Reset();
}

} // namespace Velmora
