/*
 * Looks the bullet effect up at each exit, so an object that has none simply leaves its state.
 */
#include "actors/animation/BulletAniStateBehaviours.h"

#include "battlefield/bullets/BulletAniEffectControl.h"
#include "engine/animation/Animator.h"

namespace Velmora {

void BulletAniHitStatBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/)
{
    if (auto* effect = animator.Owner().Get<BulletAniEffectControl>())
        effect->End();
}

} // namespace Velmora
