#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavAgentType.h"
#include "shell/Prelude.h"

namespace Velmora {

// Sends its object's navigation agent to where `target` is at the start.
class Agent final : public Behaviour {
public:
    Ref<SceneObject> target;

    void Bind(Fields& fields) override;
    void OnStart() override;
};

// Keeps a crowd of agents chasing `target`.
class TestDemo final : public Behaviour {
public:
    Ref<SceneObject> target;
    // CreateAgent puts copies of AgentPref under AgentTrans.
    Ref<SceneObject> AgentTrans;
    Ref<SceneObject> AgentPref;
    // Placed by the scene.
    std::vector<Ref<NavAgent>> AgentArr;

    NavAgent& CreateAgent(const NavAgentType& settings, Vector2 pos);

    void Bind(Fields& fields) override;
    void OnFrame() override;

private:
    std::vector<Ref<NavAgent>> agents;
};

} // namespace Velmora
