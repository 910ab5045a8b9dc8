#pragma once

#include "battlefield/effects/MeleeSkillEffectCtrlBase.h"
#include "framework/pools/ObjectPool.h"

namespace Velmora {

// A weapon with a trail that turns through the node's angle, and hits as it passes the middle. Its art reaches 1 unit.
class MeleeFanShapeHit final : public MeleeSkillEffectCtrlBase {
public:
    void Init(MeleeEffectNode& node, Actor* atker, Vector2 hitDir) override;
    // Degrees a second: a wide sweep is faster.
    float rotateSpeed() const { return needRotateAngle / 3 * 4 + 320; }
    void RotateEnd() { End(); }

    void Bind(Fields& fields) override;

private:
    void Advance(float deltaTime) override;
    void ReturnToPool() override;
    void Dress(const std::string& suffix);
    void Turn();

    Ref<SpriteRenderer> weaponsr;
    Ref<SpriteRenderer> hittail;
    Ref<SceneObject> ShowObj;
    bool clockwise = true;

    float needRotateAngle = 0;
    float completeAngle = 0;
    bool hascalculatedDamage = false;
};

class MeleeFanShapeHitPool final : public ObjectPool<MeleeFanShapeHit> {
protected:
    PoolItem<MeleeFanShapeHit> CreateNewOne() override;
};

} // namespace Velmora
