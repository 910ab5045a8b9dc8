#pragma once

#include "skills/areas/AreaSkill.h"

namespace Velmora {

// An area that follows an actor, a bullet, another area or a buff's effect, and ends with it.
class AreaSkillAura final : public AreaSkill {
public:
    void OnAttach() override;
};

} // namespace Velmora
