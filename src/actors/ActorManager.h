#pragma once

#include "framework/core/SingletonObj.h"
#include "framework/geometry/Pos.h"
#include "shell/Prelude.h"

namespace Velmora {

class Actor;
class DamageCalcResult;
class PlayerManager;
class SkillNode;

// Owns every change of an actor's hit points and life, and hands new actors to the map scene. Each change is wrapped in
// a fixed sequence of hub events, some of which let a listener alter the amount or veto a death. Listeners run inside
// the call and may kill further actors or end the battle. Events carry the amount asked for, not the amount changed.
class ActorManager final : public SingletonObj<ActorManager> {
public:
    using ActorAction = std::function<void(Actor&)>;

    // Asks the map scene to show the actor. `afterDone` runs once it is born and stands in the room.
    void AddActor(Actor& actor, ActorAction afterDone = {});
    void AfterActorAddToMapFromMapScene(Actor& actor);
    // Forgets the callback of an actor that will never finish its birth.
    void CancelAdd(Actor& actor);

    // With `forecelose`, listeners hear of the loss beforehand but cannot change it.
    void ActorLoseHP(Actor& actor, int32_t hp, bool forecelose, const DamageCalcResult* calcResult);
    void ActorForceLoseHp(Actor& actor, int32_t hp, Actor* atker, SkillNode* node);
    // Heals, subject to the actor's healing modifiers.
    void ActorAddHP(Actor& actor, int32_t hp);
    void ForceAddHp(Actor& actor, int32_t hp, bool haseffect);
    void ActorAddMaxHP(Actor& actor, int32_t max, bool syncHP);
    // With `syncHP` the actor also loses `max` hit points after they were capped, and may die.
    void ActorLoseMaxHP(Actor& actor, int32_t max, bool syncHP);

    // The whole death: events, experience, the veto, removal, drops and the level's end check.
    void ActorDie(Actor& actor, Actor* atker = nullptr, SkillNode* node = nullptr);
    // Removal without the death events; for the player it also ends the battle.
    void ForceDie(Actor& actor);
    // Takes the actor out of its room, if it is in one. The reason decides how its view leaves: see ActorObj::OnRemove.
    void RemoveActor(Actor& actor, const std::string& reason);
    // Detaches buffs, map functions and marks, and from the player also potions, node effects and talents.
    void ClearAllSkills(Actor& actor);

    // The live list of that scene's room, which a death changes; empty when no such scene is loaded.
    const std::vector<Ref<Actor>>& GetSceenActors(const std::string& id) const;
    Actor* GetActorByToken(const std::string& token) const;
    // Nearest by Manhattan distance. Without a filter nothing passes.
    Actor* GetNearestActor(const std::string& mapSceneID, Pos pos, const std::function<bool(Actor&)>& filter) const;

    OrderedMap<Ref<Actor>, ActorAction> ActorAddDoneActionDic;

private:
    static PlayerManager& PM();
};

} // namespace Velmora
