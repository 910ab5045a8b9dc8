#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// The direction in which a key or a stick keeps a panel scrolling, if any.
class HeldScroll {
public:
    // Releasing a direction that is not the held one changes nothing.
    void OnScrollUp(bool held) { Hold(false, held); }
    void OnScrollDown(bool held) { Hold(true, held); }

    // A stick counts from half-way on.
    void FollowStick(Vector2 stick)
    {
        OnScrollUp(stick.y > 0.5f);
        OnScrollDown(stick.y < -0.5f);
    }

    bool IsHeld() const { return m_down.has_value(); }
    // 1 for down and -1 for up, as manual scrolling takes it.
    float Direction() const { return m_down == true ? 1.0f : -1.0f; }

private:
    void Hold(bool down, bool held)
    {
        if (held)
            m_down = down;
        else if (m_down == down)
            m_down.reset();
    }

    std::optional<bool> m_down;
};

} // namespace Velmora
