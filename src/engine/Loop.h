#pragma once

namespace Engine {

// The order of a frame, in one place. Whoever drives the program (a window, a script or a test) feeds the input and
// calls RunFrame.
class Loop {
public:
    // `seconds` is the real length of the frame; it counts for at most Time::MaxDelta.
    static void RunFrame(float seconds);
    // Ends what the loop runs, so that the next scene starts as the first one did: destroys every object of the scene,
    // drops the routines, tweens and queued loads, lets go of input and sets the clock back to zero.
    static void Reset();

private:
    static void RunFixedSteps();
};

} // namespace Engine
