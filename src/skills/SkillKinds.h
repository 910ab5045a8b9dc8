#pragma once

#include "skills/Skill.h"

namespace Velmora {

// How to make each kind of skill for an owner, by the name that tables use.
using SkillKinds = OrderedMap<std::string, std::function<Ref<Skill>(Actor&)>>;

template <class Kind>
Ref<Skill> MakeSkill(Actor& owner)
{
    return Make<Kind>(owner);
}

void AddMapObjectKinds(SkillKinds& kinds);
void AddBuffKinds(SkillKinds& kinds);
void AddDialKinds(SkillKinds& kinds);
void AddReactiveTalentKinds(SkillKinds& kinds);
void AddBrainRuleKinds(SkillKinds& kinds);

} // namespace Velmora
