#pragma once

#include "battlefield/effects/AttackEffect.h"
#include "framework/pools/ObjectPool.h"

namespace Engine {
class OverrideController;
}

namespace Velmora {

// The short animation where a bullet hit, broke or ran out. The exit of its controller's one state calls End.
class BulletAniEffectControl final : public AttackEffect {
public:
    class Pool;

    void Init(SkillNode* node, OverrideController& controller);
    void End() override;

    void OnRelease() override;

private:
    const SkillNode* AlphaNode() const override { return m_node; }

    Ref<SkillNode> m_node;
};

class BulletAniEffectControl::Pool final : public ObjectPool<BulletAniEffectControl> {
protected:
    PoolItem<BulletAniEffectControl> CreateNewOne() override;
};

} // namespace Velmora
