#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// Remembers which way a held stick or key scrolls a panel, for the frames in which no input event comes.
class StickScroll {
public:
    void Follow(Vector2 stick) { m_direction = stick.y > Threshold ? -1 : stick.y < -Threshold ? 1 : 0; }
    void Hold(bool down, bool held) { m_direction = !held ? 0 : down ? 1 : -1; }

    explicit operator bool() const { return m_direction != 0; }
    // 1 scrolls down and -1 up.
    float Direction() const { return static_cast<float>(m_direction); }

private:
    static constexpr float Threshold = 0.5f;

    int m_direction = 0;
};

} // namespace Velmora
