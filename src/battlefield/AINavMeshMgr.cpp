/*
 * Sorts each view it is given into an agent that walks the navigation surfaces or an obstacle cut
 * out of them. OnCreate marks walls and floors, and Init builds a surface for each agent size,
 * which has to happen before AddActorNav looks a size up. A new obstacle only raises needBuild,
 * and a later update rebuilds the surfaces. SetFreeze works on the Agents list alone, so it
 * neither stops nor restarts an agent that PauseActorNav has taken off.
 */
#include "battlefield/AINavMeshMgr.h"

#include "actors/view/ActorObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/ActorRows.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavModifier.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/tiles/TileLayer.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {

namespace {

// Nobody makes way for a summon.
constexpr int SummonAvoidancePriority = 99;
constexpr int EnemyAvoidancePriority = 50;

// Takes the name by value because it is lowered in place, so "Floor_01" and "bigfloor" both match.
// The letter is an unsigned char since tolower is undefined for negative values.
bool IsFloor(std::string name)
{
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.find("floor") != std::string::npos;
}

// The player, a view without a collider, a trigger and the four listed layers block nothing.
bool IsObstacle(const Actor& actor, const ActorObj& view)
{
    constexpr std::array<std::string_view, 4> passable{"MapItem", "Trap", "Summoned", "Ghost"};
    const Collider* collider = view.GetActorCollider();
    return !actor.Is<Player>() && collider && !collider->isTrigger && !ListContains(passable, view.Owner().LayerName());
}

} // namespace

void AINavMeshMgr::OnCreate()
{
    const SceneObject& grid = Require(Owner().Find("Rotation/Grid"));
    for (const Ref<BoxCollider>& wall : grid.GetAllInChildren<BoxCollider>())
        wall->Owner().GetOrAdd<NavModifier>().walkable = false;
    // Only the names of the grid's direct children are tested, but the tile layers are then
    // collected from the whole branch.
    for (const Ref<SceneObject>& child : grid.Children())
        if (IsFloor(child->name))
            for (const Ref<TileLayer>& floor : child->GetAllInChildren<TileLayer>())
                floor->Owner().GetOrAdd<NavModifier>().walkable = true;

    GameDriver::I().RegUpdate(*this, true);
    EventHub::I().OnGameFreeze += Handler(this, &AINavMeshMgr::SetFreeze);
}

void AINavMeshMgr::OnDestroy()
{
    GameDriver::I().RegUpdate(*this, false);
}

void AINavMeshMgr::Init()
{
    // The first agent type gets no surface. The ids of the others are cast straight to ActorSize,
    // so the two numberings must agree.
    for (const NavAgentType& setting : std::span(NavAgentTypes).subspan(1))
        NavDataDic.Set(static_cast<ActorSize>(setting.id), {AddNavMeshSurface(setting), setting});
}

NavSurface& AINavMeshMgr::AddNavMeshSurface(const NavAgentType& setting)
{
    const Ref<SceneObject> object = SceneObject::Create("surface", &Owner());
    NavSurface& surface = object->Add<NavSurface>();
    surface.agentType = setting.id;
    surface.Build();
    object->name = fmt::format("agent {} surface {}", setting.id, surface.Serial());
    return surface;
}

void AINavMeshMgr::OnUpdate(float /*deltaTime*/)
{
    // The request stays raised while the room is inactive and is met by the first update after it
    // becomes active again.
    if (!needBuild || !Owner().IsActiveInHierarchy())
        return;
    needBuild = false;
    for (const auto& [size, data] : NavDataDic)
        data.Surface->Build();
}

void AINavMeshMgr::AddActorNav(ActorObj& ao)
{
    AddActorNav(*ao.Actor, ao);
}

void AINavMeshMgr::AddActorNav(const Actor& a, ActorObj& ao)
{
    // A view that the current scene does not know is ignored. There must be a current scene, as
    // the pointer is not checked.
    if (!MapSceneManager::CurMapScene->GetActorObj(a))
        return;
    const CsvActor& row = Require(ao.Actor->Csv);
    if (row.navigation) {
        const NavMeshSurfaceData* data = NavDataDic.Find(row.size);
        if (!data)
            Fail("actor {} navigates, so its size must be 1, 2 or 3", row.tid);
        AddAgent(ao, data->Setting);
    } else if (IsObstacle(a, ao)) {
        ao.Owner().GetOrAdd<NavModifier>().walkable = false;
        needBuild = true;
    }
}

NavAgent& AINavMeshMgr::AddAgent(ActorObj& ao, const NavAgentType& setting)
{
    // A template can serve rows of several sizes, and enemies as well as summons, so nothing is kept from the last use.
    NavAgent& agent = ao.Owner().GetOrAdd<NavAgent>();
    const bool isSummon = ao.Actor->IsSummon();
    // The settings change while the agent is off, and the warp comes once it is on again with its
    // new type.
    agent.SetEnabled(false);
    agent.agentType = setting.id;
    agent.speed = ao.MoveSpeed();
    agent.avoidance = !isSummon;
    agent.avoidancePriority = isSummon ? SummonAvoidancePriority : EnemyAvoidancePriority;
    agent.SetEnabled(true);
    agent.Warp(ao.Position());
    // A reused view brings the same agent back, and a second entry would make a freeze handle it
    // twice.
    if (!ListContains(Agents, &agent))
        Agents.emplace_back(agent);
    return agent;
}

void AINavMeshMgr::PauseActorNav(ActorObj& ao)
{
    PauseAINav(ao);
    RemoveFirst(Agents, ao.NavAgent());
}

void AINavMeshMgr::PauseAINav(ActorObj& ao)
{
    if (NavAgent* agent = ao.NavAgent())
        agent->SetEnabled(false);
}

// This does not list the agent again: after PauseActorNav, only AddAgent does that.
void AINavMeshMgr::ResumeActorNav(ActorObj& ao)
{
    if (NavAgent* agent = ao.NavAgent())
        agent->SetEnabled(true);
}

bool AINavMeshMgr::ContainActorNav(const ActorObj& ao) const
{
    return ListContains(Agents, ao.NavAgent());
}

// TryAdd keeps the first velocity of a freeze. An agent caught at (3, 0) and read as (0, 0) by a
// second announcement still leaves with (3, 0).
void AINavMeshMgr::SetFreeze(bool freeze)
{
    for (const Ref<NavAgent>& agent : Agents) {
        // The freeze is announced again for each screen that opens, when the agents have long stood still.
        if (freeze)
            freezedVelocity.TryAdd(agent, agent->velocity);
        agent->SetEnabled(!freeze);
        // An agent listed during the freeze has nothing stored and keeps the velocity it has.
        if (!freeze)
            agent->velocity = freezedVelocity.GetOr(agent, agent->velocity);
    }
    if (!freeze)
        freezedVelocity.Clear();
}

} // namespace Velmora
