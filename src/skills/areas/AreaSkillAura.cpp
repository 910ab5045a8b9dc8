/*
 * Takes an aura down through SkillManager when the object it follows leaves, unless the battle is
 * over.
 */
#include "skills/areas/AreaSkillAura.h"

#include "skills/SkillManager.h"

namespace Velmora {

void AreaSkillAura::OnAttach()
{
    AreaSkill::OnAttach();
    ListenForLeavingObjects([this](const SceneObject& leaving) {
        if (&leaving == FollowTrans && !BattleEnd())
            SkillManager::I().RemoveAreaSkill(*this);
    });
}

} // namespace Velmora
