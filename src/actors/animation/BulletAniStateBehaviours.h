#pragma once

#include "engine/animation/StateBehaviour.h"
#include "shell/Prelude.h"

namespace Velmora {

// Ends the bullet effect on the animator's object when the state is left.
class BulletAniHitStatBehaviour : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

class BulletAniDestroyStatBehaviour final : public BulletAniHitStatBehaviour {};

} // namespace Velmora
