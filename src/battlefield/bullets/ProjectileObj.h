#pragma once

#include "battlefield/bullets/BulletEnums.h"
#include "battlefield/effects/AttackEffect.h"
#include "shell/Updates.h"

namespace Engine {
class Collider;
}

namespace Velmora {

class CsvProjectile;

enum class ProjectileType : int32_t { Uknown = 0, Bullet = 1 };

// Whom a homing bullet goes for.
enum class GuideTargetType : int32_t { Nearst = 1, Random = 2, Player = 3 };

// Where and how a projectile starts, or starts again after a bounce.
struct ProjectileAttr {
    Vector2 Start;
    Vector2 Dir;        // of any length
    Vector2 emitterPos; // the centre of a spiral
    std::vector<Ref<Actor>> Ignores{};
};

// What a projectile knows of its flight. A default-made one is the state of a projectile in its pool, but for its
// collider and its object. Times are in seconds, and speeds in world units a second. A frame with thousands of bullets
// waits on memory, not on sums, so all that a straight bullet's flight reads of it in every frame comes first: with the
// update interface that stands before it in ProjectileObj, that is one line of 64 bytes.
struct ProjectileState {
    const CsvProjectile* m_csv = nullptr;
    int32_t BornFrame = 0;
    float m_velocity = 0;
    Vector2 m_dir;
    float m_duration = 0;
    float c_duration = 0; // flown since the last start
    float FlyDistance = 0;
    bool timeover_hover = false; // hover instead of dying when the time is up
    bool enterHover = false;
    bool actived = false; // out of the pool
    // The trigger on its own object, which the flight sweeps, and that object. Both are set once, when the projectile
    // is made, and live as long as it does; `m_colliderHeld` keeps the collider.
    Collider* m_collider = nullptr;
    SceneObject* m_object = nullptr;

    // Homing. Only a guided bullet has a target, and the view is always that of the target.
    Ref<Actor> m_target;
    PoolHandle<ActorObj> m_targetobj;

    ProjectileType m_projectile = ProjectileType::Uknown;
    Ref<Velmora::SkillNode> SkillNode;
    Ref<Actor> m_owner; // may be none, or an actor that has left the room
    PoolHandle<ActorObj> m_ownerObj;

    Vector2 ori_dir; // the heading at the last start
    Vector2 m_start;
    float node_velocity = 0; // the node's own speed, in hundredths

    // What is left of its reactions to a hit
    int32_t penetrate_count = 0; // -1 for no limit
    int32_t c_penetrate_count = 0;
    int32_t m_chain_count = 0;
    int32_t ori_chain_count = 0;
    bool Chaining = false;
    int32_t c_reflection = 0;
    bool ignoreGroupEffectCheck = false;

    // Spirals and circles
    bool isClockWise = false;
    Vector2 emitterPos;
    Vector2 circle_center;
    float initial_distance_owner = 0; // the circle's radius
    float circle_angle_count = 0;     // degrees

    // Hovering, which ends in a flight back
    float hover_time = 0;
    float hover_count = 0;
    float before_hover_velocity = 0;

    Ref<Collider> m_colliderHeld;
};

// Anything that an emitter fires. It flies in GameDriver's frame, and the update interface stands right before the
// state, so that the call and the flight read the same bytes.
class ProjectileObj : public AttackEffect, public IUpdate, public ProjectileState {
public:
    // How far a chain may jump, in world units.
    static constexpr float m_chain_range = 5;

    std::vector<Ref<Actor>> m_ignore;     // those that it has chained from
    std::vector<Ref<Actor>> IgnoreActors; // those that the whole shot passes through

    // Puts it at the record's start, with `curDuration` seconds already flown.
    virtual void SetStartValue(const ProjectileAttr& attr, float curDuration);

    float RemainTime() const { return m_duration - c_duration; }
    float GetDurationCount() const { return c_duration; }
    void UpdateSpeed(const ProjectileDataWrap& wrap);

protected:
    void ClearData();
};

} // namespace Velmora
