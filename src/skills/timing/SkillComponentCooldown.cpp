/*
 * Takes each frame's time off the cooldowns that are counting, unless their skill is frozen, and
 * announces those that reach zero. Skills without a cooldown are not listed.
 */
#include "skills/timing/SkillComponentCooldown.h"

#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/Skill.h"
#include "skills/SkillInterfaces.h"

namespace Velmora {

void SkillComponentCooldown::Init()
{
    GameDriver::I().RegUpdate(*this, true);
}

void SkillComponentCooldown::AddSkill(Skill& s)
{
    if (auto* cooldown = s.As<ICooldown>())
        Cooldowns.emplace_back(cooldown);
}

void SkillComponentCooldown::RemoveSkill(Skill& s)
{
    RemoveFirst(Cooldowns, s.As<ICooldown>());
}

void SkillComponentCooldown::OnUpdate(float deltaTime)
{
    // By index, because a listener may add or remove skills.
    for (size_t index = 0; index < Cooldowns.size(); ++index) {
        ICooldown& cooldown = *Cooldowns[index];
        if (!cooldown.Counting || dynamic_cast<Skill&>(cooldown).FreezeTime)
            continue;
        cooldown.CurCD -= deltaTime;
        if (cooldown.CurCD <= 0) {
            // All three fields are settled before the announcement, so a listener sees a finished
            // cooldown and can start it anew without being overwritten.
            cooldown.CurCD = 0;
            cooldown.Ready = true;
            cooldown.Counting = false;
            EventHub::I().NotifyActorSkillCooldownEnd(cooldown);
        }
    }
}

} // namespace Velmora
