#pragma once

#include "framework/core/SingletonObj.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

class AreaSkillAura;
class CharacterSkill;
class MapActorFuncs;

// Makes skills live and takes them down, keeping their owners' lists in step and telling the battlefield. Removing a
// skill a second time is harmless.
class SkillManager final : public SingletonObj<SkillManager> {
public:
    void Init() {}

    // Both log and throw for none.
    void ActiveSkill(Skill* s);
    void RemoveSkill(Skill* s);

    // With `newAdd` the skill is not yet in its owner's list.
    void AddMapFunc(MapActorFuncs& skill, bool newAdd);
    void RemoveMapFunc(MapActorFuncs& skill);

    void ActiveTalentSkill(CharacterSkill& skill);
    void ActiveDailyCharacterSkill(CharacterSkill& skill);
    void RemoveTalentSkill(CharacterSkill& skill);
    void RemoveDailyCharacterSkill(CharacterSkill& skill);

    void AddAreaSkill(AreaSkill& skill);
    // When an equal aura already follows the anchor, that one starts over and this one is dropped.
    void AddAuraSkill(AreaSkillAura& aura, SceneObject* anchor);
    void AddAuraSkill(AreaSkillAura& aura, SceneObject& anchor) { AddAuraSkill(aura, &anchor); }
    void RemoveAreaSkill(AreaSkill& skill);

    void AddBeam(BeamSkill& beam);
    void RemoveBeamSkill(BeamSkill& beam);

    // An actor carries one mark of each node. Marks and rays are never attached.
    void AddActorMark(ActorMark& mark);
    void RemoveMark(ActorMark& mark);
    void AddActorRaySkill(ActorRaySkill& ray);
    void RemoveActorRaySkill(ActorRaySkill& ray);

    // The live auras, by the object that they follow.
    OrderedMap<Ref<SceneObject>, std::vector<Ref<AreaSkillAura>>> AuraDic;
};

} // namespace Velmora
