#pragma once

#include "actors/ActorExt.h"
#include "battlefield/bullets/ProjectileObj.h"
#include "engine/physics/ContactListener.h"
#include "framework/pools/ObjectPool.h"

namespace Engine {
class OverrideController;
}

namespace Velmora {

// A pooled sprite with a trigger collider that flies straight, homes, spirals or circles its owner, and reacts to what
// it touches as its projectile row says. It only reports its hits: the damage is its node's business. A listener may
// end the battle and so release the bullet, which is why every raise is followed by a check.
class BulletObj final : public ProjectileObj, public IPoolItemWithInitialCapacity, public ContactListener {
public:
    class Pool;

    // With this many bullets in flight, none shows a hit, destroy or death animation.
    static constexpr int EffectThreshold = 50;

private:
    BulletHitType_Unit m_hit_unit{};

public:
    // Where its scene keeps it in the list of its node's live bullets, which the scene checks before it trusts it.
    uint32_t PlaceInNode = 0;
    std::string BulletsGroupHashcode; // its volley; empty while it is in none
    std::string AniFolderName;
    std::string SuffixName;
    std::vector<Ref<Actor>> OnTriggerActors; // those that it touches now

    // Takes the sprite "<folder>_<suffix>" and that sprite's collider size.
    void InitRes(const std::string& aniFolderName, const std::string& suffix);
    // Gives it the size that a projectile row asks for.
    void ScaleFor(int32_t pid);
    // Starts the bullet as the projectile row `pid`. Without `wrap` it keeps its speed, lifetime and counts.
    void Init(Actor* owner, int32_t pid, const ProjectileAttr& attr, Velmora::SkillNode* skillNode,
              const ActorFilter& targetFilter, const ProjectileDataWrap* wrap);

    void End() override;
    // The end of its lifetime.
    void Death();
    // The end by a hit.
    void Destroy(bool withEffect);

    // Bullets that go round hit an actor again at each new contact.
    bool IgnoreCheckCanHitByGroupLimit() const;
    bool CanPenetrate() const;
    void Penetrate(Vector2 dir);
    // Reports every unit under the bullet, whatever its volley has hit, and does not react.
    void HitCheck();
    void ChargeFire();

    void OnCreate() override;
    void OnInitialCreate() override;
    void OnGet() override;
    void OnRelease() override;
    void OnUpdate(float deltaTime) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // A struck unit as it was before the hit, which may kill it and hand its view to another actor.
    struct Victim {
        Actor& actor;
        Vector2 position;
        Vector2 center;
    };

    // BulletObj.cpp
    const Velmora::SkillNode* AlphaNode() const override { return SkillNode.Get(); }
    void OnProjectileNodeLoseEffect(ProjectileNode& node);
    void TakeShot(const ProjectileDataWrap& wrap, const Velmora::SkillNode& node);
    void FaceHeading();
    void CalCircleCount();
    void ChooseTarget(const ActorFilter& targetFilter);
    Actor* ClaimNearestTarget(const std::string& sceneID, const ActorFilter& isCandidate);
    void DropTarget();
    static bool ShowsEffects();
    void Ani_Hit();
    void PlayEffectAni(OverrideController* controller);
    // The view of that handle, while it still shows the same actor.
    static ActorObj* Shown(const PoolHandle<ActorObj>& view);

    // BulletObjFlight.cpp
    void LinerMoveUpdate(float dt);
    // Steers a guided bullet towards its target, and gives the target's view; null once there is none.
    const ActorObj* Home(Vector2 position);
    void SpiralMoveUpdate(float dt);
    void CircleMoveUpdate(float dt);
    void SteerTowards(Vector2 toTarget);
    void Hover(float dt);
    // A quarter turn in the bullet's turning sense.
    Vector2 Tangent(Vector2 v) const { return isClockWise ? -v.Perpendicular() : v.Perpendicular(); }

    // BulletObjHits.cpp
    bool CanHit(const Actor& actor) const;
    ProjectileHitActorDataWrap HitRecord(Actor& target, Vector2 pos, Vector2 dir);
    void HitActor(ActorObj& view);
    void Hit_Unit(const Victim& victim);
    void Hit_NotUnit(SceneObject& obstacle);
    Vector2 MirrorDir(Vector2 contact) const;
    void Chain(const Victim& victim);
    void Scattering(Vector2 dir);
    void ChangeDirAndScattering(Vector2 dir);
    // False when a listener released this bullet meanwhile.
    bool Split(Vector2 dir);
    void Reflection(Vector2 dir);
    void ReverseDir(Vector2 dir);
    void Redirect(Vector2 dir);
    void ExcuteChargeResult();
    ProjectileAttr CreateProjectileAttr(Vector2 pos, Vector2 dir) const { return {pos, dir, emitterPos}; }
};

class BulletObj::Pool final : public ObjectPool<BulletObj> {
public:
    bool initialStack() const override { return true; }
    int initialCapacity() const override { return 500; }

protected:
    PoolItem<BulletObj> CreateNewOne() override;
};

} // namespace Velmora
