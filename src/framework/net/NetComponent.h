#pragma once

#include "framework/core/Component.h"
#include "framework/net/Connection.h"

namespace Dravik::Net {

// Writes the response to one request. Make it while that request is being dispatched; it may be used any time later.
class Responser {
public:
    explicit Responser(Connection& connection) : conn(&connection), responseID(connection.h->ResponseID()) {}

    FrameBuffer BeginResponse() const { return conn->h->BeginResponse(responseID); }
    void End(const FrameBuffer& buff) const { conn->End(buff); }

private:
    Ref<Connection> conn;
    std::int64_t responseID;
};

// A component that the other side can address by its name.
class NetComponent : public Component {
public:
    // `data` holds the payload, in network order, and is good for the length of the call.
    virtual void OnMessage(Connection& /*conn*/, IReadableBuffer& /*data*/) {}

protected:
    static Responser CreateResponser(Connection& conn) { return Responser(conn); }
};

// A component that talks to one component on the other side of one connection.
class NetComponentAgent : public NetComponent {
public:
    void Setup(Connection* connection) { conn = connection; }
    void Setup(Connection* connection, std::string componentName)
    {
        conn = connection;
        ServerComponentName = std::move(componentName);
    }

    std::string ServerComponentName;

protected:
    using NetComponent::CreateResponser;
    Responser CreateResponser() const { return Responser(*conn); }

    Ref<Connection> conn;
};

} // namespace Dravik::Net
