#pragma once

#include "framework/records/IReadableBuffer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Dravik::Net {

class NetConnection;

// One frame, as read from the wire. There, all integers are big-endian:
//
//     repeat flag (1)   anything but 00 is a whole frame, which asks for the previous message again
//     body length (4)
//     body, scrambled:  hasSeq (1), seq (8) if hasSeq, the component's name unless seq is negative, the payload
struct Frame {
    static constexpr int HeadSize = 5;

    enum class Outcome : std::int32_t { Wait, Repeat, InvalidLength, Response, Message };

    Outcome outcome = Outcome::Wait;
    int bodyLength = 0;
    std::int64_t seq = 0; // 0 in a plain message, positive in a request, and that number negated in its response.
    std::string componentName = {};
    Bytes payload = {};
};

// Takes the next frame from what the connection has received; an incomplete one is left untouched. `onFullFrame`, if
// given, runs for each body before it is parsed. A body is consumed whole, even when its null name makes this throw.
Frame ReadFrame(NetConnection& nc, IReadableBuffer& received, const std::function<void()>& onFullFrame = {});

} // namespace Dravik::Net
