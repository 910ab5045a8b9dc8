#pragma once

#include "framework/net/NetConnection.h"

#include <functional>
#include <string>

namespace Dravik::Net {

using ResponseCallback = std::function<void(IReadableBuffer& payload)>;
// Told whether the request's connection is still there.
using ExpireCallback = std::function<void(bool connected)>;

// Builds frames: each Begin gives a buffer with the head in place, the caller writes the payload and hands the buffer
// to End, exactly once. Frame thread only.
class INetHelper {
public:
    virtual FrameBuffer BeginSend(const std::string& componentName) = 0;
    // Either callback may be empty.
    virtual FrameBuffer BeginRequest(const std::string& componentName, ResponseCallback callback,
                                     ExpireCallback expiredProcess) = 0;
    virtual FrameBuffer BeginResponse(std::int64_t responseID) = 0;
    // What answers the request that is being dispatched; 0 during a plain message.
    virtual std::int64_t ResponseID() const = 0;
    virtual void End(NetConnection& nc, const FrameBuffer& buff) = 0;

protected:
    ~INetHelper() = default;
};

} // namespace Dravik::Net
