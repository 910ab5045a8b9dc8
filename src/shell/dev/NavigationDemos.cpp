/*
 * Sends navigation agents towards a target object, either once at the start or again on every
 * frame for a whole crowd, so that only the crowd follows a target that moves.
 */
#include "shell/dev/NavigationDemos.h"

namespace Velmora {

void Agent::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("target", target);
}

void Agent::OnStart()
{
    Require(Owner().Get<NavAgent>()).SetDestination(target->Position());
}

void TestDemo::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("target", target);
    fields.Optional("AgentTrans", AgentTrans);
    fields.Optional("AgentPref", AgentPref);
    fields.Optional("AgentArr", AgentArr);
}

NavAgent& TestDemo::CreateAgent(const NavAgentType& settings, Vector2 pos)
{
    // AgentPref is optional in Bind but dereferenced here, so it must be set before this is
    // called.
    SceneObject& copy = *SceneObject::Instantiate(*AgentPref, AgentTrans);
    copy.name = Owner().name;
    copy.SetPosition(pos);
    NavAgent& agent = copy.Add<NavAgent>();
    agent.agentType = settings.id;
    agents.emplace_back(agent);
    return agent;
}

void TestDemo::OnFrame()
{
    for (const auto* crowd : {&agents, &AgentArr}) {
        for (const Ref<NavAgent>& agent : *crowd)
            agent->SetDestination(target->Position());
    }
}

} // namespace Velmora
