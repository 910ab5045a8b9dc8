#pragma once

#include "framework/core/SingletonObj.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

// Delivers the hub's events about an actor to that actor's view. With hundreds of enemies each given orders every
// frame, views cannot all listen for themselves; the router listens once and looks the view up by the actor's token.
class ActorViewRouter final : public SingletonObj<ActorViewRouter> {
public:
    ActorViewRouter();

    // The view answers for its actor from now on, also while it rests in the pool, until it is unbound.
    void Bind(ActorObj& view);
    void Unbind(ActorObj& view);

private:
    void RouteLifeEvents();
    void RouteStatusEvents();
    void RouteMovementEvents();
    void RouteOrganEvents();

    ActorObj* BoundView(const std::string& token) const;
    ActorObj* ActiveView(const std::string& token) const;
    ActorObj* ActiveView(const Actor* actor) const;

    std::unordered_map<std::string, Weak<ActorObj>> m_views; // never walked
};

} // namespace Velmora
