#pragma once

#include "skills/SkillComponent.h"

namespace Velmora {

// Counts down the cooldowns of the live skills.
class SkillComponentCooldown final : public SkillComponent, public IUpdate {
public:
    void Init() override;
    void AddSkill(Skill& s) override;
    void RemoveSkill(Skill& s) override;
    void OnUpdate(float deltaTime) override;

    std::vector<Ref<ICooldown>> Cooldowns;
};

} // namespace Velmora
