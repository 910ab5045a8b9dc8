#pragma once

#include <cstdint>

namespace Velmora {

// What has to happen in battle for a trigger node to fire.
enum class NodeEvent : int32_t {
    UnDefine = 0,
    Hit = 1,
    Hurt = 2,
    Death = 3,
    CauseAbnormal = 4,
    EffectDurationEnd = 5,
    ActorBuffDie = 6,
    Crit = 7,
    EnemyDeath = 8,
    Idle = 9,
    Move = 10,
    KillEliteOrBoss = 11,
    DirectKillEnemy = 12,
    HitDebuffEnemy = 13,
    HitEliteOrBoss = 14,
    HitHealEnemy = 15,
    PickUpCell = 16,
};

} // namespace Velmora
