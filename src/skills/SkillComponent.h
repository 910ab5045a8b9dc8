#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

// A service that sees every live skill. The timer and the cooldowns are in timing/.
class SkillComponent : public Object {
public:
    std::vector<Ref<Skill>> Skills;

    virtual void Init() {}
    virtual void AddSkill(Skill& s);
    virtual void RemoveSkill(Skill& s);
};

// Brings the player into each map that has been built.
class SkillCompoentAI final : public SkillComponent {
public:
    void Init() override;
    void EnterDoorPos();
};

class SkillCompoentActorBuff final : public SkillComponent {};

// Lists the skills that fire by themselves.
class ProjecttileSkillAutoFireCompoent final : public SkillComponent, public IUpdate {
public:
    void Init() override;
    void AddSkill(Skill& s) override;
    void OnUpdate(float /*deltaTime*/) override {}
};

} // namespace Velmora
