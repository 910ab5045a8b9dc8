#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

// Flies a pickup's view to another view and removes the pickup on arrival. The map scene adds it to the pickup, sets
// it up with SetMagnet and starts the flight once the follower is within `Range`.
class ActorMagnetEffect final : public Behaviour, public IUpdate {
public:
    static constexpr float speed = 20.0f; // world units a second

    float Range = 0;
    bool MoveStart = false;
    bool MoveDone = false;

    // Begins a new use: the pickup lies still until StartMove.
    void SetMagnet(ActorObj& flyerView, ActorObj& followerView);
    void StartMove() { MoveStart = true; }
    ActorObj* Follower() const { return follower.Get(); }
    ActorObj* Flyer() const { return flyer.Get(); }

    // These join and leave the driver's update list.
    void OnGet();
    void OnRelease();
    void OnUpdate(float seconds) override;

private:
    void Arrive();

    Weak<ActorObj> follower;
    Weak<ActorObj> flyer;
    bool m_updating = false;
};

} // namespace Velmora
