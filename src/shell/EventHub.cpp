/*
 * Holds the raises that need more than a plain call: a move, whose positions become vectors and
 * whose callbacks are wrapped to turn them back, and collisions, which also involve the actor's
 * own slot.
 */
#include "shell/EventHub.h"

#include "actors/Actor.h"
#include "framework/geometry/Utils.h"

namespace Velmora {

namespace {

MoveCallback OnVectors(const std::function<void(Pos)>& callback)
{
    // Captures the callback by value, so the wrapper may outlive the caller's copy.
    return [callback](Vector2 point) {
        if (callback)
            callback(Utils::ToPos(point));
    };
}

} // namespace

EventHub::EventHub() = default;
EventHub::~EventHub() = default;

void PlayerInputEvents::NotifyStartMove(const std::vector<Pos>& pts, const std::function<void(Pos)>& moving,
                                        const std::function<void(Pos)>& end)
{
    std::vector<Vector2> points;
    points.reserve(pts.size());
    for (const Pos& point : pts)
        points.push_back(Utils::ToV2(point));
    OnStartMove(points, OnVectors(moving), OnVectors(end));
}

void ActorEvents::NotifyActorColliderEnter(Actor& actor1, Actor* actor2)
{
    // Only actor1's own slot takes part; actor2 is merely an argument.
    OnActorColliderEnter.RaiseWith(actor1.OwnColliderEnter, actor1, actor2);
}

void ActorEvents::NotifyActorColliderExit(Actor& actor1, Actor* actor2)
{
    OnActorColliderExit.RaiseWith(actor1.OwnColliderExit, actor1, actor2);
}

} // namespace Velmora
