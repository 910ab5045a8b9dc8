#pragma once

#include "framework/pools/ObjectPool.h"
#include "shell/Prelude.h"

namespace Engine {
class Animator;
class WorldText;
} // namespace Engine

namespace Velmora {

// A floating damage number. Its clip makes it rise and fade, and it returns to its pool when the clip is over.
class HpFlyEffect final : public Behaviour, public IPoolItem, public IPoolItemWithInitialCapacity {
public:
    bool actived = false; // out of the pool

    void SetValue(int32_t hp, bool crit);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnInitialCreate() override;
    void OnGet() override;
    void OnRelease() override;

private:
    void OnGameFreeze(bool freeze);
    void End();

    Ref<Animator> m_animator;
    Ref<WorldText> Label;
    Ref<SceneObject> CritObj;
    Color normalColor{1, 1, 1, 1};
    Color critColor{1, 1, 1, 1};
    float normalSize = 1;
    float critSize = 1;
};

class HpFlyEffectObjectPool final : public ObjectPool<HpFlyEffect> {
public:
    bool initialStack() const override { return true; }
    int initialCapacity() const override { return 200; }

protected:
    PoolItem<HpFlyEffect> CreateNewOne() override;
};

} // namespace Velmora
