#pragma once

#include "framework/pools/IPoolItem.h"
#include "framework/pools/ObjectPool.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

// What is known of a hit before it is worked out. Pooled; DamageCalc gives it back.
class DamageCalcInputDataWrap final : public IPoolItem, public IPoolItemWithInitialCapacity {
public:
    class Pool;

    int32_t damage = 0;
    float criteProbility = 0; // 0 to 1
    Ref<Actor> attacker;      // none for a collision
    Ref<Actor> target;
    Ref<Velmora::SkillNode> SkillNode;
    float skillAddScale = 0;
    float skillEffiencyScale = 0;
    int32_t summaryID = 0;

    void OnRelease() override { *this = DamageCalcInputDataWrap(); }
};

class DamageCalcInputDataWrap::Pool final : public ObjectPool<DamageCalcInputDataWrap> {
public:
    bool initialStack() const override { return true; }
    int initialCapacity() const override { return 200; }
};

} // namespace Velmora
