#pragma once

#include "framework/pools/ObjectPool.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

// The parameters of one shot. A projectile node takes the record from its pool and fills it; the emitter that fires
// the shot gives it back.
class ProjectileDataWrap final : public IPoolItem {
public:
    class Pool;

    Ref<Actor> Atker;
    int32_t emitterid = -1;
    Ref<Velmora::SkillNode> SkillNode;
    Vector2 startPos;
    float shootSpeedAddScale = 0;
    int32_t exPenetrateCount = 0;
    int32_t exChainCount = 0;
    bool ignoreGroupEffectCheck = false; // every bullet of the volley may hit the same actor
    int32_t ChargeTimes = 0;
    float NextFireInterval = 0;
    int32_t BulletSpeed = 0;    // hundredths of a unit per second
    int32_t PenetrateCount = 0; // -1 for no limit
    int32_t ChainCount = 0;
    int32_t BulletCount = 0;
    float BulletDuration = 0; // seconds
    float radius = 0;         // of the circle round the owner; only a `Circle` emitter sets it
    Weak<SceneObject> emitterTrans;
    std::vector<Ref<Actor>> IgnoreTargets; // neither aimed at nor hit

    // World units a second.
    float Velocity() const { return (1 + shootSpeedAddScale) * static_cast<float>(BulletSpeed) / 100; }

    void OnRelease() override { *this = {}; }
};

class ProjectileDataWrap::Pool final : public ObjectPool<ProjectileDataWrap> {};

} // namespace Velmora
