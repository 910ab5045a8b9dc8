#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

class CsvProjectile;

// One hit of a bullet on an actor. It lasts for the raise of the hit event: a listener copies what it wants to keep.
class ProjectileHitActorDataWrap {
public:
    Velmora::SkillNode* SkillNode = nullptr;
    BulletObj* bulletObj = nullptr;
    const CsvProjectile* m_csv = nullptr;
    Actor* owner = nullptr; // may be none
    Actor* target = nullptr;
    Vector2 pos;
    Vector2 dir;
    int32_t remainChainTimes = 0;
    int32_t currentChainTimes = 0;
    float FlyDistance = 0;
    float DutrationTime = 0; // the bullet's whole lifetime, in seconds
    float FlyTime = 0;
};

} // namespace Velmora
