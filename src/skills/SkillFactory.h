#pragma once

#include "framework/core/SingletonObj.h"
#include "skills/Skill.h"

namespace Velmora {

// Makes the skills that tables name. Each family enters its kinds from its own folder; see SkillKinds.
class SkillFactory final : public SingletonObj<SkillFactory> {
public:
    SkillFactory();

    // The kind of that row of the actor-skill table, owned by `actor` and released by `by`. Throws when there is none.
    Ref<Skill> CreateSkill(int32_t id, Actor& actor, Actor* by) const;

    // Also throws when the kind is no T.
    template <class T>
    Ref<T> CreateSkill(int32_t id, Actor& actor, Actor* by) const
    {
        return Require(CreateSkill(id, actor, by)->template As<T>());
    }

    // For a skill that its owner releases.
    template <class T>
    Ref<T> CreateSkill(int32_t id, Actor& actor) const
    {
        return CreateSkill<T>(id, actor, &actor);
    }

    // The kind of that buff row, not yet on the actor. Throws when there is none.
    Ref<ActorBuff> CreateActorBuff(int32_t id, Actor& actor, Actor* by) const;

    // Any kind by its name; none for an unknown one.
    Ref<Skill> CreateMapFuncSkill(const std::string& name, Actor& actor) const;

    bool HasKind(const std::string& name) const { return constructors.Contains(name); }

private:
    Ref<Skill> Create(const std::string& name, Actor& actor) const;

    OrderedMap<std::string, std::function<Ref<Skill>(Actor&)>> constructors;
};

} // namespace Velmora
