#pragma once

#include "base/OrderedMap.h"
#include "framework/net/NetComponent.h"
#include "framework/util/SharedCallback.h"

namespace Dravik::Net {

// A component that hands each operation to the handler registered under its name. An operation without a handler
// closes the connection.
class Port : public NetComponent {
public:
    using MessageHandler = std::function<void(Connection&, IReadableBuffer& data)>;
    // Sends the response, when called once. While a copy of it is kept, the response buffer stays good.
    using Done = std::function<void()>;
    using RequestHandler = std::function<void(Connection&, IReadableBuffer& data, IWriteableBuffer& response, Done)>;
    // Its response is sent as soon as it returns.
    using ImmediateHandler = std::function<void(Connection&, IReadableBuffer& data, IWriteableBuffer& response)>;

    // These throw when the operation has a handler already. An immediate one is the exception: it gives way to any
    // later handler.
    void OnMessage(const std::string& op, MessageHandler handler);
    void OnRequest(const std::string& op, RequestHandler handler);
    void OnRequest(const std::string& op, ImmediateHandler handler);

    void OnMessage(Connection& conn, IReadableBuffer& data) override;

private:
    void MakeSureNoDuplicate(const std::string& op) const;

    OrderedMap<std::string, MessageHandler> noResponseMap;
    OrderedMap<std::string, RequestHandler> responseMap;
    // Shared, because one of these may be replaced while it runs.
    OrderedMap<std::string, SharedCallback<void(Connection&, IReadableBuffer&, IWriteableBuffer&)>>
        responseMapImmediately;
};

} // namespace Dravik::Net
