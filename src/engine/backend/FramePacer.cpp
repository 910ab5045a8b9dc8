#include "engine/backend/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

float FramePacer::Wait(int framesPerSecond)
{
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due makes up for oversleeping, but a slow frame earns no haste.
        m_due = std::max(m_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(m_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(m_last, now)).count();
}

} // namespace Engine
