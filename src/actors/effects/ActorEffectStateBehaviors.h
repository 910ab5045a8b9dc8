#pragma once

#include "engine/animation/StateBehaviour.h"
#include "shell/Prelude.h"

namespace Velmora {

class ActorEffectUnit;

// Base of the behaviours on an effect controller's states, which lead the ActorEffectUnit beside the animator from
// clip to clip.
class ActorEffectStateBehavior : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) final;

protected:
    // `playedOut`: at least half of the clip has been seen.
    virtual void Left(ActorEffectUnit& unit, bool playedOut) = 0;
};

// Goes on to an idle clip.
class ActorEffectBornStateBehavior final : public ActorEffectStateBehavior {
    void Left(ActorEffectUnit& unit, bool playedOut) override;
};

// Starts the next idle cycle.
class ActorEffectIdleStateBehavior final : public ActorEffectStateBehavior {
    void Left(ActorEffectUnit& unit, bool playedOut) override;
};

// Holds the idle cycles back while the release plays.
class ActorEffectReleaseStateBehavior final : public ActorEffectStateBehavior {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void Left(ActorEffectUnit& unit, bool playedOut) override;
};

// Returns the unit to its pool.
class ActorEffectDeathStateBehavior final : public ActorEffectStateBehavior {
    void Left(ActorEffectUnit& unit, bool playedOut) override;
};

} // namespace Velmora
