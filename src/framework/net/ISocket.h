#pragma once

#include "framework/records/Bytes.h"

#include <functional>
#include <string>

namespace Dravik::Net {

// A connected stream socket. Its user keeps calls from overlapping, and keeps the memory of a transfer alive until
// that completes. A completion never runs inside the call that asked for it.
class ISocket {
public:
    // Gets the bytes moved, or 0 and the failure's message; 0 without a message is the other side closing.
    using Completion = std::function<void(std::size_t count, const std::string& failure)>;

    virtual ~ISocket() = default;

    virtual bool IsConnected() const = 0;
    virtual std::string RemoteAddress() const = 0;
    // Either may move fewer bytes than it was given.
    virtual void BeginSend(ByteView bytes, Completion done) = 0;
    virtual void BeginReceive(std::span<std::uint8_t> into, Completion done) = 0;
    // Transfers in flight complete with a failure.
    virtual void Close() = 0;
};

} // namespace Dravik::Net
