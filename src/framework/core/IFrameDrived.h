#pragma once

namespace Dravik {

// A component that implements this is ticked by Core::RunOneFrame.
class IFrameDrived {
public:
    // `te` is the elapsed time in whole milliseconds.
    virtual void OnTimeElapsed(int te) = 0;

protected:
    ~IFrameDrived() = default;
};

} // namespace Dravik
