#pragma once

#include <chrono>

namespace Engine {

// Measures frames on the real clock and holds them to a rate.
class FramePacer {
public:
    // Sleeps until the next frame is due, unless the rate is 0 or less, and returns the seconds since the last call.
    float Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_last = Clock::now();
    Clock::time_point m_due = m_last;
};

} // namespace Engine
