#pragma once

namespace Engine {

// The order of a frame, in one place. Whoever drives the program (a window, a script or a test) feeds the input and
// calls RunFrame.
class Loop {
public:
    // `seconds` is the real length of the frame; it counts for at most Time::MaxDelta.
    static void RunFrame(float seconds);

private:
    static void RunFixedSteps();
};

} // namespace Engine
