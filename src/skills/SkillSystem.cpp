/*
 * Keeps the components that drive live skills and passes each arriving or leaving skill to all of
 * them. Init has to run first, since with an empty list skills go by unnoticed.
 */
#include "skills/SkillSystem.h"

#include "skills/timing/SkillComponentCooldown.h"
#include "skills/timing/SkillComponentTime.h"

namespace Velmora {

void SkillSystem::Init()
{
    Components = {
        Make<SkillCompoentAI>(),        Make<SkillComponentTime>(),
        Make<SkillCompoentActorBuff>(), Make<ProjecttileSkillAutoFireCompoent>(),
        Make<SkillComponentCooldown>(),
    };
    // A second loop, so that a component's Init can already find any other through GetComponet.
    for (SkillComponent* component : Components)
        component->Init();
}

void SkillSystem::AddSkill(Skill& s)
{
    for (SkillComponent* component : Components)
        component->AddSkill(s);
}

void SkillSystem::RemoveSkill(Skill& s)
{
    for (SkillComponent* component : Components)
        component->RemoveSkill(s);
}

} // namespace Velmora
