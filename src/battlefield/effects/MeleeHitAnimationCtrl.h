#pragma once

#include "battlefield/effects/MeleeSkillEffectCtrlBase.h"
#include "engine/animation/AnimationEventListener.h"
#include "framework/pools/GroupObjectPool.h"

namespace Velmora {

// A swing that is all animation: it hits at its clip's event NotifyCalMeleeSkillDamage and ends with its last state.
class MeleeHitAnimationCtrl final : public MeleeSkillEffectCtrlBase, public AnimationEventListener {
public:
    class Pool;

    void NotifyCalMeleeSkillDamage() { NotifySkillCal(); }
    // The exits of its two states.
    void IdleEnd();
    void DeathEnd();

    void Bind(Fields& fields) override;
    bool OnAnimationEvent(std::string_view name) override;

private:
    void ReturnToPool() override;

    bool HasDeathAni = false;
};

// Passes the hit event up, when the animator is on a child of the swing.
class MeleeAniMessage final : public Behaviour, public AnimationEventListener {
public:
    bool OnAnimationEvent(std::string_view name) override;
};

// Swings by template name. A missing "<kind>_<effect>" is made from "<kind>_default".
class MeleeHitAnimationCtrl::Pool final : public GroupObjectPool<MeleeHitAnimationCtrl> {
protected:
    using GroupObjectPool::CreateNewOne;
    PoolItem<MeleeHitAnimationCtrl> CreateNewOne(const std::string& groupName) override;
};

} // namespace Velmora
