#pragma once

#include "base/Vector2.h"

#include <string>

namespace Drive {

class Session;

// One finger on the touch screen of a session. Its touches take the same road as a player's. A target is a node's
// path or a canvas point "X,Y"; whatever cannot be done throws.
class Finger {
public:
    // Fingers that are down together need different ids.
    Finger(Session& session, int id) : m_session(session), m_id(id) {}

    bool IsDown() const { return m_down; }

    // These three feed one event, at a screen point, and leave running the frames to the caller.
    void Down(Base::Vector2 point);
    void Slide(Base::Vector2 point);
    void Up();

    // Gives the target a few seconds to appear, come to rest and be uncovered. A control must be interactable.
    void Press(const std::string& target);
    // In a straight line. The target may be covered, as a place to drop something usually is.
    void Move(const std::string& target, float seconds);
    void MoveTo(Base::Vector2 point, float seconds);
    void Release();
    void Tap(const std::string& target);

    // Touches the lower left of the screen and pushes off in a direction, as for the joystick. The finger stays down,
    // and further calls turn it about the same place.
    void Steer(Base::Vector2 direction);

private:
    Base::Vector2 AwaitReachable(const std::string& path);

    Session& m_session;
    int m_id;
    bool m_down = false;
    Base::Vector2 m_point;
};

} // namespace Drive
