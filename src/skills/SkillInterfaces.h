#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// A skill that has to recover after use. SkillComponentCooldown counts it down.
class ICooldown {
public:
    virtual ~ICooldown() = default;

    bool Ready = true;
    bool Counting = false;
    float CurCD = 0; // seconds left

    virtual void ExcuteSkill() = 0;
    virtual void TriggerCooldown() = 0;
};

// A skill that fires by itself.
class IAutoFire {
public:
    virtual ~IAutoFire() = default;

    virtual float fireinterval() const = 0;
    virtual int32_t count() const = 0;
    virtual bool CheckCanFire() const = 0;
    virtual void Fire() = 0;
};

// A skill whose effect is either running or not, which the HUD shows.
class IEnable {
public:
    virtual ~IEnable() = default;

    virtual bool CurEnable() const = 0;
};

// A talent that costs hit points when a battle starts. The lobby refuses a battle that it would end at once.
class IBattleStartLoseHP {
public:
    virtual ~IBattleStartLoseHP() = default;

    virtual int32_t LoseValue() const = 0;
};

// A skill whose effect object is shown at a place and with a direction.
class ISkillWithPosAndDir {
public:
    virtual ~ISkillWithPosAndDir() = default;

    Vector2 pos;
    Vector2 dir;
    bool UnDefine = true; // nobody has chosen the two
};

// A pickup that is pulled to the player.
class IMagnet {
public:
    virtual ~IMagnet() = default;
};

// A pickup that the HUD points at while it is off screen.
class IShowActorScreenEdgeTips {
public:
    virtual ~IShowActorScreenEdgeTips() = default;
};

// A pickup whose view shows what it holds.
class IActorShowContent {
public:
    virtual ~IActorShowContent() = default;

    // 0 for an organ, whose row is contentID.
    virtual int32_t contentType() const = 0;
    virtual int32_t contentID() const = 0;
    virtual int32_t quality() const = 0;
};

} // namespace Velmora
