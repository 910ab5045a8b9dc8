#pragma once

#include "battlefield/effects/AttackEffect.h"
#include "framework/pools/GroupObjectPool.h"

namespace Velmora {

// One bubble, flame or crystal on an area. Its animator runs birth, idle and death; the area decides after each death
// whether it starts again.
class AreaUnitEffect final : public AttackEffect {
public:
    bool loopIdle = false; // idles until its area stops, instead of dying by itself
    Weak<Velmora::AreaEffect> AreaEffect;
    int32_t PosIndex = 0; // among its area's positions

    void Init(AreaSkill* skill);
    // Takes the number of that scene layer as its sorting order.
    void ChaneSpriteLayer(std::string_view layer);
    bool AllowAutoDeath() const { return autoDeath; }
    void SetAllowAutoDeath(bool allow);
    void PlayDeath();
    void PlayerIdle();

    // The entry and the exit of its death state. A unit without a death clip ends at the entry.
    void DeathEnter();
    void DeathEnd();
    void End() override;

    void Bind(Fields& fields) override;
    void OnGet() override;
    void OnRelease() override;

private:
    const SkillNode* AlphaNode() const override;
    // Its area releases it.
    void OnClearBattleEffect() override {}

    Ref<AreaSkill> areaSkill;
    bool autoDeath = false;
};

// A mark that the templates of units may carry.
class AreaUnitEffectCtrl final : public Behaviour {};

class AreaUnitEffectGroupPool final : public GroupObjectPool<AreaUnitEffect> {
protected:
    using GroupObjectPool::CreateNewOne;
    PoolItem<AreaUnitEffect> CreateNewOne(const std::string& groupName) override;
};

} // namespace Velmora
