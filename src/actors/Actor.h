#pragma once

#include "actors/ActorModifiers.h"
#include "actors/ActorState.h"
#include "actors/ActorType.h"
#include "actors/Team.h"
#include "framework/geometry/Dir.h"
#include "framework/geometry/Pos.h"
#include "framework/records/SerializableData.h"
#include "shell/Prelude.h"

namespace Velmora {

class ActorBuff;
class ActorMark;
class ActorObj;
class MapActorFuncs;
class MapRoomData;
class MapScene;
class SummonEffectNode;
class SuppliesEffectNode;
class CsvActor;

// The view that a map scene lists for an actor, kept with the actor, whose events reach their view many times a frame:
// reading it here spares those a search of the scene's list. Only the scene writes it, as it lists and unlists the
// view, and it names the scene by serial, so that no other scene, nor one made later at the same address, reads it as
// its own.
class ListedView {
public:
    ActorObj* In(const Object& scene) const { return m_scene == scene.Serial() ? m_view : nullptr; }

private:
    friend class MapScene;

    uint64_t m_scene = 0;
    ActorObj* m_view = nullptr;
};

// What a battle frame reads of an actor. Hundreds of enemies are given orders, walk and are hit in every frame, and
// wait on memory more than on sums, so Actor takes these as the base that follows the object's header: they share its
// lines, and the serialization, the rule changes, the names, lists and events come after. Nothing else derives from it.
struct ActorFrameFields {
    // What is read of every actor in a room, pickups included, which fits beside the header.
    const CsvActor* Csv = nullptr;
    float x = 0;
    float y = 0;
    ActorType actorType = ActorType::Default;
    float CurMoveSpeed = 0; // 0 while standing; written by the view only
    ActorState State = ActorState::Borning;
    Velmora::Team Team = Velmora::Team::UnDefine;

    // What is read of those that fight.
    Dravik::Pos CenterPoint; // where the view's effect centre is in the world; the view keeps it up to date
    Dravik::Dir Dir = Dravik::Dir::Up;

    bool IsTrap = false;
    bool IsGhost = false;          // on the ghost layer: being born or phasing, and so untouchable
    bool IsChillState = false;     // frozen: neither moves nor animates
    bool IsGumantongHitCD = false; // the direct trigger's cool-down after a hit

    int32_t HP = 2;

    float SightRange = 0;
    float AttackRange = 0;
    float EscapeRange = 0;
    float SpeedBase = 12.0f;
    float SpeedDash = 20.0f;
    float ExtraSpeedAddScale = 0;

    int32_t TID = 0; // the key of `Csv`

    // What the hub's events about an actor read to reach its view.
    ListedView View;
};

// The record of anything that stands in a room: the player, enemies, summons, pickups, chests, doors, walls and traps.
// ActorFactory makes actors, ActorManager changes their hit points and life, and an ActorObj shows them. Distances are
// in world units and speeds in world units a second. The rule changes that buffs and talents make are in the base
// ActorModifiers.
//
// Some members are named like their types: inside this class and Player, write those types with their namespace.
class Actor : public Object, public ActorFrameFields, public SerializableData, public ActorModifiers {
public:
    static constexpr float NormalSpeed = 12.0f;
    static constexpr float PushingSpeed = 8.0f;

    std::string UID; // names this actor in events, and keys its animation and behaviour machines

    // Read by heals, shots and the player's own displays, not by every actor in every frame.
    int32_t MaxHP = 2;
    int32_t Level = 1;
    float BasicAttackSpeed = 1.0f;
    float AttackSpeedAddScale = 0;

    std::vector<Ref<MapActorFuncs>> MapFuncs;
    std::vector<Ref<ActorBuff>> Buffs;
    std::vector<Ref<ActorMark>> Marks;

    Ref<Actor> Summoner;
    Ref<Velmora::SummonEffectNode> SummonEffectNode;     // set on a summoned minion
    Ref<Velmora::SuppliesEffectNode> SuppliesEffectNode; // set on supplies, which take their summoner's side
    std::string SummonDurationTaskID;                    // the timer that ends this summon; empty when none runs
    int32_t SummerCount = 0;                             // live minions of this actor

    // The hub's OnActorColliderEnter and OnActorColliderExit for this actor alone, raised in turn with them; an
    // actor's own skills listen here, so that a touch is not told to every skill of every actor.
    Event<Actor&, Actor*> OwnColliderEnter;
    Event<Actor&, Actor*> OwnColliderExit;

    ActorType Type() const { return actorType; }
    void SetType(ActorType type) { actorType = type; }

    Dravik::Pos Pos() const { return {x, y}; }
    void SetPos(Dravik::Pos pos)
    {
        x = pos.x;
        y = pos.y;
    }
    // The same point as Pos(), as a scene vector.
    Vector2 Position() const { return {x, y}; }

    // The room that lists this actor, or none. Entering a room starts the actor's behaviour and leaving stops it.
    MapRoomData* Map() const;
    void SetMap(MapRoomData* room);

    float AttackSpeed() const { return BasicAttackSpeed * (1 + AttackSpeedAddScale); }
    float GetHPScale() const { return static_cast<float>(HP) / static_cast<float>(MaxHP); }
    bool IsDead() const { return State == ActorState::Dead; }
    // A summoned unit, as opposed to a summoned trap or supplies.
    bool IsSummon() const;

    // These only keep the lists: attaching and detaching is the business of BuffManager and SkillManager.
    void AddActorBuff(ActorBuff& buff);
    void RemoveActorBuff(ActorBuff& buff);
    void AddActorMapFuncs(MapActorFuncs& func);
    void RemoveMapFuncs(MapActorFuncs& func);
    void AddActorMark(ActorMark& mark);
    void RemoveActorMark(ActorMark& mark);

protected:
    void Sync() override;

private:
    Weak<MapRoomData> m_map;
};

} // namespace Velmora
