/*
 * Switches between two named animator states; the object must carry an Animator.
 */
#include "ui/widgets/SimpleAnimation.h"

#include "engine/animation/Animator.h"

namespace Velmora {

void SimpleAnimation::Play()
{
    Require(Owner().Get<Animator>()).Play("play");
}

void SimpleAnimation::Stop()
{
    Require(Owner().Get<Animator>()).Play("rest");
}

} // namespace Velmora
