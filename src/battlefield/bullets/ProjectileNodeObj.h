#pragma once

#include "battlefield/bullets/VolleyShape.h"
#include "framework/pools/ObjectPool.h"
#include "shell/GameFwd.h"

namespace Velmora {

class CsvEmitter;

// The emitter of one shot. It aims, lays out the volleys, fires them one after another, and then returns itself and
// the shot's record to their pools. Place it at the shot point, then call Init and OnNormalAttack.
class ProjectileNodeObj : public Behaviour, public IPoolItem {
public:
    class Pool;

    struct FireInfo {
        Vector2 position;
        Vector2 direction;
        int32_t projectile = 0; // a projectile row
    };

    Ref<Actor> Atker; // may be none
    Ref<Velmora::ProjectileNode> ProjectileNode;
    bool BulletFireOver = false;
    bool active = false; // out of the pool

    void Init(Actor* atker, Velmora::ProjectileNode& node);
    void SetEmitter(Actor* atker, Velmora::ProjectileNode& node);
    // Takes `wrap` over.
    void OnNormalAttack(Vector2 pos, ProjectileDataWrap& wrap) { Shoot(pos, wrap); }
    // Drops the volleys that are still to come.
    void End();

    void OnCreate() override;
    void OnGet() override;
    void OnRelease() override;

private:
    using Volley = std::vector<FireInfo>;

    void Shoot(Vector2 pos, ProjectileDataWrap& wrap);
    Vector2 GetAttackDir(Vector2 pos, const ProjectileDataWrap& wrap) const;
    Vector2 OwnerPosition(const ProjectileDataWrap& wrap) const;
    Routine ReadyToFire(std::vector<Volley> groups);
    void Fire(const FireInfo& info, const std::string& groupID, const ProjectileDataWrap& wrap);
    void OnProjectileNodeLoseEffect(Velmora::ProjectileNode& node);

    const CsvEmitter* m_csv = nullptr;
    int32_t m_group = 1;         // volleys
    int32_t projectileCount = 1; // bullets in each
    float m_delay = 0;           // seconds after each
    Vector2 InitPos;
    ProjectileDataWrap* m_shot = nullptr; // its pool keeps it in memory
};

class NormalProjectileNodeObj final : public ProjectileNodeObj {};

class ProjectileNodeObj::Pool final : public ObjectPool<ProjectileNodeObj> {
protected:
    PoolItem<ProjectileNodeObj> CreateNewOne() override;
};

} // namespace Velmora
