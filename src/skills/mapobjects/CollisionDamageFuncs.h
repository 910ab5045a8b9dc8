#pragma once

#include "skills/MapActorFuncs.h"

namespace Velmora {

// Hurts its owner when an enemy or the death ring touches it, and then makes it a ghost for a moment.
class CollisionDamageFuncs final : public MapActorFuncs {
public:
    using MapActorFuncs::MapActorFuncs;

    std::string ghostTaskID; // empty while the owner is solid

    void OnAttach() override;
    bool CanDamageTarget(const Actor& /*target*/) const override { return true; }
    void OnActorTouch(Actor& actor, Actor* by) override;

    // The damage and the phase that a touch of `by`, who may be none, brings. A ghost is left alone.
    void EnterPhase(Actor& target, const Actor* by);

private:
    void OnActorTouchNoneActor(Actor& actor, const std::string& tag);
    void OnBattleEndLogic();
    void EndPhase(Actor& target);

    std::vector<Weak<Actor>> m_beingHurt;
};

} // namespace Velmora
