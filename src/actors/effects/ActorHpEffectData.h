#pragma once

#include "framework/pools/ObjectPool.h"
#include "shell/Prelude.h"

namespace Velmora {

// The damage that one actor has taken since its last floating number, so that a burst of hits shows as one normal and
// one critical number.
class ActorHpEffectData final : public IPoolItem, public IPoolItemWithInitialCapacity {
public:
    class Pool;

    // The sums stop at the largest int.
    void Add(int32_t damage, bool crit)
    {
        int32_t& sum = crit ? m_critSum : m_normalSum;
        sum = SaturatingAdd(sum, damage);
    }
    int32_t DelayNormalHpSum() const { return m_normalSum; }
    int32_t DelayCirtHpSum() const { return m_critSum; }

    void OnRelease() override { m_normalSum = m_critSum = 0; }

private:
    int32_t m_normalSum = 0;
    int32_t m_critSum = 0;
};

class ActorHpEffectData::Pool final : public ObjectPool<ActorHpEffectData> {
public:
    bool initialStack() const override { return true; }
    int initialCapacity() const override { return 200; }
};

} // namespace Velmora
