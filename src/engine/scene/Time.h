#pragma once

#include <cstdint>

namespace Engine {

// The loop's own time, in seconds. It runs on while the game's time is frozen.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    // A longer frame counts as this much.
    static constexpr float MaxDelta = 0.1f;

    // The length of this frame; inside a fixed step, FixedStep.
    static float Delta() { return s_inFixedStep ? FixedStep : s_delta; }
    // The sum of all frames so far.
    static double Now() { return s_now; }
    static int64_t FrameCount() { return s_frameCount; }
    // How far this frame lies beyond the last fixed step, as a part of a step: 0 to 1.
    static float FixedAlpha() { return static_cast<float>(s_unstepped) / FixedStep; }

private:
    friend class Loop;

    static inline float s_delta = 0;
    static inline double s_now = 0;
    static inline double s_unstepped = 0;
    static inline int64_t s_frameCount = 0;
    static inline bool s_inFixedStep = false;
};

} // namespace Engine
