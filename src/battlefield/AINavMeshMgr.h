#pragma once

#include "actors/ActorSize.h"
#include "engine/navigation/NavAgentType.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Engine {
class NavAgent;
class NavSurface;
} // namespace Engine

namespace Velmora {

// A room's navigation, on the root of its tile map: one surface for each size of actor, an agent for each view that
// navigates, and an obstacle for each other solid one. Agents stand still while time is frozen.
class AINavMeshMgr final : public Behaviour, public IUpdate {
public:
    // Builds the surfaces.
    void Init();

    void AddActorNav(ActorObj& ao);
    void AddActorNav(const Actor& a, ActorObj& ao);
    NavAgent& AddAgent(ActorObj& ao, const NavAgentType& setting);
    // Disables the view's agent and forgets it.
    void PauseActorNav(ActorObj& ao);
    // For the length of a knock-back: the agent stays listed.
    void PauseAINav(ActorObj& ao);
    void ResumeActorNav(ActorObj& ao);
    bool ContainActorNav(const ActorObj& ao) const;
    const std::vector<Ref<NavAgent>>& GetAgents() const { return Agents; }

    void SetFreeze(bool freeze);

    void OnCreate() override;
    void OnDestroy() override;
    // Rebuilds the surfaces once for all the obstacles of a frame.
    void OnUpdate(float deltaTime) override;

private:
    struct NavMeshSurfaceData {
        Ref<NavSurface> Surface;
        NavAgentType Setting;
    };

    NavSurface& AddNavMeshSurface(const NavAgentType& setting);

    OrderedMap<ActorSize, NavMeshSurfaceData> NavDataDic;
    std::vector<Ref<NavAgent>> Agents;
    OrderedMap<Ref<NavAgent>, Vector2> freezedVelocity;
    bool needBuild = false;
};

} // namespace Velmora
