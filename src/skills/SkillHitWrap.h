#pragma once

#include "framework/pools/IPoolItem.h"
#include "framework/pools/ObjectPool.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

class CsvProjectile;

// The pooled record of one hit of a skill.
class SkillHitWrap final : public Object, public IPoolItem {
public:
    class Pool;

    Ref<Actor> atker;
    Ref<Actor> target;
    Ref<Skill> hitSkill;
    Vector2 hitPos;
    Vector2 hitDir;
    int32_t remainChainTimes = 0;
    const CsvProjectile* m_csv = nullptr;
    int32_t skillOverrideDamage = 0;
    Velmora::DamageCalcResult* DamageCalcResult = nullptr;
    int32_t ExAddEffectLayer = 0;
    float exSkillDamageScale = 0;
    float exSkillDamageEfficiencyScale = 0;
    bool ignoreCanDamageCheck = false;
    Weak<BulletObj> bulletObj;
    bool crite = false; // survives a release

    void Init(Actor* attacker, Actor* struck, Skill* skill);
    void OnRelease() override;
};

class SkillHitWrap::Pool final : public ObjectPool<SkillHitWrap> {};

// Where, and how much stronger, a skill acts in answer to a hit.
struct ActorDynamicSkillDataWrap {
    Vector2 pos;
    Vector2 dir;
    int32_t exDamageAdd = 0;
    float exDamageScale = 0;
    float exRangeAddScale = 0;
    Ref<Actor> AreaEffectFollowActor;
    Ref<Actor> EffectActor;
};

} // namespace Velmora
