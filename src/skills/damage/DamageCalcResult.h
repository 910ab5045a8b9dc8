#pragma once

#include "skills/damage/DamageCalcInputDataWrap.h"

namespace Velmora {

// A hit, worked out. It goes back to its pool, with its input, as soon as the damage events are over.
class DamageCalcResult final : public IPoolItem, public IPoolItemWithInitialCapacity {
public:
    class Pool;

    Ref<Actor> Damaged;
    int32_t Damage = 0;
    bool crit = false;
    DamageCalcInputDataWrap* Wrap = nullptr;

    void OnRelease() override;
};

class DamageCalcResult::Pool final : public ObjectPool<DamageCalcResult> {
public:
    bool initialStack() const override { return true; }
    int initialCapacity() const override { return 200; }
};

} // namespace Velmora
