#include "skills/MapActorSkill.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "shell/EventHub.h"

namespace Velmora {

MapActorSkill::MapActorSkill(Actor& owner) : Owner(owner) {}

void MapActorSkill::OnAttach()
{
    Skill::OnAttach();
    HoldOwner();
    // Only touches of the owner matter to any kind; the owner is held for as long as the skill is attached.
    Listen(Require(Owner.Get()).OwnColliderEnter, &MapActorSkill::OnActorTouch);
}

bool MapActorSkill::CanDamageTarget(const Actor& target) const
{
    return ActorExt::IsEnemy(*Owner, target);
}

} // namespace Velmora
