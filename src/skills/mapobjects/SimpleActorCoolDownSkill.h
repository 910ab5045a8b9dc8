#pragma once

#include "skills/MapActorSkill.h"
#include "skills/SkillEx.h"
#include "skills/SkillInterfaces.h"

namespace Velmora {

// A skill that is used as soon as it is ready. Nothing starts its cooldown, so that is once.
class SimpleActorCoolDownSkill : public MapActorSkill, public ICooldown {
public:
    using MapActorSkill::MapActorSkill;

    void OnUpdate(float /*deltaTime*/) override { TryEffectFunc(); }
    void ExcuteSkill() override { SkillEx::OnExcuteCooldown(*this); }
    void TriggerCooldown() override { SkillEx::OnTriggerCooldown(*this); }

    // True when it was used.
    bool TryEffectFunc()
    {
        const bool usable = CheckEffectFunc(*Owner);
        if (usable)
            Func();
        return usable;
    }

protected:
    virtual bool CheckEffectFunc(const Actor& /*actor*/) const { return Ready; }

    virtual void Func()
    {
        ExcuteSkill();
        TriggerCooldown();
    }
};

class GhostView final : public SimpleActorCoolDownSkill {
public:
    using SimpleActorCoolDownSkill::SimpleActorCoolDownSkill;
};

class ParasiteStrikeCastNova final : public SimpleActorCoolDownSkill {
public:
    using SimpleActorCoolDownSkill::SimpleActorCoolDownSkill;

    void CreateAreaSkill() { Func(); }
};

} // namespace Velmora
