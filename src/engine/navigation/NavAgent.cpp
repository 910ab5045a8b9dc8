#include "engine/navigation/NavAgent.h"

#include "base/Lists.h"
#include "engine/Prefetch.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgentType.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Interpolation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// World units beyond its radius from which an agent still finds the mesh, as when it is set down against a wall.
constexpr float SnapReach = 2;
// Seconds for which the corner of a path is trusted.
constexpr float CornerLife = 0.25f;
// Seconds before its goal at which an agent starts to slow down.
constexpr float ArrivalTime = 0.2f;
// Bytes at the front of an agent and of its object that a step reads.
constexpr size_t AgentFront = 128;
constexpr size_t OwnerFront = 128;

// What the step works with, kept for the sake of the memory.
struct Roll {
    // In the order of their enabling: every enabled agent, and those disabled or destroyed since the last step, which
    // drops them. An agent that is freed before then takes itself off, so the step reads no lifeline for each.
    std::vector<NavAgent*> listed;
    std::vector<NavAgent*> placed;
    std::vector<Crowd::Walker> walkers; // one for each placed agent
    Crowd crowd;
};

// Never destroyed, because agents may outlive the other statics.
Roll& TheRoll()
{
    static Roll& roll = *new Roll;
    return roll;
}

} // namespace

void NavAgent::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Optional("agentType", agentType);
    fields.Optional("speed", speed);
    fields.Optional("avoidance", avoidance);
    fields.Optional("avoidancePriority", avoidancePriority);
}

NavAgent::~NavAgent()
{
    if (m_listed) {
        RemoveFirst(TheRoll().listed, this);
    }
}

void NavAgent::OnEnable()
{
    if (!std::exchange(m_listed, true)) {
        TheRoll().listed.push_back(this);
    }
}

void NavAgent::OnDisable()
{
    velocity = {};
    // A body may move the object meanwhile.
    m_place.reset();
}

float NavAgent::Radius() const
{
    return NavAgentTypes.at(agentType).radius;
}

void NavAgent::Warp(Vector2 position)
{
    m_destination.reset();
    velocity = {};
    Owner().SetPosition(position);
    if (Settle(NavSurface::ActiveMesh(agentType))) {
        Owner().SetPosition(m_place->position);
    }
}

bool NavAgent::IsOnNavMesh()
{
    return IsActiveAndEnabled() && Settle(NavSurface::ActiveMesh(agentType));
}

bool NavAgent::Settle(const NavMesh* mesh)
{
    if (!mesh) {
        m_place.reset();
    } else if (!m_place || m_meshId != mesh->Id() || m_teleports != Owner().TeleportCount()) {
        m_place = mesh->Nearest(Owner().Position(), Radius() + SnapReach);
        m_meshId = mesh->Id();
        m_teleports = Owner().TeleportCount();
        m_headsForCorner = false;
    }
    return m_place.has_value();
}

void NavAgent::StepAll(float seconds)
{
    Roll& roll = TheRoll();
    std::array<NavMesh*, NavAgentTypes.size()> meshes{};

    roll.placed.clear();
    roll.walkers.clear();
    // One pass forgets the agents that are gone or disabled and places the others, so that each comes from memory once.
    size_t kept = 0;
    for (size_t i = 0; i < roll.listed.size(); ++i) {
        // An agent and its object lie apart, and the object is found through the agent, so it is asked for once the
        // agent has come.
        if (i + PrefetchDistance < roll.listed.size()) {
            PrefetchBytes(roll.listed[i + PrefetchDistance], AgentFront);
        }
        if (i + PrefetchDistance / 2 < roll.listed.size()) {
            PrefetchBytes(roll.listed[i + PrefetchDistance / 2]->OwnerIfAny(), OwnerFront);
        }
        NavAgent* agent = roll.listed[i];
        if (agent->IsDestroyed() || !agent->IsActiveAndEnabled()) {
            agent->m_listed = false;
            continue;
        }
        roll.listed[kept++] = roll.listed[i];
        NavMesh*& mesh = meshes.at(agent->agentType);
        if (!mesh) {
            mesh = NavSurface::ActiveMesh(agent->agentType);
        }
        if (!agent->Settle(mesh)) {
            continue;
        }
        roll.placed.push_back(agent);
        roll.walkers.push_back({agent->m_place->position, agent->velocity, agent->WantedVelocity(*mesh, seconds),
                                agent->Radius(), agent->isStopped ? 0 : agent->speed, agent->avoidancePriority,
                                agent->avoidance});
    }
    roll.listed.resize(kept);

    roll.crowd.Gather(roll.walkers);
    for (uint32_t i = 0; i < roll.placed.size(); ++i) {
        NavAgent& agent = *roll.placed[i];
        agent.Walk(*meshes[agent.agentType], roll.crowd.Steer(i, seconds), seconds);
    }
}

Vector2 NavAgent::WantedVelocity(NavMesh& mesh, float seconds)
{
    const std::optional<NavPoint> goal = m_destination && !isStopped ? mesh.Goal(*m_destination) : std::nullopt;
    if (!goal) {
        return {};
    }
    const Vector2 here = m_place->position;
    Vector2 aim = goal->position;
    if (mesh.IsInSight(*m_place, aim)) {
        m_headsForCorner = false;
    } else {
        // The corner's life counts only while it heads for one; the first is looked up at once.
        if (!m_headsForCorner) {
            m_headsForCorner = true;
            m_cornerLife = 0;
        }
        m_cornerLife -= seconds;
        if (m_cornerLife <= 0 || Distance(here, m_corner) < Radius()) {
            m_corner = mesh.NextCorner(*m_place, *goal);
            m_cornerLife = CornerLife;
        }
        aim = m_corner;
    }
    return (aim - here).Normalized() * std::min(speed, Distance(here, goal->position) / ArrivalTime);
}

void NavAgent::Walk(const NavMesh& mesh, Vector2 newVelocity, float seconds)
{
    const Vector2 here = m_place->position;
    if (newVelocity != Vector2::Zero) {
        m_place = mesh.Slide(*m_place, here + newVelocity * seconds);
    }
    velocity = (m_place->position - here) / seconds;
    if (m_place->position != Owner().Position()) {
        Interpolation::Move(Owner(), m_place->position);
    }
}

} // namespace Engine
