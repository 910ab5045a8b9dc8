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
    Listen(EventHub::I().OnActorColliderEnter, &MapActorSkill::OnActorTouch);
}

bool MapActorSkill::CanDamageTarget(const Actor& target) const
{
    return ActorExt::IsEnemy(*Owner, target);
}

} // namespace Velmora
